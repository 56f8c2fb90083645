// Reading the puzzle file: the top-level sections in their fixed order and the start layout of
// the current game mode.
#include <string>
#include <string_view>

#include "assets/AssetSections.h"
#include "audio/SoundManager.h"
#include "core/FileHandle.h"
#include "core/Log.h"
#include "core/SectionCount.h"
#include "puzzle/Puzzle.h"

namespace {

// Reads the three numbers after a keyword's word before comparing the word, as "%s %f %f %f"
// does: a wrong keyword and a short line are the same failure.
bool readKeywordVector(TokenReader& reader, const std::optional<std::string_view>& word,
                       std::string_view keyword, Vector3& value) {
  float components[3];
  if (!word || !reader.readFloats(components) || *word != keyword) {
    return false;
  }
  value = {components[0], components[1], components[2]};
  return true;
}

// The puzzle's sections take no negative count: nothing when the keyword or the count is
// missing, the keyword differs or the count is negative.
std::optional<int32_t> readPuzzleSectionCount(TokenReader& reader, std::string_view keyword) {
  const std::optional<int32_t> count = readSectionCount(reader, keyword);
  if (!count || *count < 0) {
    return std::nullopt;
  }
  return count;
}

// The count after an optional section's keyword; nothing when it is missing or negative.
std::optional<int32_t> readCount(TokenReader& reader) {
  const std::optional<int32_t> count = reader.readInt();
  if (!count || *count < 0) {
    return std::nullopt;
  }
  return count;
}

const char* scrambleKeyword(GameMode mode) {
  switch (mode) {
    case GameMode::Time:
      return "SCRAMBLETIME";
    case GameMode::Move:
      return "SCRAMBLEMOVES";
    case GameMode::Inventor:
      break;
  }
  return "SCRAMBLE";
}

}  // namespace

bool Puzzle::load(std::string_view path, const PuzzleRules& rules, bool shaderEffects) {
  rules_ = rules;
  FileHandle file;
  if (!file.openRead(path, FileLocation::GameFolder, false)) {
    logError("Error opening file %.*s\n", static_cast<int>(path.size()), path.data());
    return false;
  }
  TokenReader reader(file);
  if (!readHeader(reader) || !readCamera(reader) || !readBoard(reader) || !readConditions(reader) ||
      !readActions(reader) || !readAssets(reader, shaderEffects)) {
    return false;
  }
  std::optional<std::string_view> word = reader.readWordView();
  if (!readOptionalSections(reader, word) || !readTiles(reader, word) || !readPlacement(reader)) {
    return false;
  }
  file.close();
  return wire(path, shaderEffects);
}

bool Puzzle::readHeader(TokenReader& reader) {
  const std::optional<std::string_view> magic = reader.readWordView();
  const std::optional<std::string_view> version = magic ? reader.readWordView() : std::nullopt;
  if (!version || *magic != "#tarn-puzzle" || *version != "v1.0") {
    logError("Expected file header #tarn-puzzle v1.0\n");
    return false;
  }
  reader.skipLine();
  return true;
}

