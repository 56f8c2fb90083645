// The game's own files: puzzles (loaded as the main loop loads them), the level list, the
// preferences and the player's progress.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "audio/SoundManager.h"
#include "common/PuzzleSession.h"
#include "common/ToolProcess.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"
#include "inspect/Inspector.h"
#include "inspect/StandInUserFolder.h"
#include "puzzle/Puzzle.h"

namespace {

// The puzzle ids a level list may use, as start-up reads it.
constexpr int32_t MinimumPuzzleId = 0;
constexpr int32_t MaximumPuzzleId = 1000;

// The flags of a record by name, in the order of their bits.
constexpr std::pair<int32_t, const char*> ProgressFlagNames[] = {
    {ProgressFlag::Completed, "Completed"},
    {ProgressFlag::TimeBronze, "TimeBronze"},
    {ProgressFlag::TimeSilver, "TimeSilver"},
    {ProgressFlag::TimeGold, "TimeGold"},
    {ProgressFlag::MovesBronze, "MovesBronze"},
    {ProgressFlag::MovesSilver, "MovesSilver"},
    {ProgressFlag::MovesGold, "MovesGold"},
    {ProgressFlag::TripleGold, "TripleGold"},
    {ProgressFlag::TimeChallengeWon, "TimeChallengeWon"},
    {ProgressFlag::MoveChallengeWon, "MoveChallengeWon"},
};

void describeProgressRecord(int32_t puzzleId, const LevelProgress& record, JsonWriter& json) {
  json.beginObject()
      .member("puzzleId", puzzleId)
      .member("bestTime", record.bestTime)
      .member("bestMoves", record.bestMoves)
      .member("attempts", record.attempts)
      .member("timeChallengeBestTime", record.timeChallengeBestTime)
      .member("timeChallengeBestMoves", record.timeChallengeBestMoves)
      .member("timeChallengeAttempts", record.timeChallengeAttempts)
      .member("moveChallengeBestTime", record.moveChallengeBestTime)
      .member("moveChallengeBestMoves", record.moveChallengeBestMoves)
      .member("moveChallengeAttempts", record.moveChallengeAttempts);
  json.key("flags").beginArray();
  int32_t named = 0;
  for (const auto& [flag, name] : ProgressFlagNames) {
    named |= flag;
    if (record.has(flag)) {
      json.string(name);
    }
  }
  json.endArray();
  // Bits the game gives no meaning to, which only an edited file holds.
  if ((record.flags & ~named) != 0) {
    json.member("unknownFlags", record.flags & ~named);
  }
  json.endObject();
}

}  // namespace

bool Inspector::loadLevelList(const std::string& path) {
  auto levels = std::make_unique<LevelList>();
  if (!levels->load(path, MinimumPuzzleId, MaximumPuzzleId)) {
    return false;
  }
  levelList_ = std::move(levels);
  return true;
}

bool Inspector::describePuzzle(const std::string& path, JsonWriter& json) {
  if (!describeInventorPuzzle(path, json)) {
    return false;
  }
  // Each mode has a start layout of its own, so the challenges' loads are checked too; what
  // they log again as the first load did is shown once.
  std::vector<std::string> lines = process_.takeLog();
  const std::size_t firstLoadLines = lines.size();
  bool loaded = true;
  for (const GameMode mode : {GameMode::Time, GameMode::Move}) {
    PuzzleSession challenge(process_, mode);
    loaded = challenge.load(path) && loaded;
    for (std::string& line : process_.takeLog()) {
      const auto firstEnd = lines.begin() + static_cast<std::ptrdiff_t>(firstLoadLines);
      if (std::find(lines.begin(), firstEnd, line) == firstEnd) {
        lines.push_back(std::move(line));
      }
    }
  }
  heldLines_ = std::move(lines);
  return loaded;
}

