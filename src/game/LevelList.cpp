#include "game/LevelList.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/FileHandle.h"
#include "core/Log.h"
#include "core/TokenReader.h"

namespace {

// The list is written on Windows too, where text reading turns each CR LF into one line feed;
// quoted texts read here get the same line ends.
std::string withLineFeeds(std::string text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t index = 0; index < text.size(); ++index) {
    // Only a CR directly before a line feed is dropped: "a\r\nb" becomes "a\nb", while a lone CR
    // or one at the very end stays.
    if (text[index] == '\r' && index + 1 < text.size() && text[index + 1] == '\n') {
      continue;
    }
    result.push_back(text[index]);
  }
  return result;
}

enum class EntryResult { Read, NumbersMissing, TextMissing };

EntryResult readEntry(TokenReader& reader, LevelInfo& level) {
  std::array<int32_t*, 8> numbers = {&level.puzzleId,    &level.starsRequired, &level.timeGold,
                                     &level.timeSilver,  &level.timeBronze,    &level.movesGold,
                                     &level.movesSilver, &level.movesBronze};
  for (int32_t* number : numbers) {
    auto value = reader.readInt();
    if (!value) {
      return EntryResult::NumbersMissing;
    }
    *number = *value;
  }
  std::array<std::optional<std::string>, 3> texts;
  for (auto& text : texts) {
    text = reader.readQuotedString();
    if (!text) {
      return EntryResult::TextMissing;
    }
  }
  level.puzzleFile = withLineFeeds(std::move(*texts[0]));
  level.displayName = withLineFeeds(std::move(*texts[1]));
  level.description = StringMultiLine(withLineFeeds(std::move(*texts[2])));
  return EntryResult::Read;
}

}  // namespace

bool LevelList::load(std::string_view pathText, int32_t minimumId, int32_t maximumId) {
  const std::string path(pathText);
  FileHandle file;
  if (!file.openRead(path, FileLocation::GameFolder, false)) {
    return false;
  }
  TokenReader reader(file);
  reader.skipByteOrderMark();

  const auto header = reader.readWord();
  const auto version = reader.readWord();
  if (!header || !version || *header != "#tarn-levels") {
    logError("Error: Expected header #tarn-levels v1.0 while reading %s.\n", path.c_str());
    return false;
  }
  if (*version != "v1.0") {
    logError("Warning: Unexpected language pack version.  Expected v1.0, found %s\n",
             version->c_str());
  }

  const auto count = reader.readInt();
  if (!count) {
    logError("Unexpected end of file while reading numLevels in %s\n", path.c_str());
    return false;
  }
  if (*count <= 0) {
    return false;
  }

  // The levels are read one by one rather than made all at once, so a count far beyond what
  // the file holds costs nothing before the file runs out.
  std::vector<LevelInfo> added;
  added.reserve(static_cast<std::size_t>(std::min(*count, 256)));
  bool whole = true;
  for (int32_t index = 0; index < *count; ++index) {
    LevelInfo level;
    const EntryResult result = readEntry(reader, level);
    if (result != EntryResult::Read) {
      if (result == EntryResult::NumbersMissing) {
        logError("Unexpected end of file while reading unlock/moves/time in %s\n", path.c_str());
      } else {
        logError("Unexpected end of file while reading text data in %s\n", path.c_str());
      }
      whole = false;
      break;
    }
    // An id out of range has no record of its own: moved into the range it would share
    // another level's, whose stars would then count twice.
    if (level.puzzleId < minimumId || level.puzzleId > maximumId) {
      logError(
          "ERROR: Puzzles in %s must have an index between %d and %d; level %d (%s) left out\n",
          path.c_str(), minimumId, maximumId, level.puzzleId, level.displayName.c_str());
      continue;
    }
    added.push_back(std::move(level));
  }
  levels_.insert(levels_.end(), std::make_move_iterator(added.begin()),
                 std::make_move_iterator(added.end()));
  return whole;
}

void LevelList::append(LevelList&& other) {
  levels_.insert(levels_.end(), std::make_move_iterator(other.levels_.begin()),
                 std::make_move_iterator(other.levels_.end()));
  other.levels_.clear();
}