bool Puzzle::readCamera(TokenReader& reader) {
  // Comment lines may stand between the header and CAMERA, and only there. The keyword is
  // read as a word, so the first non-comment word is CAMERA's keyword.
  std::optional<std::string_view> word = reader.readWordView();
  while (word && !word->empty() && (*word)[0] == '#') {
    reader.skipLine();
    word = reader.readWordView();
  }
  if (!readKeywordVector(reader, word, "CAMERA", eye_)) {
    logError("Error loading puzzle file.  Expected 'CAMERA'\n");
    return false;
  }
  if (!readKeywordVector(reader, reader.readWordView(), "LOOKAT", lookAt_)) {
    logError("Error loading puzzle file.  Expected 'LOOKAT'\n");
    return false;
  }

  // ZOOMAT and ZOOM are optional and their values are not used.
  word = reader.readWordView();
  if (word && *word == "ZOOMAT") {
    float unused[3];
    if (!reader.readFloats(unused)) {
      logError("Unexpected end of puzzle file while reading ZOOMAT\n");
      return false;
    }
    word = reader.readWordView();
  }
  if (word && *word == "ZOOM") {
    if (!reader.readFloat()) {
      logError("Unexpected end of puzzle file while reading ZOOM\n");
      return false;
    }
    word = reader.readWordView();
  }
  if (!word || *word != "CAMERAROTATE") {
    logError("Error loading puzzle file.  Expected 'CAMERAROTATE'\n");
    return false;
  }
  const std::optional<float> yaw = reader.readFloat();
  const std::optional<float> pitch = yaw ? reader.readFloat() : std::nullopt;
  if (!pitch) {
    logError("Unexpected end of puzzle file while reading CAMERAROTATE\n");
    return false;
  }
  yaw_ = *yaw;
  pitch_ = *pitch;
  startYaw_ = yaw_;
  startPitch_ = pitch_;

  const std::optional<std::string_view> keyword = reader.readWordView();
  const std::optional<std::string_view> background = keyword ? reader.readWordView() : std::nullopt;
  if (!background || *keyword != "BACKGROUND") {
    logError("Error loading puzzle file.  Expected 'BACKGROUND'\n");
    return false;
  }
  background_ = std::string(*background);
  return true;
}

bool Puzzle::readBoard(TokenReader& reader) {
  const std::optional<int32_t> count = readPuzzleSectionCount(reader, "BOARDCOUNT");
  if (!count) {
    logError("Error loading puzzle file.  Expected 'BOARDCOUNT'\n");
    return false;
  }
  reserveForSection(boardSpaces_, *count);
  for (int32_t index = 0; index < *count; ++index) {
    BoardSpace space;
    if (!space.read(reader)) {
      logError(
          "Error loading puzzle file.  Unexpected end of file while reading board "
          "configuration.\n");
      return false;
    }
    // Links below -1 would reach outside the board as surely as links past its end.
    for (int32_t neighbour : space.neighbours) {
      if (neighbour < -1 || neighbour >= *count) {
        logError("Error loading puzzle file.  Board neighbor ID out of bounds.\n");
        return false;
      }
    }
    boardSpaces_.push_back(space);
  }
  computeBasis(boardSpaces_);
  return true;
}

bool Puzzle::readConditions(TokenReader& reader) {
  const std::optional<int32_t> count = readPuzzleSectionCount(reader, "FINISHCONDITIONS");
  if (!count) {
    logError("Error loading puzzle file.  Expected 'FINISHCONDITIONS'\n");
    return false;
  }
  reserveForSection(conditions_, *count);
  for (int32_t index = 0; index < *count; ++index) {
    std::unique_ptr<FinishCondition> condition = readFinishCondition(reader);
    if (!condition) {
      logError("Error while loading FinishConditions\n");
      return false;
    }
    conditions_.push_back(std::move(condition));
  }
  return true;
}

bool Puzzle::readActions(TokenReader& reader) {
  const std::optional<int32_t> count = readPuzzleSectionCount(reader, "FINISHACTIONS");
  if (!count) {
    logError("Error loading puzzle file.  Expected 'FINISHACTIONS'\n");
    return false;
  }
  reserveForSection(actions_, *count);
  for (int32_t index = 0; index < *count; ++index) {
    std::unique_ptr<FinishAction> action = readFinishAction(reader);
    if (!action) {
      return false;
    }
    actions_.push_back(std::move(action));
  }
  return true;
}

bool Puzzle::readAssets(TokenReader& reader, bool shaderEffects) {
  return readAssetSections(reader, ModelBlockDialect::Puzzle, shaderEffects,
                           {models_, textures_, materials_});
}

