#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameMode.h"

class LevelList;
struct LevelInfo;

// The progress flags of one puzzle. Flags are only ever added, never removed.
namespace ProgressFlag {
inline constexpr int32_t Completed = 0x1;  // solved at least once in Inventor mode
inline constexpr int32_t TimeBronze = 0x2;
inline constexpr int32_t TimeSilver = 0x4;
inline constexpr int32_t TimeGold = 0x8;
inline constexpr int32_t MovesBronze = 0x10;
inline constexpr int32_t MovesSilver = 0x20;
inline constexpr int32_t MovesGold = 0x40;
inline constexpr int32_t TripleGold = 0x80;  // gold time and gold moves in one Inventor run
inline constexpr int32_t TimeChallengeWon = 0x100;
inline constexpr int32_t MoveChallengeWon = 0x200;
}  // namespace ProgressFlag

// What the player has achieved on one puzzle: the ten numbers the progress file keeps for it,
// in the file's order. -1 means no result yet.
struct LevelProgress {
  int32_t bestTime = -1;  // best solved Inventor time, seconds
  int32_t bestMoves = -1;
  int32_t attempts = 0;                 // Inventor attempts, solved or not
  int32_t timeChallengeBestTime = -1;   // seconds
  int32_t timeChallengeBestMoves = -1;  // the moves of that best, its tie-break
  int32_t timeChallengeAttempts = 0;
  int32_t moveChallengeBestTime = -1;  // seconds of the best Move-challenge win, its tie-break
  int32_t moveChallengeBestMoves = -1;
  int32_t moveChallengeAttempts = 0;
  int32_t flags = 0;  // ProgressFlag bits

  bool has(int32_t flag) const { return (flags & flag) != 0; }
  friend bool operator==(const LevelProgress&, const LevelProgress&) = default;
};

// How the bytes of a progress file differ from what the game writes.
enum class ProgressFileDamage {
  None,
  // The file ends before its record count says, or before the count itself, or inside a
  // record; the count is below 0.
  Cut,
  // The file holds whole records past its count.
  RecordsPastCount,
};

// What the bytes of a progress file hold, as the game reads them.
struct ProgressFileContents {
  int32_t totalSeconds = 0;
  // Every whole record the bytes hold, whatever the count says.
  std::vector<LevelProgress> records;
  ProgressFileDamage damage = ProgressFileDamage::Cut;
};

// Reads the bytes of a progress file: total seconds, record count, then per record its stored
// index (ignored: records go by their place in the file) and its ten numbers, all 32-bit
// little-endian. Every whole record there is is read, and a count other than their number is
// damage; nothing is made from the count alone.
ProgressFileContents readProgressFile(std::span<const uint8_t> bytes);

// The bytes of a progress file holding the total and the records, indexed 0 to N - 1:
// 8 + 44 N bytes.
std::vector<uint8_t> progressFileBytes(int32_t totalSeconds,
                                       const std::vector<LevelProgress>& records);

// The player's progress: a record per puzzle id, the seconds of every recorded attempt and the
// stars. Kept in "playerInfo.dat" in the roaming user folder and written back after every
// recorded result.
class PlayerProgress {
 public:
  // The progress file's name in the roaming user folder.
  static constexpr const char* FileName = "playerInfo.dat";
  // The name of the copy a damaged progress file leaves beside it, made once.
  static constexpr const char* DamagedSuffix = ".damaged";

  // Reads the file from the roaming user folder, replacing what was held. False when there is
  // none (the progress stays as it was) or when it is damaged: then "Unexpected end of file in
  // %s" (or, for records past the count, "Record count %d in %s is below the %zu records it
  // holds") is logged, every whole record is kept, and the next save first copies the file as
  // read to "<file name>.damaged" unless that exists already.
  bool load(std::string_view fileName);
  // Writes the progress to the file, replacing it only once the new file is whole. False, with
  // the file helper's line, when it cannot be written; and false, with a line saying so, while
  // the copy of a damaged file cannot be made: the damaged file is then not replaced. The old
  // file stays either way and the next save tries again.
  bool save(std::string_view fileName);
  // True when the last load found the file damaged and not empty: a copy of it was (or is to
  // be) kept beside it as "<file name>.damaged".
  bool loadedDamaged() const { return loadedDamaged_; }

