/*
 * Reads an animation from text tokens and plays it by moving one transform along keyed curves.
 * Loading fills the position and rotation key lists or the channel curves; when the block ends,
 * the block time is settled and the lists get their tangents. Each update then advances the time,
 * wraps it into the loop, finds the keys around it and blends them with one shared Hermite
 * formula. A single channel block switches playback to channels, and the key lists are then
 * ignored. The search cursors only move forward, so code that turns the time back must also set
 * them to zero.
 */
#include "assets/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/Log.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr float DegreesToRadians = static_cast<float>(Pi / 180.0);
// Channel curves are authored at this many frames per second.
constexpr int64_t ChannelFramesPerSecond = 30;

const char* const ChannelNames[] = {"TX", "TY", "TZ", "RX", "RY", "RZ"};

// The milliseconds from one key time to another; key times may lie anywhere in the 32-bit
// range, so their difference is taken wide.
int64_t timeSpan(int32_t from, int32_t to) {
  return static_cast<int64_t>(to) - static_cast<int64_t>(from);
}

// The cubic Hermite segment from (ta, pa, slope ma) to (tb, pb, slope mb) at time t; slopes
// are per millisecond and scaled to the segment's length.
float hermite(float pa, float ma, int32_t ta, float pb, float mb, int32_t tb, int32_t t) {
  // From 0 to 10 over 100 ms with both slopes 0, the middle time gives s = 0.5 and 0.25 * 30 -
  // 0.125 * 20 = 5.
  const auto span = static_cast<float>(timeSpan(ta, tb));
  // Keys at equal or reversed times leave no length to divide by, so the second key's value is
  // taken at once.
  if (span <= 0.0f) {
    return pb;
  }
  const float s = static_cast<float>(timeSpan(ta, t)) / span;
  const float m0 = ma * span;
  const float m1 = mb * span;
  return pa + s * m0 + s * s * (3.0f * pb - 3.0f * pa - 2.0f * m0 - m1) +
         s * s * s * (2.0f * pa - 2.0f * pb + m0 + m1);
}

