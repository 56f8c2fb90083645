/*
 * Turns one text entry into a finish action owned by the caller. readFinishAction takes the
 * keyword, and readKind picks the class and reads that class's values. An unknown keyword shows as
 * a null pointer and missing values as a false read flag, which lets the two failures be logged
 * differently.
 */
#include "mechanisms/FinishAction.h"

#include <optional>
#include <string>

#include "core/Log.h"
#include "core/TokenReader.h"

namespace {

// Three keywords share this reader; the mask comes from the keyword and is not a value in the
// entry.
std::unique_ptr<FinishAction> readFadeAudio(TokenReader& reader, int32_t mask, bool& read) {
  auto action = std::make_unique<FinishActionFadeAudio>();
  action->mask = mask;
  read = readValues(reader, action->start, action->end);
  return action;
}

// Takes one value more than a fade, the level to move to; the mask again comes from the keyword.
std::unique_ptr<FinishAction> readHushAudio(TokenReader& reader, int32_t mask, bool& read) {
  auto action = std::make_unique<FinishActionHushAudio>();
  action->mask = mask;
  read = readValues(reader, action->start, action->duration, action->level);
  return action;
}

// The action of the keyword with its values read; null for an unknown keyword. read tells
// whether every value was there.
std::unique_ptr<FinishAction> readKind(std::string_view keyword, TokenReader& reader, bool& read) {
  // Keywords are compared whole and with their case, so "fadeAudio" does not catch
  // "fadeAudioMusic" and the order of the tests does not matter.
  if (keyword == "pause") {
    auto action = std::make_unique<FinishActionPause>();
    read = readValues(reader, action->time);
    return action;
  }
  if (keyword == "rotate") {
    auto action = std::make_unique<FinishActionRotate>();
    read = readValues(reader, action->start, action->end, action->yaw, action->pitch);
    return action;
  }
  if (keyword == "vibrate") {
    auto action = std::make_unique<FinishActionVibrate>();
    read = readValues(reader, action->start, action->end, action->amplitude);
    return action;
  }
  if (keyword == "translate") {
    auto action = std::make_unique<FinishActionTranslate>();
    read = readValues(reader, action->start, action->end, action->x, action->y);
    return action;
  }
  if (keyword == "fadeAudio") return readFadeAudio(reader, AudioBoth, read);
  if (keyword == "fadeAudioMusic") return readFadeAudio(reader, AudioMusic, read);
  if (keyword == "fadeAudioEffects") return readFadeAudio(reader, AudioEffects, read);
  if (keyword == "hushAudio") return readHushAudio(reader, AudioBoth, read);
  if (keyword == "hushAudioMusic") return readHushAudio(reader, AudioMusic, read);
  if (keyword == "hushAudioEffects") return readHushAudio(reader, AudioEffects, read);
  if (keyword == "animation") {
    auto action = std::make_unique<FinishActionAnimation>();
    // The three indices are stored as read; nothing here checks them against the puzzle's
    // animations, tiles or gadgets.
    read = readValues(reader, action->animation, action->tile, action->gadget);
    return action;
  }
  if (keyword == "playSound") {
    auto action = std::make_unique<FinishActionPlaySound>();
    // The sound comes before the time here, while "scrollerSpeed" below starts with its time.
    read = readValues(reader, action->sound, action->time);
    return action;
  }
  if (keyword == "globalAnimation") {
    auto action = std::make_unique<FinishActionGlobalAnim>();
    read = readValues(reader, action->animation);
    return action;
  }
  if (keyword == "scrollerSpeed") {
    auto action = std::make_unique<FinishActionScrollerSpeed>();
    read = readValues(reader, action->time, action->tile, action->gadget, action->speed);
    return action;
  }
  // read is left as the caller set it, so the pointer has to be tested before the flag.
  return nullptr;
}

}  // namespace

std::unique_ptr<FinishAction> readFinishAction(TokenReader& reader) {
  const std::optional<std::string_view> keyword = reader.readWordView();
  bool read = false;
  std::unique_ptr<FinishAction> action = keyword ? readKind(*keyword, reader, read) : nullptr;
  // A missing keyword also ends here, which is why the message further down can use *keyword
  // without a test.
  if (!action) {
    logError("Unknown FinishAction.\n");
    return nullptr;
  }
  // A short entry would leave the action half made and shift every later read.
  if (!read) {
    logError("Error reading the values of FinishAction %s\n", std::string(*keyword).c_str());
    return nullptr;
  }
  return action;
}