  // The record of a puzzle id; an id below 0 or beyond the records reads as a shared record of
  // nothing achieved, which is never written to.
  const LevelProgress& record(int32_t puzzleId) const;
  // Makes the table count records: the records held keep their place and the new ones have
  // nothing achieved. Never shrinks it.
  void grow(int32_t count);
  int32_t recordCount() const { return static_cast<int32_t>(records_.size()); }
  const std::vector<LevelProgress>& records() const { return records_; }

  // Seconds of every recorded attempt and win.
  int32_t totalSeconds() const { return totalSeconds_; }
  // The stars of every level of the list, as recomputeAwards last counted them.
  int32_t totalStars() const { return totalStars_; }

  // True when the level select's texts must be written again; set by every change to the
  // progress and by markChanged.
  bool refreshNeeded() const { return refresh_; }
  // Asks for the level select's texts to be written again.
  void markChanged() { refresh_ = true; }
  // The level select has been written again.
  void clearRefresh() { refresh_ = false; }

  // An unfinished attempt (Restart, Quit, a failed challenge): one more attempt of the mode
  // and the seconds added to the total. False, recording nothing, for an id below 0.
  bool recordAttempt(GameMode mode, int32_t puzzleId, int32_t seconds);
  // An Inventor win on the level: Completed, the best time and moves, an attempt, the seconds,
  // and TripleGold when both are within the level's gold thresholds. The caller then
  // recomputes the awards and saves. False, recording nothing, for an id below 0.
  bool recordCompletion(const LevelInfo& level, int32_t seconds, int32_t moves);
  // An Inventor win after a taken-back move or a hint: Completed, an attempt and the seconds,
  // but no best time or moves, so it earns no award (an award says the player found the way).
  // False, recording nothing, for an id below 0.
  bool recordHelpedCompletion(int32_t puzzleId, int32_t seconds);
  // A Time-challenge win: the best is the fewest seconds, ties broken by fewer moves.
  bool recordTimeChallenge(int32_t puzzleId, int32_t seconds, int32_t moves);
  // A Move-challenge win: the best is the fewest moves, ties broken by fewer seconds.
  bool recordMoveChallenge(int32_t puzzleId, int32_t seconds, int32_t moves);

  // Adds the time and moves awards each level of the list has earned with its bests (flags are
  // only added, so an award stays when its threshold changes) and counts the total stars. No
  // list counts no stars.
  void recomputeAwards(const LevelList* levels);
  // The Inventor stars of a puzzle, 0 to 10.
  int32_t levelStars(int32_t puzzleId) const;

  // The statistics table of every level of the list, one entry per log line.
  std::vector<std::string> statisticsLines(const LevelList& levels) const;
  // Writes the statistics table to the log.
  void printStatistics(const LevelList& levels) const;

 private:
  // The record of the id, the table grown to hold it; null for an id below 0.
  LevelProgress* recordToChange(int32_t puzzleId);
  void addSeconds(int32_t seconds);

  int32_t totalSeconds_ = 0;
  int32_t totalStars_ = 0;
  bool refresh_ = false;
  std::vector<LevelProgress> records_;
  bool loadedDamaged_ = false;
  // The bytes of a damaged file as it was read, until the next save has copied them aside.
  std::optional<std::vector<uint8_t>> damagedFile_;
};

// Whether the level at the list index cannot be played in the mode: open to all with the
// all-levels switch; otherwise locked without progress or list, and in Inventor mode until the
// stars reach the level's need or it was completed, in a challenge until it was completed or
// that challenge won.
bool isLocked(int32_t listIndex, GameMode mode, bool allLevelsOpen, const PlayerProgress* progress,
              const LevelList* levels);
// Whether the main menu's Challenge button is locked: while the player has no star.
bool challengesLocked(const PlayerProgress* progress);