// Each optional section is known by its keyword, the word read after the section before it.
bool Puzzle::readOptionalSections(TokenReader& reader, std::optional<std::string_view>& word) {
  if (word && *word == "ANIMATIONCOUNT") {
    const std::optional<int32_t> count = readCount(reader);
    if (!count) {
      logError("Error loading puzzle file while reading 'ANIMATIONCOUNT'\n");
      return false;
    }
    reserveForSection(animations_, *count);
    for (int32_t index = 0; index < *count; ++index) {
      const std::optional<std::string_view> keyword = reader.readWordView();
      animations_.emplace_back();
      if (!keyword || *keyword != "ANIMATION" || !animations_.back().load(reader)) {
        logError("Error loading puzzle file while reading ANIMATION\n");
        return false;
      }
    }
    word = reader.readWordView();
  }
  if (word && *word == "SOUNDCOUNT") {
    const std::optional<int32_t> count = readCount(reader);
    if (!count) {
      logError("Error loading puzzle file while reading 'SOUNDCOUNT'\n");
      return false;
    }
    // A puzzle loaded without a sound manager still reads past its blocks, unplayed.
    std::vector<SoundEntry> unplayed;
    const bool read =
        *count <= 0 ||
        (soundManager_ != nullptr ? soundManager_->readSoundBlocks(reader, *count)
                                  : SoundManager::readSoundEntries(reader, *count, unplayed));
    if (!read) {
      logError("Error loading sounds.\n");
      return false;
    }
    word = reader.readWordView();
  }
  if (word && *word == "OCCLUDERCOUNT") {
    const std::optional<int32_t> count = readCount(reader);
    if (!count) {
      logError("Error loading puzzle file while reading 'OCCLUDERCOUNT'\n");
      return false;
    }
    reserveForSection(occluders_, *count);
    for (int32_t index = 0; index < *count; ++index) {
      occluders_.emplace_back();
      if (!occluders_.back().readBlock(reader)) {
        logError("Error loading occluders.\n");
        return false;
      }
    }
    word = reader.readWordView();
  }
  return true;
}

bool Puzzle::readTiles(TokenReader& reader, const std::optional<std::string_view>& word) {
  const std::optional<int32_t> count =
      word && *word == "TILECOUNT" ? readCount(reader) : std::nullopt;
  if (!count) {
    logError("Error loading puzzle file.  Expected 'TILECOUNT'\n");
    return false;
  }
  reserveForSection(tiles_, *count);
  for (int32_t index = 0; index < *count; ++index) {
    tiles_.push_back(std::make_unique<Tile>());
    if (!tiles_.back()->load(reader, gadgetServices_)) {
      logError("Error loading puzzle file while reading gadgets, tile %d\n", index);
      return false;
    }
    // A gadget whose mesh the library lacks would be played invisible.
    for (const std::unique_ptr<Gadget>& gadget : tiles_.back()->gadgets()) {
      if (gadget != nullptr && gadget->missingLibraryMesh()) {
        logError(
            "Error loading puzzle file: tile %d needs mesh %s, which the asset library "
            "lacks\n",
            index, gadget->missingLibraryMesh()->c_str());
        return false;
      }
    }
  }
  return true;
}

// A puzzle may give a start layout per game mode after its tiles; the one for the rules' mode
// replaces the tiles' POSITION values. Everything after CHECKSUM is left unread.
bool Puzzle::readPlacement(TokenReader& reader) {
  const std::string_view keyword = scrambleKeyword(rules_.mode);
  std::optional<std::string_view> word = reader.readWordView();
  while (word && *word != keyword && *word != "CHECKSUM") {
    word = reader.readWordView();
  }
  if (word && *word == keyword) {
    for (const std::unique_ptr<Tile>& tile : tiles_) {
      const std::optional<int32_t> position = reader.readInt();
      if (!position) {
        logError("Unexpected end of file while reading scramble order\n");
        return false;
      }
      if (*position < -1 || *position >= static_cast<int32_t>(boardSpaces_.size())) {
        logError("Scramble position out of bounds\n");
        return false;
      }
      tile->setPosition(*position);
    }
  }
  // What follows the layout (other modes' layouts, a CHECKSUM whose numbers are not used) is
  // left unread.
  return true;
}
