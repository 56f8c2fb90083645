#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/JsonWriter.h"
#include "game/LevelList.h"

class ToolProcess;

// The kinds of file the game reads, as the inspector tells them apart: by name, by extension
// and, for the text files that share ".txt", by their first words.
enum class FileKind {
  Puzzle,
  AssetLibrary,
  Mesh,
  Texture,
  FontMap,
  StringLibrary,
  LevelList,
  PlayerProgress,
  Preferences,
  Wave,
  Ogg,
  Unknown,
};

// The kind's name in the inspector's output.
const char* fileKindName(FileKind kind);
// The kind of the file at the game path; Unknown for one the game never reads.
FileKind detectFileKind(const std::string& path);

// What the inspector made of one file: the JSON object it prints and whether the file is fine
// (it loaded, and nothing was logged while it did).
struct InspectionResult {
  std::string json;
  bool passed = false;
};

// Loads files with the game's own readers and describes what the game made of them. Each
// inspection collects the log lines written meanwhile; any of them fails the file.
class Inspector {
 public:
  explicit Inspector(ToolProcess& process) : process_(process) {}

  // Reads the level list that progress files are shown against (their stars and statistics
  // table), as start-up reads the game's own; false when it cannot be read, after its lines on
  // the log.
  bool loadLevelList(const std::string& path);

  // Inspects the file at the game path as the kind it is.
  InspectionResult inspect(const std::string& path);
  // Inspects the file as the given kind.
  InspectionResult inspectAs(const std::string& path, FileKind kind);
  // Loads the fixed sounds and music the game loads at start-up from "data/sounds/".
  InspectionResult inspectFixedSounds();

 private:
  // Each fills in the kind's members and returns whether the game's reader succeeded.
  bool describePuzzle(const std::string& path, JsonWriter& json);
  bool describeInventorPuzzle(const std::string& path, JsonWriter& json);
  bool describeAssetLibrary(const std::string& path, JsonWriter& json);
  bool describeMesh(const std::string& path, JsonWriter& json);
  bool describeTexture(const std::string& path, JsonWriter& json);
  bool describeFontMap(const std::string& path, JsonWriter& json);
  bool describeStringLibrary(const std::string& path, JsonWriter& json);
  bool describeLevelList(const std::string& path, JsonWriter& json);
  bool describePreferences(const std::string& path, JsonWriter& json);
  bool describeProgress(const std::string& path, JsonWriter& json);
  bool describeWave(const std::string& path, JsonWriter& json);
  bool describeOgg(const std::string& path, JsonWriter& json);

  // Closes the object with the log lines; passed when loaded and no line other than the
  // expected ones was written.
  InspectionResult finish(JsonWriter& json, bool loaded, const std::vector<std::string>& expected);

  ToolProcess& process_;
  // The level list progress files are shown against instead of the game's; none unless one
  // was given.
  std::unique_ptr<LevelList> levelList_;
  // Lines an inspection already took from the log, shown before the ones still on it.
  std::vector<std::string> heldLines_;
};

// Reads a texture's image file the way the game does when it makes the GL texture, without
// GL: DDS through the DDS reader, TGA through the TGA reader, with the game's messages. The
// image's description goes into the open JSON object when one is given. False when the game
// could not make the texture.
bool readTextureImage(const std::string& path, JsonWriter* json);
