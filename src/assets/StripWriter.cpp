/*
 * Builds a mesh file in memory: an optional four-byte header, the vertex and group counts, then
 * the vertices and the groups. Everything goes through small append helpers that extend one byte
 * vector, so the order of the calls is the file layout. Numbers are written low byte first
 * whatever the host's byte order.
 */
#include "assets/StripWriter.h"

#include <cstring>

namespace {

void appendUnsigned(std::vector<uint8_t>& bytes, uint32_t value) {
  // Lowest byte first: 0x00000102 becomes 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<uint8_t>(value >> shift));
  }
}

void appendFloat(std::vector<uint8_t>& bytes, float value) {
  uint32_t bits = 0;
  // Copying the bits avoids the undefined behaviour of reading a float through an integer pointer.
  std::memcpy(&bits, &value, sizeof bits);
  appendUnsigned(bytes, bits);
}

void appendVector(std::vector<uint8_t>& bytes, const Vector3& vector) {
  appendFloat(bytes, vector.x);
  appendFloat(bytes, vector.y);
  appendFloat(bytes, vector.z);
}

}  // namespace

std::vector<uint8_t> encodeStripFile(int32_t vertexFormat, bool withHeader,
                                     const std::vector<StripVertex>& vertices,
                                     const std::vector<StripGroup>& groups) {
  std::vector<uint8_t> bytes;
  if (withHeader) {
    for (uint8_t byte :
         {uint8_t{'S'}, uint8_t{'T'}, uint8_t{'R'}, static_cast<uint8_t>(vertexFormat)}) {
      bytes.push_back(byte);
    }
  }
  appendUnsigned(bytes, static_cast<uint32_t>(vertices.size()));
  appendUnsigned(bytes, static_cast<uint32_t>(groups.size()));
  for (const StripVertex& vertex : vertices) {
    appendVector(bytes, vertex.position);
    appendVector(bytes, vertex.normal);
    appendFloat(bytes, vertex.texCoord[0]);
    appendFloat(bytes, vertex.texCoord[1]);
    // Every vertex starts with 32 bytes; format 0 adds 24 zero bytes (56 in all), format 2 four
    // colour bytes (36).
    if (vertexFormat == 0) {
      appendVector(bytes, {});
      appendVector(bytes, {});
    } else if (vertexFormat == 2) {
      for (uint8_t channel : vertex.colour) {
        bytes.push_back(channel);
      }
    }
  }
  for (const StripGroup& group : groups) {
    appendUnsigned(bytes, group.typeCode);
    appendUnsigned(bytes, static_cast<uint32_t>(group.indices.size()));
    for (uint16_t index : group.indices) {
      bytes.push_back(static_cast<uint8_t>(index));
      bytes.push_back(static_cast<uint8_t>(index >> 8));
    }
  }
  return bytes;
}
