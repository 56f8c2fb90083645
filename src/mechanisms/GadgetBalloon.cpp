#include "mechanisms/GadgetBalloon.h"

#include <algorithm>

#include "audio/SoundIds.h"
#include "audio/SoundManager.h"
#include "core/Log.h"
#include "mechanisms/CopiedBoard.h"
#include "mechanisms/GadgetGauge.h"

namespace {

// Share of the remaining distance covered per millisecond while inflating and while sinking.
constexpr float InflateRate = 0.001f;
constexpr float DeflateRate = 0.01f;

}  // namespace

Gadget::KeywordResult GadgetBalloon::readOwnKeyword(std::string_view keyword, TokenReader& reader,
                                                    const GadgetServices&) {
  if (keyword != "STEAMPOWER") {
    return KeywordResult::Unknown;
  }
  return readValues(reader, steamPowerTile_, steamPowerGadget_) ? KeywordResult::Read
                                                                : KeywordResult::Failed;
}

void GadgetBalloon::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized balloon property, %s", keyword.c_str());
}

void GadgetBalloon::update(int32_t elapsedMs, const TileMatrix&) {
  SoundManager* sounds = soundManager();
  if (inflating_ && gauge_ != nullptr && !gauge_->isPressurized()) {
    inflating_ = false;
    if (sounds != nullptr) {
      sounds->playSound(TableSound::Deflate, false, 1.0f);
      sounds->fadeSound(TableSound::Inflate, 0.0f, InflateFadeMs);
    }
  }
  if (!inflating_ && gauge_ != nullptr && gauge_->isPressurized()) {
    inflating_ = true;
    if (sounds != nullptr) {
      sounds->playSound(TableSound::Inflate, false, 1.0f);
    }
  }
  // A long frame covers at most the whole distance: a share above one would overshoot the
  // target and, frame after frame, swing the size ever wider.
  const float rate = inflating_ ? InflateRate : DeflateRate;
  const float share = std::min(1.0f, rate * static_cast<float>(elapsedMs));
  size_ += ((inflating_ ? FullSize : EmptySize) - size_) * share;
}

void GadgetBalloon::relink(const CopiedBoard& board) {
  Gadget::relink(board);
  gauge_ = board.gadgetOfKind(gauge_);
}
