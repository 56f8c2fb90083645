#include "mechanisms/GadgetScroller.h"

#include <algorithm>

#include "assets/StringLibrary.h"
#include "assets/StringMultiLine.h"
#include "core/Log.h"

namespace {

// The band the texture holds around the visible window: it starts this many rows above the
// window's top, and a redraw is due once the window comes within a line of either end.
constexpr int32_t BandLead = 106;
constexpr int32_t BandEnd = 490;
// Rows of margin the text has above its first line and below its last, together.
constexpr int32_t TextMargins = 46;

}  // namespace

Gadget::KeywordResult GadgetScroller::readOwnKeyword(std::string_view keyword, TokenReader& reader,
                                                     const GadgetServices& services) {
  if (keyword != "LIBSTRING") {
    return KeywordResult::Unknown;
  }
  std::optional<std::string> name = reader.readWord();
  if (!name) {
    return KeywordResult::Failed;
  }
  // An unknown name leaves the sign without text; the library reports it.
  const StringLibrary* library = services.strings;
  text_ = library != nullptr ? library->find(*name) : nullptr;
  textName_ = std::move(name);
  return KeywordResult::Read;
}

void GadgetScroller::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized scroller property, %s\n", keyword.c_str());
}

int32_t GadgetScroller::lineCount() const {
  return text_ != nullptr ? static_cast<int32_t>(text_->lines().size()) : 0;
}

float GadgetScroller::lastPosition() const {
  const float textRows = static_cast<float>(lineCount()) * LineHeight + TextMargins;
  return std::max(0.0f, textRows / VisibleHeight - 1.0f);
}

void GadgetScroller::setSpeed(float speed) {
  if (speed > 0.0f) {
    mode_ = Mode::ScrollingForward;
    maxSpeed_ = speed;
  } else if (speed < 0.0f) {
    mode_ = Mode::ScrollingBack;
    maxSpeed_ = -speed;
  } else {
    mode_ = Mode::Stopping;
  }
}

void GadgetScroller::update(int32_t elapsedMs, const TileMatrix&) {
  const float elapsed = static_cast<float>(elapsedMs);
  switch (mode_) {
    case Mode::ScrollingBack:
      velocity_ = std::max(-maxSpeed_, velocity_ - elapsed * Acceleration);
      break;
    case Mode::ScrollingForward:
      velocity_ = std::min(maxSpeed_, velocity_ + elapsed * Acceleration);
      break;
    case Mode::Stopping:
      if (velocity_ > 0.0f) {
        velocity_ = std::max(0.0f, velocity_ - elapsed * Braking);
      } else if (velocity_ < 0.0f) {
        velocity_ = std::min(0.0f, velocity_ + elapsed * Braking);
      }
      break;
  }

  if (velocity_ > 0.0f) {
    position_ = std::min(lastPosition(), position_ + elapsed * velocity_ / 1000.0f);
  } else if (velocity_ < 0.0f) {
    position_ = std::max(0.0f, position_ + elapsed * velocity_ / 1000.0f);
  }

  if (velocity_ != 0.0f) {
    const auto top = static_cast<int32_t>(position_ * VisibleHeight);
    const auto bottom = static_cast<int32_t>((position_ + 1.0f) * VisibleHeight);
    if (top < windowStart_ || bottom > windowEnd_) {
      origin_ = top - BandLead;
      windowStart_ = origin_ + LineHeight;
      windowEnd_ = origin_ + BandEnd;
      needsRedraw_ = true;
    }
  }

  if (needsRedraw_ && font_ != nullptr && text_ != nullptr && redrawText_ != nullptr) {
    (this->*redrawText_)();
    needsRedraw_ = false;
  }
}
