#pragma once

#include <array>

class Material;
class Texture;
struct Matrix4;

// What a drawing operation would have loaded into the fixed-function state while the shader
// effects flag is on. Each field left at its default was not handed over.
struct RenderHookState {
  const Matrix4* transform = nullptr;
  const Material* material = nullptr;
  const Texture* texture = nullptr;
  std::array<float, 4> colour = {1.0f, 1.0f, 1.0f, 1.0f};
  // su, ou, sv, ov: s' = s * su + ou, t' = t * sv + ov.
  std::array<float, 4> textureTransform = {1.0f, 0.0f, 1.0f, 0.0f};
  bool highlighted = false;
};

// Takes the state a drawing operation hands over while the shader effects are on. There are no
// shader effects in this build, so it does nothing; the draw calls that follow use whatever
// fixed-function state is current.
void renderHook(const RenderHookState& state);
