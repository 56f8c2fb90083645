#pragma once

// A point or direction in 3D space.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
  friend Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
  friend bool operator==(Vector3 a, Vector3 b) = default;
};

// Divides v by its length in place; leaves v as it is when its squared length is 0 or less.
void normalize(Vector3& v);

// The cross product a x b.
Vector3 cross(Vector3 a, Vector3 b);

// a - b.
Vector3 subtract(Vector3 a, Vector3 b);

// The dot product a . b.
float dot(Vector3 a, Vector3 b);

// The length of v.
float length(Vector3 v);
