/*
 * Turns a strike into a sound, a history entry and a fading shake. The history is the shared
 * clock: a recorded strike starts a new interval, update ages it, and shakeOffset takes the
 * shake's strength from that age.
 */
#include "mechanisms/GadgetChime.h"

#include "audio/SoundManager.h"
#include "core/Log.h"
#include "mechanisms/CopiedBoard.h"
#include "mechanisms/StrikeEvents.h"

Gadget::KeywordResult GadgetChime::readOwnKeyword(std::string_view keyword, TokenReader& reader,
                                                  const GadgetServices&) {
  if (keyword == "SOUNDID") {
    const std::optional<int32_t> sound = reader.readInt();
    if (!sound) {
      return KeywordResult::Failed;
    }
    soundId_ = *sound;
  } else if (keyword == "RINGVECTOR") {
    const std::optional<float> x = reader.readFloat();
    const std::optional<float> y = x ? reader.readFloat() : std::nullopt;
    const std::optional<float> z = y ? reader.readFloat() : std::nullopt;
    // Each read depends on the one before, so z alone proves that all three values arrived.
    if (!z) {
      return KeywordResult::Failed;
    }
    ringVector_ = {*x, *y, *z};
  } else {
    return KeywordResult::Unknown;
  }
  return KeywordResult::Read;
}

void GadgetChime::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized chime property, %s\n", keyword.c_str());
}

void GadgetChime::update(int32_t elapsedMs, const TileMatrix&) {
  history_.advance(elapsedMs);
  ringVector_ = -ringVector_;
}

void GadgetChime::strike(bool record) {
  if (SoundManager* sounds = soundManager()) {
    sounds->playCustomSound(soundId_);
  }
  // The shake is timed from the history, so an unrecorded strike sounds and counts but starts no
  // shake.
  if (record) {
    history_.recordStrike();
  }
  ++strikeCount_;
  // Told last, so a listener that checks the goals already finds this strike in the history.
  if (events_ != nullptr) {
    events_->chimeStruck(*this);
  }
}

Vector3 GadgetChime::shakeOffset() const {
  const int32_t sinceStrike = history_.sinceLastStrike();
  if (sinceStrike >= ShakeMs) {
    return {};
  }
  // At 125 ms the factor is (500 - 125) / 500 = 0.75, so an x of 0.05 gives 0.0375.
  return ringVector_ * (static_cast<float>(ShakeMs - sinceStrike) / static_cast<float>(ShakeMs));
}

void GadgetChime::relink(const CopiedBoard& board) {
  Gadget::relink(board);
  events_ = board.events(events_);
}
