#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "assets/Asset.h"
#include "core/TokenReader.h"
#include "math/Matrix4.h"
#include "math/Quaternion.h"
#include "math/Transform.h"
#include "math/Vector3.h"

// A keyframe animation that moves one Transform over time. It holds either position and
// rotation key lists (POSKEY, ROTKEY) played as Hermite curves with automatic tangents, or six
// channel curves (TX, TY, TZ, RX, RY, RZ) authored at 30 frames per second with explicit
// tangent angles. Widgets, gadgets and the finish sequence apply its matrix.
class Animation : public Asset {
 public:
  struct PositionKey {
    int32_t timeMs = 0;
    Vector3 value;
    // Per millisecond.
    Vector3 tangent;
  };

  struct RotationKey {
    int32_t timeMs = 0;
    Quaternion value;
    // Per millisecond, component by component.
    Quaternion tangent{0.0f, 0.0f, 0.0f, 0.0f};
  };

  struct ChannelKey {
    int32_t timeMs = 0;
    float value = 0.0f;
    // Per millisecond; rotation channels in radians.
    float inSlope = 0.0f;
    float outSlope = 0.0f;
  };

  // The six channels, in the order of the file's channel blocks.
  enum Channel { TX = 0, TY, TZ, RX, RY, RZ, ChannelCount };

  // The most keys one list or channel may hold; a larger count is refused as a broken file.
  static constexpr int32_t MaxKeys = 100000;

  // Reads one ANIMATION block after its keyword. False on a value that cannot be read, an
  // unknown keyword ("Unrecognized animation property, %s\n") or a broken channel block
  // ("Error while loading TX keys in ANIMATION\n" and so on); what was read so far stays.
  bool load(TokenReader& reader);

  // Back to the start: time and delay 0, cursors 0, the transform at the first keys.
  void reset();

  // Advances by the elapsed milliseconds and applies the animation to its transform; true once
  // the time is past the last key.
  bool update(int32_t elapsedMs);

  // Milliseconds to wait before time starts to advance.
  void setDelay(int32_t delayMs) { delayMs_ = delayMs; }

  // True while the time has not passed the block time: widgets ignore input meanwhile.
  bool isBlocking() const { return timeMs_ <= blockTimeMs_; }

  // The placement at the current time, and the times and keys as read (all in ms).
  const Transform& transform() const { return transform_; }
  const Matrix4& matrix() const { return transform_.matrix(); }
  int32_t timeMs() const { return timeMs_; }
  int32_t delayMs() const { return delayMs_; }
  int32_t loopStartMs() const { return loopStartMs_; }
  int32_t loopEndMs() const { return loopEndMs_; }
  int32_t firstKeyTimeMs() const { return firstKeyTimeMs_; }
  int32_t lastKeyTimeMs() const { return lastKeyTimeMs_; }
  int32_t blockTimeMs() const { return blockTimeMs_; }
  bool usesChannels() const { return usesChannels_; }
  const std::vector<PositionKey>& positionKeys() const { return positionKeys_; }
  const std::vector<RotationKey>& rotationKeys() const { return rotationKeys_; }
  const std::vector<ChannelKey>& channelKeys(Channel channel) const {
    return channels_[channel].keys;
  }

 private:
  struct ChannelCurve {
    std::vector<ChannelKey> keys;
    std::size_t cursor = 0;
  };

  bool readKeyCounts(TokenReader& reader);
  bool readPositionKey(TokenReader& reader);
  bool readRotationKey(TokenReader& reader);
  bool readChannel(TokenReader& reader, Channel channel);
  void noteKeyTime(int32_t timeMs);
  void computeTangents();
  void applyChannels(bool atFirstKeys, bool atLastKeys);
  void applyChannelValues(const std::array<float, ChannelCount>& values);
  Vector3 evaluatePosition();
  Quaternion evaluateRotation();

  Transform transform_;
  int32_t timeMs_ = 0;
  int32_t delayMs_ = 0;
  std::size_t positionCursor_ = 0;
  std::size_t rotationCursor_ = 0;
  std::vector<PositionKey> positionKeys_;
  std::vector<RotationKey> rotationKeys_;
  // How many POSKEY and ROTKEY lines have filled their lists so far.
  std::size_t positionKeysRead_ = 0;
  std::size_t rotationKeysRead_ = 0;
  int32_t loopStartMs_ = -1;
  int32_t loopEndMs_ = -1;
  bool usesChannels_ = false;
  int32_t lastKeyTimeMs_ = 0;
  // -1 while no key has been read.
  int32_t firstKeyTimeMs_ = -1;
  int32_t blockTimeMs_ = -1;
  std::array<ChannelCurve, ChannelCount> channels_;
};
