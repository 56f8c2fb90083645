#include "core/Preferences.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

#include "core/FileHandle.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/TokenReader.h"

namespace {

constexpr const char* PreferencesFile = "tarn.ini";
constexpr const char* DefaultLanguage = "english";

// A setting is false when its word begins with f or F, and true for any other word.
bool readSwitch(const std::string& word, bool& field) {
  field = !(word.front() == 'f' || word.front() == 'F');
  return true;
}

// The whole word must be the number: "1e9" is no integer, and reading its "1" would leave
// "e9" to be taken for the next setting.
bool readInteger(const std::string& word, int32_t& field) {
  std::size_t taken = 0;
  int32_t value = 0;
  if (!scanInteger(word, taken, value) || taken != word.size()) {
    return false;
  }
  field = value;
  return true;
}

// 0 for no remembered size, or a size a window can be made at.
bool readWindowSize(const std::string& word, int32_t& field) {
  int32_t value = 0;
  if (!readInteger(word, value) || (value != 0 && (value < Preferences::MinimumWindowSize ||
                                                   value > Preferences::LargestWindowSize))) {
    return false;
  }
  field = value;
  return true;
}

bool readVolume(const std::string& word, float& field) {
  std::size_t taken = 0;
  float value = 0.0f;
  if (!scanFloat(word, taken, value) || taken != word.size()) {
    return false;
  }
  field = value;
  return true;
}

const char* switchWord(bool value) {
  return value ? "true" : "false";
}

}  // namespace

bool Preferences::readSetting(const std::string& key, const std::string& value) {
  if (key == "VolumeMusic") {
    return readVolume(value, musicVolume);
  }
  if (key == "VolumeEffects") {
    return readVolume(value, effectsVolume);
  }
  if (key == "EnableShadows") {
    return readSwitch(value, shadows);
  }
  if (key == "EnableFilters") {
    return readSwitch(value, filters);
  }
  if (key == "Fullscreen") {
    return readSwitch(value, fullscreen);
  }
  if (key == "IntervalImmediate") {
    return readSwitch(value, intervalImmediate);
  }
  if (key == "Resolution") {
    if (!readInteger(value, resolution)) {
      return false;
    }
    resolution = std::clamp(resolution, 0, 2);
    return true;
  }
  if (key == "WindowPosX") {
    return readInteger(value, windowX);
  }
  if (key == "WindowPosY") {
    return readInteger(value, windowY);
  }
  if (key == "WindowWidth") {
    return readWindowSize(value, windowWidth);
  }
  if (key == "WindowHeight") {
    return readWindowSize(value, windowHeight);
  }
  if (key == "Antialiasing") {
    return readInteger(value, antialiasing);
  }
  if (InputBindings::isSetting(key)) {
    return bindings.readSetting(key, value);
  }
  if (!setLanguage(value)) {
    logError("Warning: Language '%s' in preferences file %s is not a language name; keeping %s.\n",
             value.c_str(), PreferencesFile, language_.c_str());
  }
  return true;
}

void Preferences::load() {
  FileHandle file;
  if (!file.openRead(PreferencesFile, FileLocation::LocalUserData, false)) {
    return;
  }
  TokenReader reader(file);
  // Settings may share a line. A line the game cannot read is skipped and the reading goes on,
  // so one bad value costs only its line; a line of a setting it does not know is kept for the
  // next save, which would otherwise drop it.
  while (auto key = reader.readWord()) {
    if (!isKnownSetting(*key)) {
      logError("Warning: Unknown setting '%s' in preferences file %s is kept as it is.\n",
               key->c_str(), PreferencesFile);
      unknownLines_.push_back(*key + reader.readRestOfLine());
      continue;
    }
    const std::optional<std::string> value = reader.readWordInLine();
    if (!value) {
      logError("Warning: No value for %s in preferences file %s.\n", key->c_str(), PreferencesFile);
      continue;
    }
    if (!readSetting(*key, *value)) {
      logError("Warning: Bad value '%s' for %s in preferences file %s; line skipped.\n",
               value->c_str(), key->c_str(), PreferencesFile);
      reader.skipLine();
    }
  }
  file.close();
}

void Preferences::keepInstalledLanguage(const std::filesystem::path& languagesFolder) {
  std::error_code error;
  if (language_ == DefaultLanguage ||
      std::filesystem::is_directory(languagesFolder / language_, error)) {
    return;
  }
  logError("Warning: Language '%s' is not installed in %s; using %s.\n", language_.c_str(),
           languagesFolder.c_str(), DefaultLanguage);
  language_ = DefaultLanguage;
}

bool Preferences::save() const {
  FileHandle file;
  if (!file.openWrite(PreferencesFile, FileLocation::LocalUserData, false)) {
    logError("Error opening preferences file %s for writing.\n", PreferencesFile);
    return false;
  }
  file.print("VolumeMusic %f\n", static_cast<double>(musicVolume));
  file.print("VolumeEffects %f\n", static_cast<double>(effectsVolume));
  file.print("EnableShadows %s\n", switchWord(shadows));
  file.print("EnableFilters %s\n", switchWord(filters));
  file.print("Fullscreen %s\n", switchWord(fullscreen));
  file.print("IntervalImmediate %s\n", switchWord(intervalImmediate));
  file.print("Resolution %d\n", resolution);
  file.print("WindowPosX %d\n", windowX);
  file.print("WindowPosY %d\n", windowY);
  file.print("Antialiasing %d\n", antialiasing);
  file.print("Language %s\n", language_.c_str());
  // Keys newer than the last build come after all of its own: its reader stops at the first key
  // it does not know, so it still reads every setting it has.
  file.print("WindowWidth %d\n", windowWidth);
  file.print("WindowHeight %d\n", windowHeight);
  file.print("%s", bindings.settingLines().c_str());
  for (const std::string& line : unknownLines_) {
    file.print("%s\n", line.c_str());
  }
  file.close();
  return true;
}

bool Preferences::hasWindowSize() const {
  return windowWidth > 0 && windowHeight > 0;
}

int32_t Preferences::width() const {
  if (hasWindowSize()) {
    return windowWidth;
  }
  switch (resolution) {
    case 0:
      return 640;
    case 2:
      return 1024;
    default:
      return 800;
  }
}

int32_t Preferences::height() const {
  if (hasWindowSize()) {
    return windowHeight;
  }
  switch (resolution) {
    case 0:
      return 480;
    case 2:
      return 768;
    default:
      return 600;
  }
}

bool Preferences::isKnownSetting(std::string_view key) {
  constexpr std::array<std::string_view, 13> Keys = {
      "VolumeMusic",       "VolumeEffects", "EnableShadows", "EnableFilters", "Fullscreen",
      "IntervalImmediate", "Resolution",    "WindowPosX",    "WindowPosY",    "WindowWidth",
      "WindowHeight",      "Antialiasing",  "Language"};
  return std::find(Keys.begin(), Keys.end(), key) != Keys.end() || InputBindings::isSetting(key);
}

// The set of refused characters is built with its length of 3 spelled out; made from the literal
// alone, the view would end at the NUL and that byte would no longer be refused.
bool Preferences::setLanguage(std::string_view language) {
  // The language names a folder under data/loc/, so it may not climb out of it; a NUL byte
  // would end the path early when it is opened ("..\0" opens as "..") and never saves back.
  if (language.empty() || language.size() > MaxLanguageCharacters ||
      language.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
      language == "." || language == "..") {
    return false;
  }
  language_ = std::string(language);
  return true;
}

std::string Preferences::localPath(std::string_view pattern) const {
  return replacePlaceholder(pattern, language_);
}
