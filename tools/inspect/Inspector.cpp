// Telling the kinds of file apart, and the frame every inspection shares: the file's name and
// kind, what the reader made of it, and the log lines written while it read.
#include "inspect/Inspector.h"

#include <filesystem>

#include "common/CommandLine.h"
#include "common/ToolProcess.h"
#include "core/FileHandle.h"
#include "core/Text.h"
#include "core/TokenReader.h"
#include "game/PlayerProgress.h"

namespace {

// The kind of a ".txt" file from its first two words: the level list's header, the asset
// library's first section, or a count followed by a glyph rectangle (a font's character map)
// or by a string key (a string library).
FileKind sniffTextKind(const std::string& path) {
  FileHandle file;
  if (!file.openRead(path, FileLocation::GameFolder, false)) {
    return FileKind::Unknown;
  }
  TokenReader reader(file);
  // A byte order mark left in place would stand in front of the first word and spoil the
  // comparisons below.
  reader.skipByteOrderMark();
  const std::optional<std::string> first = reader.readWord();
  if (!first) {
    return FileKind::Unknown;
  }
  if (*first == "#tarn-levels") {
    return FileKind::LevelList;
  }
  if (*first == "MODELCOUNT") {
    return FileKind::AssetLibrary;
  }
  // Both remaining kinds start with a count, so a first word that is not a number rules them out.
  if (!parseInteger(*first)) {
    return FileKind::Unknown;
  }
  const std::optional<std::string> second = reader.readWord();
  if (!second) {
    return FileKind::Unknown;
  }
  // After the count, a number means a glyph rectangle and other text means a string key: "95 12"
  // is a font map, "95 TITLE" a string library.
  return parseInteger(*second) ? FileKind::FontMap : FileKind::StringLibrary;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new kind has no name here. Unknown
// leaves the switch and shares the final return.
const char* fileKindName(FileKind kind) {
  switch (kind) {
    case FileKind::Puzzle:
      return "puzzle";
    case FileKind::AssetLibrary:
      return "assetLibrary";
    case FileKind::Mesh:
      return "mesh";
    case FileKind::Texture:
      return "texture";
    case FileKind::FontMap:
      return "fontMap";
    case FileKind::StringLibrary:
      return "stringLibrary";
    case FileKind::LevelList:
      return "levelList";
    case FileKind::PlayerProgress:
      return "playerProgress";
    case FileKind::Preferences:
      return "preferences";
    case FileKind::Wave:
      return "wav";
    case FileKind::Ogg:
      return "ogg";
    case FileKind::Unknown:
      break;
  }
  return "unknown";
}

// Fixed names are tested before extensions, because several of them end in ".txt" and would
// otherwise be judged by their contents. Only the extension is lowered, so "A.TGA" is a texture
// while the fixed names must match in exact case.
FileKind detectFileKind(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string name = file.filename().string();
  std::string extension = file.extension().string();
  for (char& character : extension) {
    character = lowerAscii(character);
  }
  // The progress file's name with the damaged suffix added counts as the same kind, so such a copy
  // can be inspected too.
  if (name == PlayerProgress::FileName ||
      name == std::string(PlayerProgress::FileName) + PlayerProgress::DamagedSuffix) {
    return FileKind::PlayerProgress;
  }
  if (name == "assetLibrary.txt") {
    return FileKind::AssetLibrary;
  }
  if (name == "stringLibrary.txt") {
    return FileKind::StringLibrary;
  }
  if (name == "levelInfo.txt" || (name.starts_with("expansionPack") && extension == ".txt")) {
    return FileKind::LevelList;
  }
  if (extension == ".puzzle") {
    return FileKind::Puzzle;
  }
  if (extension == ".strip" || extension == ".obj") {
    return FileKind::Mesh;
  }
  if (extension == ".tga" || extension == ".dds") {
    return FileKind::Texture;
  }
  if (extension == ".wav") {
    return FileKind::Wave;
  }
  if (extension == ".ogg") {
    return FileKind::Ogg;
  }
  if (extension == ".ini") {
    return FileKind::Preferences;
  }
  // The only branch that opens the file. The others go by the path alone, so a missing ".tga" is
  // still called a texture and fails later, when it is read.
  if (extension == ".txt") {
    return sniffTextKind(path);
  }
  return FileKind::Unknown;
}

InspectionResult Inspector::inspect(const std::string& path) {
  return inspectAs(path, detectFileKind(path));
}

// Opens the JSON object, lets the kind's describe method add its members, and leaves the log, the
// verdict and the closing to finish. The describe methods therefore must not close the object
// themselves.
InspectionResult Inspector::inspectAs(const std::string& path, FileKind kind) {
  // Lines of an earlier step belong to it, not to this file.
  process_.takeLog();
  // Held lines are printed ahead of the log, so leftovers would show up as this file's own and
  // could fail it.
  heldLines_.clear();
  JsonWriter json;
  json.beginObject().member("file", path).member("kind", fileKindName(kind));
  std::vector<std::string> expected;
  bool loaded = false;
  switch (kind) {
    case FileKind::Puzzle:
      // The one line a puzzle may log and still pass. finish compares whole strings, so the path,
      // the full stop and the newline must match what was logged exactly.
      expected.push_back("Loading puzzle " + path + ".\n");
      loaded = describePuzzle(path, json);
      break;
    case FileKind::AssetLibrary:
      loaded = describeAssetLibrary(path, json);
      break;
    case FileKind::Mesh:
      loaded = describeMesh(path, json);
      break;
    case FileKind::Texture:
      loaded = describeTexture(path, json);
      break;
    case FileKind::FontMap:
      loaded = describeFontMap(path, json);
      break;
    case FileKind::StringLibrary:
      loaded = describeStringLibrary(path, json);
      break;
    case FileKind::LevelList:
      loaded = describeLevelList(path, json);
      break;
    case FileKind::Preferences:
      loaded = describePreferences(path, json);
      break;
    case FileKind::Wave:
      loaded = describeWave(path, json);
      break;
    case FileKind::Ogg:
      loaded = describeOgg(path, json);
      break;
    case FileKind::PlayerProgress:
      loaded = describeProgress(path, json);
      break;
    case FileKind::Unknown:
      // loaded stays false, so an unknown file still gets a complete object but does not pass.
      json.member("error", "not a kind of file the game reads");
      break;
  }
  return finish(json, loaded, expected);
}

// Writes the collected lines, then "loaded" and "passed" as separate members, so a file that was
// read but drew a warning can be told from one that could not be read.
InspectionResult Inspector::finish(JsonWriter& json, bool loaded,
                                   const std::vector<std::string>& expected) {
  bool clean = true;
  // The held lines were taken from the log earlier, so putting them first keeps the order in which
  // they were written.
  std::vector<std::string> lines = std::move(heldLines_);
  heldLines_.clear();
  for (std::string& line : process_.takeLog()) {
    lines.push_back(std::move(line));
  }
  json.key("log").beginArray();
  for (const std::string& line : lines) {
    json.string(line);
    // With nothing expected this stays false, so a single line is enough to fail the file. For a
    // puzzle, its loading line is known, but a warning after it is not, so clean becomes false and
    // the file fails although it loaded.
    bool known = false;
    for (const std::string& allowed : expected) {
      known = known || line == allowed;
    }
    clean = clean && known;
  }
  json.endArray();
  json.member("loaded", loaded);
  const bool passed = loaded && clean;
  json.member("passed", passed);
  json.endObject();
  return {json.text(), passed};
}