bool Inspector::describeInventorPuzzle(const std::string& path, JsonWriter& json) {
  PuzzleSession session(process_, GameMode::Inventor);
  if (!session.load(path)) {
    return false;
  }
  const Puzzle& puzzle = *session.puzzle();
  json.member("spaces", static_cast<int64_t>(puzzle.boardSpaces().size()))
      .member("tiles", static_cast<int64_t>(puzzle.tiles().size()))
      .member("goals", static_cast<int64_t>(puzzle.conditions().size()))
      .member("finishActions", static_cast<int64_t>(puzzle.actions().size()))
      .member("engines", static_cast<int64_t>(puzzle.engines().size()))
      .member("steamSources", static_cast<int64_t>(puzzle.steamSources().size()))
      .member("gauges", static_cast<int64_t>(puzzle.gauges().size()))
      .member("hasPlayTune", puzzle.hasPlayTune())
      .member("models", static_cast<int64_t>(session.puzzle()->models().size()))
      .member("textures", static_cast<int64_t>(session.puzzle()->textures().size()))
      .member("materials", static_cast<int64_t>(session.puzzle()->materials().size()))
      .member("animations", static_cast<int64_t>(session.puzzle()->animations().size()))
      .member("occluders", static_cast<int64_t>(puzzle.occluders().size()));
  if (const SoundManager* sounds = process_.soundManager()) {
    json.member("sounds", sounds->customSoundCount());
  }
  json.key("background");
  if (puzzle.background()) {
    json.string(*puzzle.background());
  } else {
    json.null();
  }
  // The textures are read when the GL resources are made; a file the game cannot read then
  // is a fault of the puzzle all the same.
  json.key("unreadableTextures").beginArray();
  for (const Texture& texture : session.puzzle()->textures()) {
    if (texture.file() && !readTextureImage(*texture.file(), nullptr)) {
      json.string(*texture.file());
    }
  }
  if (puzzle.background() && !readTextureImage(*puzzle.background(), nullptr)) {
    json.string(*puzzle.background());
  }
  json.endArray();
  return true;
}

bool Inspector::describeLevelList(const std::string& path, JsonWriter& json) {
  LevelList levels;
  const bool loaded = levels.load(path, MinimumPuzzleId, MaximumPuzzleId);
  json.member("levels", static_cast<int64_t>(levels.count()));
  json.key("puzzles").beginArray();
  for (const LevelInfo& level : levels.levels()) {
    json.string(level.puzzleFile);
  }
  json.endArray();
  std::error_code error;
  json.key("missingPuzzles").beginArray();
  for (const LevelInfo& level : levels.levels()) {
    if (!std::filesystem::is_regular_file(level.puzzleFile, error)) {
      logError("Error: the level list names the puzzle %s, which does not exist\n",
               level.puzzleFile.c_str());
      json.string(level.puzzleFile);
    }
  }
  json.endArray();
  return loaded;
}

// The preferences reader only reads "tarn.ini" from the local user folder, so it reads a copy
// in a folder that stands in for that folder.
bool Inspector::describePreferences(const std::string& path, JsonWriter& json) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    json.member("error", "no such file");
    return false;
  }
  const StandInUserFolder folder(path, "tarn.ini");
  if (!folder.ready()) {
    json.member("error", "the file could not be copied for reading");
    return false;
  }
  Preferences preferences;
  {
    const ScopedEnvironment local("XDG_CONFIG_HOME", folder.root());
    preferences.load();
  }
  json.member("language", preferences.language())
      .member("resolution", preferences.resolution)
      .member("width", preferences.width())
      .member("height", preferences.height())
      .member("fullscreen", preferences.fullscreen)
      .member("musicVolume", preferences.musicVolume)
      .member("effectsVolume", preferences.effectsVolume)
      .member("shadows", preferences.shadows)
      .member("filters", preferences.filters)
      .member("intervalImmediate", preferences.intervalImmediate)
      .member("antialiasing", preferences.antialiasing)
      .member("windowX", preferences.windowX)
      .member("windowY", preferences.windowY);
  return true;
}

// The progress reader only reads from the roaming user folder, so it reads a copy in a folder
// that stands in for that one; nothing is ever saved, so the file and its folder stay as they
// are. With a level list (the one given, else the game's as start-up read it, its expansion
// packs included) the awards are recomputed against it, as at start-up, for the stars and the
// statistics table.
bool Inspector::describeProgress(const std::string& path, JsonWriter& json) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    json.member("error", "no such file");
    return false;
  }
  const StandInUserFolder folder(path, PlayerProgress::FileName);
  if (!folder.ready()) {
    json.member("error", "the file could not be copied for reading");
    return false;
  }
  PlayerProgress progress;
  bool loaded = false;
  {
    const ScopedEnvironment roaming("XDG_DATA_HOME", folder.root());
    loaded = progress.load(PlayerProgress::FileName);
  }
  json.member("bytes", static_cast<int64_t>(std::filesystem::file_size(path, error)))
      .member("totalSeconds", progress.totalSeconds())
      .member("records", progress.recordCount());
  json.key("progress").beginArray();
  for (int32_t puzzleId = 0; puzzleId < progress.recordCount(); ++puzzleId) {
    describeProgressRecord(puzzleId, progress.record(puzzleId), json);
  }
  json.endArray();
  if (const LevelList* levels =
          levelList_ ? levelList_.get() : process_.content().levelList.get()) {
    progress.recomputeAwards(levels);
    json.member("totalStars", progress.totalStars());
    json.key("statistics").beginArray();
    for (const std::string& line : progress.statisticsLines(*levels)) {
      json.string(line);
    }
    json.endArray();
  }
  return loaded;
}
