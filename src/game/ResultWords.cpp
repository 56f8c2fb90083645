/*
 * Turns the figures of a finished run or a challenge into the lines shown to the player. The
 * wording comes through filled, which looks a text up by key and puts the values in; a missing
 * text comes back as an empty string, which debriefWords drops and the challenge functions pass on
 * to their caller. For a win, debriefResultOf gathers the figures, the caller adds the star
 * counts, and debriefWords builds the lines, with awardWords choosing between three texts for the
 * time and again for the moves.
 */
#include "game/ResultWords.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "assets/StringLibrary.h"
#include "core/Text.h"
#include "game/Awards.h"
#include "game/LevelList.h"

namespace {

// The first line of a text, each "%s" in turn replaced by the next value; empty when the
// library lacks the text.
std::string filled(const StringLibrary& strings, std::string_view key,
                   std::initializer_list<std::string_view> values) {
  const StringMultiLine* text = strings.find(key);
  if (text == nullptr || text->lines().empty()) {
    return {};
  }
  std::string line = text->lines().front();
  // Values go in by position, so a translation has to keep its placeholders in the order in which
  // the callers here pass them.
  for (const std::string_view value : values) {
    line = replacePlaceholder(line, value);
  }
  return line;
}

std::string awardName(AwardLevel level, const StringLibrary& strings) {
  switch (level) {
    case AwardLevel::Gold:
      return filled(strings, "strAwardGold", {});
    case AwardLevel::Silver:
      return filled(strings, "strAwardSilver", {});
    case AwardLevel::Bronze:
      return filled(strings, "strAwardBronze", {});
    case AwardLevel::None:
      break;
  }
  return filled(strings, "strAwardNone", {});
}

// The texts of one award's line: earned (the result and the award), short of the next award
// (the result, the award, the distance, the next award) and missed (the result, the distance to
// bronze).
struct AwardKeys {
  std::string_view earned;
  std::string_view shortOfNext;
  std::string_view missed;
};
constexpr AwardKeys TimeKeys = {"strDebriefTime", "strDebriefTimeShort", "strDebriefTimeMissed"};
constexpr AwardKeys MovesKeys = {"strDebriefMoves", "strDebriefMovesShort",
                                 "strDebriefMovesMissed"};

// The words of one award: the result shown, the award it earned and, short of gold, how far it
// was from the next award's threshold. A helped run, or a level without thresholds, earns none
// and is given no distance.
std::string awardWords(int32_t result, std::string_view shown, const int32_t (&thresholds)[3],
                       bool helped, const AwardKeys& keys, const StringLibrary& strings) {
  const AwardLevel earned =
      helped ? AwardLevel::None : awardFor(result, thresholds[0], thresholds[1], thresholds[2]);
  // Gold has no award above it, and a helped run is given no distance, so both stop before the
  // next award is worked out.
  if (earned == AwardLevel::Gold || helped) {
    return filled(strings, keys.earned, {shown, awardName(earned, strings)});
  }
  // Relies on the awards being numbered upwards from None at 0 to Gold at 3. Silver (2) gives Gold
  // (3) and thresholds[0]; None (0) gives Bronze (1) and thresholds[2]. Renumbering the enum would
  // break both the step and the index.
  const auto next = static_cast<AwardLevel>(static_cast<int32_t>(earned) + 1);
  // Gold's threshold is the first, bronze's the last.
  const int32_t nextThreshold = thresholds[3 - static_cast<int32_t>(next)];
  // A negative threshold means the level sets none for that award, so there is no distance to give
  // and the plain line is used.
  if (nextThreshold < 0) {
    return filled(strings, keys.earned, {shown, awardName(earned, strings)});
  }
  // Lower results are better, so this is how far the run went over. A run of 75 seconds that
  // earned bronze with silver at 60 is shown as 1:15 with a distance of 15, in plain seconds.
  const std::string distance = std::to_string(result - nextThreshold);
  if (earned == AwardLevel::None) {
    return filled(strings, keys.missed, {shown, distance, awardName(next, strings)});
  }
  return filled(strings, keys.shortOfNext,
                {shown, awardName(earned, strings), distance, awardName(next, strings)});
}

// An equal result is no new best: 30 against 30 is false, 29 against 30 is true. A previous best
// of -1 means none was held, so a first result is not announced as one.
bool improves(int32_t result, int32_t previousBest) {
  return previousBest >= 0 && result < previousBest;
}

}  // namespace

