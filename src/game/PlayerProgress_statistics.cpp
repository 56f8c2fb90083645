// The statistics table the typed statistics word writes to the log: a line per level of the
// list with its attempts, bests and awards in fixed columns, then the stars and the time played.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/Log.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"

namespace {

constexpr const char* HeaderLines[] = {
    "Player stats: (level, attempts, best time, best moves, completion award,\n",
    "time awards, move awards, triple gold, time challenge attempts, best time,\n",
    "award, move challenge attempts, best moves, award)\n\n",
    "               Level        Inventor Mode        Time Mode   Move Mode\n",
    "--------------------  -------------------------  ----------  ---------\n",
};

// Every level's line starts as this template and is written over column by column; a column
// left alone keeps the template's character, so a flag not set shows as a dot.
constexpr std::string_view LineTemplate =
    "                      ### ##:## ### . ... ... .  ### 0:## .  ### ## . ";
static_assert(LineTemplate.size() == 70);

constexpr std::size_t NameColumns = 20;

// Writes the text into the line at the column; the text always fits its column's width.
void put(std::string& line, std::size_t column, std::string_view text) {
  line.replace(column, text.size(), text);
}

// A count in three columns, held within what they show ("%3d" of 0 to 999; a file may hold
// anything).
std::string threeColumns(int32_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "%3d", std::clamp(value, 0, 999));
  return text;
}

// A number of at most 99 in two columns with a leading zero.
std::string twoDigits(int32_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", std::clamp(value, 0, 99));
  return text;
}

// The bytes that start each of the first `count` characters of a UTF-8 text, so a name is
// cut and aligned by characters and never inside one.
std::size_t bytesOfCharacters(std::string_view text, std::size_t count, std::size_t& characters) {
  std::size_t index = 0;
  characters = 0;
  while (index < text.size() && characters < count) {
    ++index;
    while (index < text.size() && (static_cast<uint8_t>(text[index]) & 0xC0) == 0x80) {
      ++index;
    }
    ++characters;
  }
  return index;
}

// The name right-aligned in the first 20 columns, cut to its first 20 characters.
std::string nameColumns(std::string_view name) {
  std::size_t characters = 0;
  const std::size_t bytes = bytesOfCharacters(name, NameColumns, characters);
  return std::string(NameColumns - characters, ' ') + std::string(name.substr(0, bytes));
}

std::string levelLine(const LevelInfo& level, const LevelProgress& record) {
  std::string line(LineTemplate);
  put(line, 22, threeColumns(record.attempts));
  if (record.bestTime >= 0) {
    char time[16];
    std::snprintf(time, sizeof time, "%2d:%02d", std::min(record.bestTime / 60, 99),
                  record.bestTime % 60);
    put(line, 26, time);
  } else {
    put(line, 26, "--:--");
  }
  put(line, 32, record.bestMoves >= 0 ? threeColumns(record.bestMoves) : "---");
  struct FlagColumn {
    int32_t flag;
    std::size_t column;
    char mark;
  };
  constexpr FlagColumn flagColumns[] = {
      {ProgressFlag::Completed, 36, 'G'},        {ProgressFlag::TimeBronze, 38, 'B'},
      {ProgressFlag::TimeSilver, 39, 'S'},       {ProgressFlag::TimeGold, 40, 'G'},
      {ProgressFlag::MovesBronze, 42, 'B'},      {ProgressFlag::MovesSilver, 43, 'S'},
      {ProgressFlag::MovesGold, 44, 'G'},        {ProgressFlag::TripleGold, 46, '*'},
      {ProgressFlag::TimeChallengeWon, 58, 'G'}, {ProgressFlag::MoveChallengeWon, 68, 'G'},
  };
  for (const FlagColumn& flag : flagColumns) {
    if (record.has(flag.flag)) {
      line[flag.column] = flag.mark;
    }
  }
  put(line, 49, threeColumns(record.timeChallengeAttempts));
  if (record.timeChallengeBestTime >= 0) {
    char time[8];
    std::snprintf(time, sizeof time, "0:%02d", std::min(record.timeChallengeBestTime, 99));
    put(line, 53, time);
  } else {
    put(line, 53, "-:--");
  }
  put(line, 61, threeColumns(record.moveChallengeAttempts));
  put(line, 65,
      record.moveChallengeBestMoves >= 0 ? twoDigits(record.moveChallengeBestMoves) : "--");
  // The name goes last: it is measured in characters, so its bytes may shift the columns after
  // it in the string while they stay in place on the screen.
  return nameColumns(level.displayName) + line.substr(NameColumns) + "\n";
}

}  // namespace

std::vector<std::string> PlayerProgress::statisticsLines(const LevelList& levels) const {
  std::vector<std::string> lines(std::begin(HeaderLines), std::end(HeaderLines));
  for (const LevelInfo& level : levels.levels()) {
    lines.push_back(levelLine(level, record(level.puzzleId)));
  }
  char total[64];
  std::snprintf(total, sizeof total, "Total stars: %d\n", totalStars_);
  lines.emplace_back(total);
  const int32_t seconds = std::max(totalSeconds_, 0);
  std::snprintf(total, sizeof total, "Total puzzle time: %d:%02d:%02d\n", seconds / 3600,
                seconds / 60 % 60, seconds % 60);
  lines.emplace_back(total);
  return lines;
}

void PlayerProgress::printStatistics(const LevelList& levels) const {
  for (const std::string& line : statisticsLines(levels)) {
    logInfo("%s", line.c_str());
  }
}
