#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

// Where each name stands in a list of named assets, so that a look-up by name costs one hash
// and, as a rule, one comparison instead of a comparison with every name before it. The index
// is made again whenever the list changes; a look-up checks the name it finds against the list
// itself, so an index that is out of date can miss a name but never hands out a wrong element.
class NameIndex {
 public:
  // Indexes the named elements of the list; of several with one name, the first in the list.
  template <typename Element>
  void rebuild(const std::vector<Element>& elements) {
    slots_.assign(slotCountFor(elements.size()), Slot{});
    for (std::size_t position = 0; position < elements.size(); ++position) {
      if (!elements[position].hasName()) {
        continue;
      }
      const std::string_view name = elements[position].name();
      const uint64_t hash = hashOf(name);
      std::size_t slot = hash & (slots_.size() - 1);
      bool taken = false;
      for (; slots_[slot].positionPlusOne != 0; slot = (slot + 1) & (slots_.size() - 1)) {
        const Slot& other = slots_[slot];
        if (other.hash == hash && elements[other.positionPlusOne - 1].name() == name) {
          taken = true;
          break;
        }
      }
      if (!taken) {
        slots_[slot] = {hash, static_cast<uint32_t>(position + 1)};
      }
    }
  }

  // The element of the list with exactly that name that was first when the index was made, or
  // null.
  template <typename Element>
  Element* find(std::vector<Element>& elements, std::string_view name) const {
    if (slots_.empty()) {
      return nullptr;
    }
    const uint64_t hash = hashOf(name);
    for (std::size_t slot = hash & (slots_.size() - 1); slots_[slot].positionPlusOne != 0;
         slot = (slot + 1) & (slots_.size() - 1)) {
      const Slot& candidate = slots_[slot];
      const std::size_t position = candidate.positionPlusOne - 1;
      if (candidate.hash == hash && position < elements.size() && elements[position].hasName() &&
          sameBytes(elements[position].name(), name)) {
        return &elements[position];
      }
    }
    return nullptr;
  }

 private:
  struct Slot {
    uint64_t hash = 0;
    uint32_t positionPlusOne = 0;  // 0 for an empty slot
  };

  // At least twice as many slots as elements, a power of two, so that a probe rarely goes on
  // past its first slot and the slot is found with a mask.
  static std::size_t slotCountFor(std::size_t elements) {
    std::size_t slots = 8;
    while (slots < 2 * elements) {
      slots *= 2;
    }
    return slots;
  }

  // True when the two texts hold the same bytes. A look-up nearly always ends in one comparison
  // that succeeds, made here in place eight bytes at a time, as the hash reads them, rather than
  // through a call.
  static bool sameBytes(std::string_view left, std::string_view right) {
    const std::size_t size = left.size();
    if (size != right.size()) {
      return false;
    }
    if (size < 8) {
      return std::equal(left.begin(), left.end(), right.begin());
    }
    uint64_t leftEight = 0;
    uint64_t rightEight = 0;
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
      std::memcpy(&leftEight, left.data() + at, sizeof leftEight);
      std::memcpy(&rightEight, right.data() + at, sizeof rightEight);
      if (leftEight != rightEight) {
        return false;
      }
    }
    std::memcpy(&leftEight, left.data() + size - 8, sizeof leftEight);
    std::memcpy(&rightEight, right.data() + size - 8, sizeof rightEight);
    return leftEight == rightEight;
  }

  // The name taken eight bytes at a time, each run mixed in with a multiplication; the last
  // shift brings the well-mixed high bits down to the low ones that pick the slot. The bytes
  // after the last whole run are the last eight of the name, read again in part, so that every
  // read has a fixed size; a name shorter than eight is taken byte by byte.
  static uint64_t hashOf(std::string_view name) {
    constexpr uint64_t Mixer = 0x9E3779B97F4A7C15u;
    const std::size_t size = name.size();
    uint64_t hash = size * Mixer;
    const auto mix = [&hash](uint64_t eight) {
      hash = (hash ^ eight) * Mixer;
      hash ^= hash >> 29;
    };
    if (size < 8) {
      uint64_t bytes = 0;
      for (const char byte : name) {
        bytes = (bytes << 8) | static_cast<uint8_t>(byte);
      }
      mix(bytes);
      return hash ^ (hash >> 32);
    }
    uint64_t eight = 0;
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
      std::memcpy(&eight, name.data() + at, sizeof eight);
      mix(eight);
    }
    if (size % 8 != 0) {
      std::memcpy(&eight, name.data() + size - 8, sizeof eight);
      mix(eight);
    }
    return hash ^ (hash >> 32);
  }

  std::vector<Slot> slots_;
};