// Frame number at 30 frames per second to milliseconds, truncated toward zero.
int32_t frameToMs(int32_t frame) {
  // Multiplying first keeps the fraction until the end: frame 10 gives 10000 / 30 = 333 ms. The
  // product is 64-bit because a large frame times 1000 would not fit in 32 bits, and the clamp
  // keeps the narrowing cast in range.
  const int64_t ms = static_cast<int64_t>(frame) * 1000 / ChannelFramesPerSecond;
  return static_cast<int32_t>(std::clamp<int64_t>(ms, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The slope per millisecond of a tangent authored as an angle in degrees per frame.
float angleToSlope(float degrees) {
  // The tangent of the angle is the rise per frame, so 45 degrees gives 1 * 30 / 1000 = 0.03 per
  // millisecond.
  return std::tan(degrees * DegreesToRadians) * static_cast<float>(ChannelFramesPerSecond) /
         1000.0f;
}

// Zero is allowed and gives an empty list. The check has to come before a count is cast to an
// unsigned size, where a negative number would become huge.
bool validKeyCount(int32_t count) {
  return count >= 0 && count <= Animation::MaxKeys;
}

}  // namespace

bool Animation::load(TokenReader& reader) {
  // The opening brace is taken as it stands.
  if (!reader.readWordView()) {
    return false;
  }
  for (;;) {
    const std::optional<std::string_view> word = reader.readWordView();
    if (!word) {
      // The keys read so far still play, but a file cut short should not pass unnoticed.
      logError("Warning: Unexpected end of file while reading ANIMATION\n");
      break;
    }
    if (*word == "}") {
      break;
    }
    bool read = true;
    if ((*word)[0] == '#') {
      reader.skipLine();
    } else if (*word == "NUMKEYS") {
      read = readKeyCounts(reader);
    } else if (*word == "POSKEY") {
      read = readPositionKey(reader);
    } else if (*word == "ROTKEY") {
      read = readRotationKey(reader);
    } else if (*word == "LOOP") {
      // Neither field changes until both numbers are read, so a failed line leaves the earlier
      // loop in place.
      const auto start = reader.readInt();
      const auto end = start ? reader.readInt() : std::nullopt;
      if (!end) {
        return false;
      }
      loopStartMs_ = *start;
      loopEndMs_ = *end;
    } else if (*word == "BLOCKTIME") {
      const auto blockTime = reader.readInt();
      if (!blockTime) {
        return false;
      }
      blockTimeMs_ = *blockTime;
    } else if (*word == "NAME") {
      const auto name = reader.readWordView();
      if (!name) {
        return false;
      }
      setName(*name);
    } else {
      // A name's position in the table is used directly as its Channel value, so the table and the
      // enum must keep the same order.
      const auto channel = std::find(std::begin(ChannelNames), std::end(ChannelNames), *word);
      if (channel == std::end(ChannelNames)) {
        logError("Unrecognized animation property, %s\n", std::string(*word).c_str());
        return false;
      }
      read = readChannel(reader, static_cast<Channel>(channel - std::begin(ChannelNames)));
    }
    if (!read) {
      return false;
    }
  }
  // This waits for the end of the block because only now is the last key time final. A block time
  // that was not given, still -1, or that lies past the end becomes the last key time: with keys
  // up to 2000 ms, BLOCKTIME 5000 gives 2000.
  if (blockTimeMs_ < 0 || blockTimeMs_ > lastKeyTimeMs_) {
    blockTimeMs_ = lastKeyTimeMs_;
  }
  // A tangent needs the keys on both sides, so it cannot be worked out while keys are still
  // arriving. Channel keys bring their own slopes.
  if (!usesChannels_) {
    computeTangents();
  }
  return true;
}

// Sizes both lists for the key lines that follow and starts filling them from the first slot
// again. Both counts are checked before either list is touched, so a refused line leaves the old
// keys in place.
bool Animation::readKeyCounts(TokenReader& reader) {
  const auto positionCount = reader.readInt();
  const auto rotationCount = positionCount ? reader.readInt() : std::nullopt;
  if (!rotationCount) {
    return false;
  }
  if (!validKeyCount(*positionCount) || !validKeyCount(*rotationCount)) {
    logError("Error: NUMKEYS count out of range in ANIMATION\n");
    return false;
  }
  // Keys the file does not go on to give stay at time 0 and value 0.
  positionKeys_.assign(static_cast<std::size_t>(*positionCount),
                       PositionKey{0, Vector3{}, Vector3{}});
  rotationKeys_.assign(
      static_cast<std::size_t>(*rotationCount),
      RotationKey{0, Quaternion{0.0f, 0.0f, 0.0f, 0.0f}, Quaternion{0.0f, 0.0f, 0.0f, 0.0f}});
  positionKeysRead_ = 0;
  rotationKeysRead_ = 0;
  positionCursor_ = 0;
  rotationCursor_ = 0;
  return true;
}

// Fills the next free slot in file order, without sorting, so playback relies on the file giving
// its keys in rising time.
bool Animation::readPositionKey(TokenReader& reader) {
  const auto time = reader.readInt();
  std::optional<float> values[3];
  for (auto& value : values) {
    if (!time || !(value = reader.readFloat())) {
      return false;
    }
  }
  // The whole line has been consumed by now, so a surplus key can be dropped and reading goes on
  // at the next keyword. Before any NUMKEYS the list is empty and each key ends here.
  if (positionKeysRead_ >= positionKeys_.size()) {
    logError("Warning: POSKEY beyond the NUMKEYS count ignored in ANIMATION\n");
    return true;
  }
  PositionKey& key = positionKeys_[positionKeysRead_++];
  key.timeMs = *time;
  key.value = {*values[0], *values[1], *values[2]};
  key.tangent = {};
  noteKeyTime(*time);
  return true;
}

// Works like readPositionKey, with four values in the order w, x, y, z. They are stored as
// written; evaluateRotation normalizes only the blends between keys.
bool Animation::readRotationKey(TokenReader& reader) {
  const auto time = reader.readInt();
  std::optional<float> values[4];
  for (auto& value : values) {
    if (!time || !(value = reader.readFloat())) {
      return false;
    }
  }
  if (rotationKeysRead_ >= rotationKeys_.size()) {
    logError("Warning: ROTKEY beyond the NUMKEYS count ignored in ANIMATION\n");
    return true;
  }
  RotationKey& key = rotationKeys_[rotationKeysRead_++];
  key.timeMs = *time;
  key.value = {*values[0], *values[1], *values[2], *values[3]};
  key.tangent = {0.0f, 0.0f, 0.0f, 0.0f};
  noteKeyTime(*time);
  return true;
}

void Animation::noteKeyTime(int32_t timeMs) {
  lastKeyTimeMs_ = std::max(lastKeyTimeMs_, timeMs);
  if (firstKeyTimeMs_ == -1 || timeMs < firstKeyTimeMs_) {
    firstKeyTimeMs_ = timeMs;
  }
}

// Reads a count, then a braced list of frame, value, incoming angle and outgoing angle. The keys
// gather in a local list that moves into the channel only after the closing brace, so a broken
// block leaves the channel as it was and a repeated block replaces the earlier one.
bool Animation::readChannel(TokenReader& reader, Channel channel) {
  auto fail = [channel]() {
    logError("Error while loading %s keys in ANIMATION\n", ChannelNames[channel]);
    return false;
  };
  const auto count = reader.readInt();
  const auto brace = count ? reader.readWordView() : std::nullopt;
  if (!brace || *brace != "{" || !validKeyCount(*count)) {
    return fail();
  }
  std::vector<ChannelKey> keys;
  keys.reserve(static_cast<std::size_t>(*count));
  for (int32_t index = 0; index < *count; ++index) {
    const auto frame = reader.readInt();
    const auto value = frame ? reader.readFloat() : std::nullopt;
    const auto inAngle = value ? reader.readFloat() : std::nullopt;
    const auto outAngle = inAngle ? reader.readFloat() : std::nullopt;
    if (!outAngle) {
      return fail();
    }
    keys.push_back({frameToMs(*frame), *value, angleToSlope(*inAngle), angleToSlope(*outAngle)});
  }
  const auto closing = reader.readWordView();
  if (!closing || *closing != "}") {
    return fail();
  }
  const bool rotation = channel == RX || channel == RY || channel == RZ;
  // The authoring tool's z axis points the other way from ours.
  const bool mirrored = channel == TZ || channel == RZ;
  for (ChannelKey& key : keys) {
    // The slopes are changes of the value per millisecond, so they need the same factor as the
    // value.
    if (rotation) {
      key.value *= DegreesToRadians;
      key.inSlope *= DegreesToRadians;
      key.outSlope *= DegreesToRadians;
    }
    // Value and slopes change sign together, which mirrors the whole curve and not just its keys.
    // An RZ key of 90 degrees ends up as about -1.571 radians.
    if (mirrored) {
      key.value = -key.value;
      key.inSlope = -key.inSlope;
      key.outSlope = -key.outSlope;
    }
  }
  // Set even when the block holds no keys, so an empty block selects channel playback too.
  usesChannels_ = true;
  if (!keys.empty()) {
    // The front and back keys stand for the whole range, which relies on frames listed in rising
    // order.
    if (firstKeyTimeMs_ == -1 || keys.front().timeMs < firstKeyTimeMs_) {
      firstKeyTimeMs_ = keys.front().timeMs;
    }
    lastKeyTimeMs_ = std::max(lastKeyTimeMs_, keys.back().timeMs);
  }
  channels_[channel].keys = std::move(keys);
  channels_[channel].cursor = 0;
  return true;
}

// Each inner key's tangent is the slope between its two neighbours, so the curve passes
// through the keys smoothly; the first and last keys keep tangent 0 and the motion eases.
void Animation::computeTangents() {
  // Writing the bound as i + 1 avoids size() - 1, which would wrap around on an empty list.
  // Neighbours of value 0 at 0 ms and value 10 at 200 ms give a tangent of 10 / 200 = 0.05.
  for (std::size_t i = 1; i + 1 < positionKeys_.size(); ++i) {
    const PositionKey& before = positionKeys_[i - 1];
    const PositionKey& after = positionKeys_[i + 1];
    const int64_t span = timeSpan(before.timeMs, after.timeMs);
    positionKeys_[i].tangent =
        span == 0 ? Vector3{} : (after.value - before.value) * (1.0f / static_cast<float>(span));
  }
  for (std::size_t i = 1; i + 1 < rotationKeys_.size(); ++i) {
    const RotationKey& before = rotationKeys_[i - 1];
    const RotationKey& after = rotationKeys_[i + 1];
    const int64_t span = timeSpan(before.timeMs, after.timeMs);
    const float scale = span == 0 ? 0.0f : 1.0f / static_cast<float>(span);
    rotationKeys_[i].tangent = {
        (after.value.w - before.value.w) * scale, (after.value.x - before.value.x) * scale,
        (after.value.y - before.value.y) * scale, (after.value.z - before.value.z) * scale};
  }
}

void Animation::reset() {
  timeMs_ = 0;
  delayMs_ = 0;
  positionCursor_ = 0;
  rotationCursor_ = 0;
  for (ChannelCurve& curve : channels_) {
    curve.cursor = 0;
  }
  if (usesChannels_) {
    // The first flag forces each channel's first key, even one that lies before time 0.
    applyChannels(true, false);
    return;
  }
  if (!positionKeys_.empty()) {
    transform_.setPosition(positionKeys_.front().value);
  }
  if (!rotationKeys_.empty()) {
    transform_.setOrientation(rotationKeys_.front().value);
  }
}

bool Animation::update(int32_t elapsedMs) {
  // While a delay runs the time stands still, but the pose is still applied below. The part of a
  // step that outlasts the delay counts as time: a delay of 100 and a step of 130 leave -30, which
  // moves the time on by 30.
  if (delayMs_ >= 1) {
    delayMs_ -= elapsedMs;
    if (delayMs_ < 0) {
      timeMs_ -= delayMs_;
      delayMs_ = 0;
    }
  } else {
    timeMs_ += elapsedMs;
  }

  if (loopStartMs_ > -1 && timeMs_ > loopEndMs_) {
    const int64_t loopLength = static_cast<int64_t>(loopEndMs_) - loopStartMs_;
    if (loopLength <= 0) {
      // A loop without length holds its end frame; stepping back by nothing would never end.
      timeMs_ = loopEndMs_;
    } else {
      const int64_t beyond = static_cast<int64_t>(timeMs_) - loopEndMs_;
      // Rounding up gives the fewest whole turns that bring the time back to the loop's end or
      // before it, however long the step was. In a loop from 1000 to 3000, time 3500 takes one
      // turn and becomes 1500; 7000 takes two and lands on 3000.
      const int64_t turns = (beyond + loopLength - 1) / loopLength;
      timeMs_ = static_cast<int32_t>(timeMs_ - turns * loopLength);
    }
    // The time may have moved back, and the searches below cannot step to an earlier key, so they
    // start over.
    positionCursor_ = 0;
    rotationCursor_ = 0;
    for (ChannelCurve& curve : channels_) {
      curve.cursor = 0;
    }
  }

  if (usesChannels_) {
    // The first keys win at a shared time, so an animation with a single key is finished only once
    // the time has passed that key.
    const bool atFirst = timeMs_ <= firstKeyTimeMs_;
    const bool atLast = !atFirst && timeMs_ >= lastKeyTimeMs_;
    applyChannels(atFirst, atLast);
    return atLast;
  }

  // An empty list counts as past, so it cannot hold back the other. A list that ends earlier keeps
  // its last key while the other plays on.
  const bool pastPositions = positionKeys_.empty() || timeMs_ >= positionKeys_.back().timeMs;
  const bool pastRotations = rotationKeys_.empty() || timeMs_ >= rotationKeys_.back().timeMs;
  const bool finished = pastPositions && pastRotations;
  if (!positionKeys_.empty()) {
    transform_.setPosition(finished ? positionKeys_.back().value : evaluatePosition());
  }
  if (!rotationKeys_.empty()) {
    transform_.setOrientation(finished ? rotationKeys_.back().value : evaluateRotation());
  }
  return finished;
}

// The list must not be empty, since its front and back are read at once; update checks this before
// calling.
Vector3 Animation::evaluatePosition() {
  const std::vector<PositionKey>& keys = positionKeys_;
  if (timeMs_ <= keys.front().timeMs) {
    return keys.front().value;
  }
  if (timeMs_ >= keys.back().timeMs) {
    return keys.back().value;
  }
  // The search resumes where the previous call stopped, so steady playback rarely rescans keys.
  // With keys at 0, 100 and 250 ms and time 120, the cursor stops at 1 and the blend runs from 100
  // to 250.
  while (positionCursor_ + 1 < keys.size() && keys[positionCursor_ + 1].timeMs <= timeMs_) {
    ++positionCursor_;
  }
  if (positionCursor_ + 1 >= keys.size()) {
    logError("WARNING: Animation::PosKeys appear to have out-of-order time values.");
    return keys.back().value;
  }
  const PositionKey& a = keys[positionCursor_];
  const PositionKey& b = keys[positionCursor_ + 1];
  return {hermite(a.value.x, a.tangent.x, a.timeMs, b.value.x, b.tangent.x, b.timeMs, timeMs_),
          hermite(a.value.y, a.tangent.y, a.timeMs, b.value.y, b.tangent.y, b.timeMs, timeMs_),
          hermite(a.value.z, a.tangent.z, a.timeMs, b.value.z, b.tangent.z, b.timeMs, timeMs_)};
}

// Follows evaluatePosition, with its own cursor and the same need for a list that is not empty.
Quaternion Animation::evaluateRotation() {
  const std::vector<RotationKey>& keys = rotationKeys_;
  if (timeMs_ <= keys.front().timeMs) {
    return keys.front().value;
  }
  if (timeMs_ >= keys.back().timeMs) {
    return keys.back().value;
  }
  while (rotationCursor_ + 1 < keys.size() && keys[rotationCursor_ + 1].timeMs <= timeMs_) {
    ++rotationCursor_;
  }
  if (rotationCursor_ + 1 >= keys.size()) {
    logError("WARNING: Animation::RotKeys appear to have out-of-order time values.");
    return keys.back().value;
  }
  const RotationKey& a = keys[rotationCursor_];
  const RotationKey& b = keys[rotationCursor_ + 1];
  auto component = [&](float Quaternion::*part) {
    return hermite(a.value.*part, a.tangent.*part, a.timeMs, b.value.*part, b.tangent.*part,
                   b.timeMs, timeMs_);
  };
  Quaternion result{component(&Quaternion::w), component(&Quaternion::x), component(&Quaternion::y),
                    component(&Quaternion::z)};
  // Blending the four components separately does not keep the length at 1, and only a unit
  // quaternion is a pure rotation. A blend of length 0 is returned unchanged to avoid dividing by
  // zero.
  const float length = std::sqrt(result.w * result.w + result.x * result.x + result.y * result.y +
                                 result.z * result.z);
  if (length > 0.0f) {
    result = {result.w / length, result.x / length, result.y / length, result.z / length};
  }
  return result;
}

void Animation::applyChannels(bool atFirstKeys, bool atLastKeys) {
  // A channel without keys keeps the 0 set here, so it adds no movement or turn.
  std::array<float, ChannelCount> values{};
  for (std::size_t index = 0; index < channels_.size(); ++index) {
    ChannelCurve& curve = channels_[index];
    const std::vector<ChannelKey>& keys = curve.keys;
    if (keys.empty()) {
      continue;
    }
    // Channels may start and end at different times, so each one holds its own first or last value
    // outside its range.
    if (atFirstKeys || timeMs_ <= keys.front().timeMs) {
      values[index] = keys.front().value;
      continue;
    }
    if (atLastKeys || timeMs_ >= keys.back().timeMs) {
      values[index] = keys.back().value;
      continue;
    }
    while (curve.cursor + 1 < keys.size() && keys[curve.cursor + 1].timeMs <= timeMs_) {
      ++curve.cursor;
    }
    if (curve.cursor + 1 >= keys.size()) {
      values[index] = keys.back().value;
      continue;
    }
    const ChannelKey& a = keys[curve.cursor];
    const ChannelKey& b = keys[curve.cursor + 1];
    // The segment leaves key a with its outgoing slope and reaches key b with its incoming one, so
    // a key can have a corner.
    values[index] = hermite(a.value, a.outSlope, a.timeMs, b.value, b.inSlope, b.timeMs, timeMs_);
  }
  applyChannelValues(values);
}

void Animation::applyChannelValues(const std::array<float, ChannelCount>& values) {
  const Vector3 position{values[TX], values[TY], values[TZ]};
  transform_.setPosition(position);
  const Matrix4 rotation =
      product(rotationZ(values[RZ]), product(rotationY(values[RY]), rotationX(values[RX])));
  // The matrix is read back after the position is set, so replacing its upper 3x3 part keeps that
  // position.
  Matrix4 matrix = transform_.matrix();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Row and column are swapped on purpose: the transpose is stored, which for a rotation is
      // its inverse. Copying straight across would turn the object the other way.
      matrix.at(row, column) = rotation.at(column, row);
    }
  }
  transform_.setMatrix(matrix);
}