DebriefResult debriefResultOf(const LevelInfo& level, int32_t seconds, int32_t moves,
                              int32_t previousBestTime, int32_t previousBestMoves,
                              bool firstCompletion, bool helped) {
  // starsBefore and starsAfter stay at 0 here. The caller sets them before debriefWords, or the
  // last line reports 0 stars.
  DebriefResult result;
  result.seconds = seconds;
  result.moves = moves;
  // Gold goes first and bronze last, the order awardWords counts on when it picks the next
  // threshold.
  result.timeThresholds[0] = level.timeGold;
  result.timeThresholds[1] = level.timeSilver;
  result.timeThresholds[2] = level.timeBronze;
  result.moveThresholds[0] = level.movesGold;
  result.moveThresholds[1] = level.movesSilver;
  result.moveThresholds[2] = level.movesBronze;
  result.previousBestTime = previousBestTime;
  result.previousBestMoves = previousBestMoves;
  result.firstCompletion = firstCompletion;
  result.helped = helped;
  return result;
}

std::string minutesAndSeconds(int32_t seconds) {
  const int32_t shown = seconds > 0 ? seconds : 0;
  // The remainder is padded to two figures and the minutes are not split into hours: 125 gives
  // 2:05 and 3600 gives 60:00.
  const int32_t remainder = shown % 60;
  return std::to_string(shown / 60) + (remainder < 10 ? ":0" : ":") + std::to_string(remainder);
}

std::vector<std::string> debriefWords(const DebriefResult& result, const StringLibrary& strings) {
  std::vector<std::string> lines;
  const auto add = [&lines](std::string line) {
    if (!line.empty()) {
      lines.push_back(std::move(line));
    }
  };
  add(filled(strings, result.firstCompletion ? "strDebriefFirstSolve" : "strDebriefSolvedAgain",
             {}));
  add(awardWords(result.seconds, minutesAndSeconds(result.seconds), result.timeThresholds,
                 result.helped, TimeKeys, strings));
  add(awardWords(result.moves, std::to_string(result.moves), result.moveThresholds, result.helped,
                 MovesKeys, strings));
  if (!result.helped) {
    const bool bestTime = improves(result.seconds, result.previousBestTime);
    const bool bestMoves = improves(result.moves, result.previousBestMoves);
    // Both bests are tested for first; otherwise a run that beat the two would only be told of its
    // time.
    if (bestTime && bestMoves) {
      add(filled(strings, "strDebriefNewBestBoth", {}));
    } else if (bestTime) {
      add(filled(strings, "strDebriefNewBestTime", {}));
    } else if (bestMoves) {
      add(filled(strings, "strDebriefNewBestMoves", {}));
    }
  }
  // Going from 4 stars to 6 passes 2 and 6 to the text. With no gain, only the total is passed.
  const int32_t gained = result.starsAfter - result.starsBefore;
  if (gained > 0) {
    add(filled(strings, "strDebriefStarsGained",
               {std::to_string(gained), std::to_string(result.starsAfter)}));
  } else {
    add(filled(strings, "strDebriefStarsHeld", {std::to_string(result.starsAfter)}));
  }
  return lines;
}

// Result and limit are written as plain numbers in either mode, so 75 seconds reads 75 here and
// not 1:15 as in the debrief.
std::string challengeWonWords(bool timed, int32_t result, int32_t limit,
                              const StringLibrary& strings) {
  return filled(strings, timed ? "strChallengeWonTime" : "strChallengeWonMoves",
                {std::to_string(result), std::to_string(limit)});
}

std::string challengeLostWords(bool timed, int32_t limit, const StringLibrary& strings) {
  return filled(strings, timed ? "strChallengeLostTime" : "strChallengeLostMoves",
                {std::to_string(limit)});
}

// An empty return means the library has no such text, and the caller has to allow for it.
std::string challengeLimitWords(bool timed, int32_t limit, const StringLibrary& strings) {
  return filled(strings, timed ? "strChallengeLimitTime" : "strChallengeLimitMoves",
                {std::to_string(limit)});
}
