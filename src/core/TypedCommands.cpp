/*
 * Keeps the last typed characters in a ring and runs a hidden command when the newest ones spell
 * its word. onChar stores a character at ringPosition_, compares backwards from there through
 * matches, and moves the position on last, so each comparison begins at the newest character. The
 * drawing switches and the level lock change here, while work for the interface or the progress
 * goes back to the caller as an effect.
 */
#include "core/TypedCommands.h"

#include "core/Text.h"

namespace {

struct TimeLimitWord {
  const char* word;
  int32_t seconds;
};

constexpr TimeLimitWord TimeLimitWords[] = {
    {"sprintcap10", 10}, {"sprintcap15", 15}, {"sprintcap20", 20}, {"sprintcap25", 25},
    {"sprintcap30", 30}, {"sprintcap45", 45}, {"sprintcap60", 60},
};

}  // namespace

TypedCommands::TypedCommands() {
  // No command word holds a space, so these blanks cannot help to complete one before enough
  // characters are typed.
  ring_.fill(' ');
}

bool TypedCommands::matches(std::string_view word) const {
  int32_t slot = ringPosition_;
  for (std::size_t index = word.size(); index > 0; --index) {
    if (ring_[static_cast<std::size_t>(slot)] != word[index - 1]) {
      return false;
    }
    // Going back from slot 0 leads to slot 19: with the newest character in slot 2, "zipall" is
    // compared at slots 2, 1, 0, 19, 18 and 17.
    slot = slot == 0 ? RingSize - 1 : slot - 1;
  }
  return true;
}

std::optional<TypedCommandEffect> TypedCommands::onChar(uint32_t characterCode,
                                                        const TypedCommandTargets& targets) {
  ring_[static_cast<std::size_t>(ringPosition_)] =
      lowerAscii(static_cast<char>(characterCode & 0xFF));
  std::optional<TypedCommandEffect> effect;

  // The words are tested in this order, and each taken word ends the testing, except the
  // all-levels word: no other word ends in its last letter, so nothing can follow it anyway.
  if (matches("zipall") && !allLevelsOpen_) {
    allLevelsOpen_ = true;
    if (targets.interfaceExists) {
      effect = TypedCommandEffect{TypedCommandKind::MarkProgressChanged, 0};
    }
  }
  if (matches("emberup") && !drawSettings_.fireSwitch) {
    drawSettings_.fireSwitch = true;
  } else if (matches("emberdwn") && drawSettings_.fireSwitch) {
    drawSettings_.fireSwitch = false;
  } else if (matches("myscore") && targets.progressExists) {
    effect = TypedCommandEffect{TypedCommandKind::PrintStatistics, 0};
  } else if (matches("songguideon") && targets.progressExists) {
    drawSettings_.tuneHints = true;
  } else if (matches("songguideoff") && targets.progressExists) {
    drawSettings_.tuneHints = false;
  } else if (matches("lumenfxon")) {
    drawSettings_.shaderEffects = true;
  } else if (matches("lumenfxoff")) {
    drawSettings_.shaderEffects = false;
  } else if (targets.interfaceExists) {
    // The words differ in their last two digits, so at most one can match.
    for (const auto& limit : TimeLimitWords) {
      if (matches(limit.word)) {
        effect = TypedCommandEffect{TypedCommandKind::SetTimeLimit, limit.seconds};
        break;
      }
    }
  }

  ringPosition_ = ringPosition_ + 1 == RingSize ? 0 : ringPosition_ + 1;
  return effect;
}
