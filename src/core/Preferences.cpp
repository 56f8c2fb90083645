/*
 * Keeps the player's settings as a text file of key and value words. Loading walks the file key by
 * key and hands the reader to a helper that fits the value's type; saving prints the same keys, so
 * a key added to one side has to be added to the other. Keys may come in any order, and a setting
 * whose key is absent keeps the value the object already holds. The language goes through a check
 * before it is stored, because it later becomes part of a path.
 */
#include "core/Preferences.h"

#include "core/FileHandle.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/TokenReader.h"

namespace {

constexpr const char* PreferencesFile = "tarn.ini";

// A setting is false when its word begins with f or F, and true for any other word.
void readSwitch(TokenReader& reader, bool& field) {
  if (auto word = reader.readWord()) {
    // A word that was read holds at least one character, so front() is valid here.
    field = !(word->front() == 'f' || word->front() == 'F');
  }
}

// A value that is no number leaves the field alone and stays unread. With "Resolution abc" the
// loop in load() then takes "abc" as the next key, reports it and stops.
void readInteger(TokenReader& reader, int32_t& field) {
  if (auto value = reader.readInt()) {
    field = *value;
  }
}

void readVolume(TokenReader& reader, float& field) {
  if (auto value = reader.readFloat()) {
    field = *value;
  }
}

const char* switchWord(bool value) {
  return value ? "true" : "false";
}

}  // namespace

void Preferences::load() {
  FileHandle file;
  if (!file.openRead(PreferencesFile, FileLocation::LocalUserData, false)) {
    return;
  }
  TokenReader reader(file);
  while (auto key = reader.readWord()) {
    if (*key == "VolumeMusic") {
      readVolume(reader, musicVolume);
    } else if (*key == "VolumeEffects") {
      readVolume(reader, effectsVolume);
    } else if (*key == "EnableShadows") {
      readSwitch(reader, shadows);
    } else if (*key == "EnableFilters") {
      readSwitch(reader, filters);
    } else if (*key == "Fullscreen") {
      readSwitch(reader, fullscreen);
    } else if (*key == "IntervalImmediate") {
      readSwitch(reader, intervalImmediate);
    } else if (*key == "Resolution") {
      readInteger(reader, resolution);
      // Held to the three known sizes whatever the file says: -1 becomes 0 and 7 becomes 2.
      if (resolution < 0) {
        resolution = 0;
      } else if (resolution >= 3) {
        resolution = 2;
      }
    } else if (*key == "WindowPosX") {
      readInteger(reader, windowX);
    } else if (*key == "WindowPosY") {
      readInteger(reader, windowY);
    } else if (*key == "Antialiasing") {
      readInteger(reader, antialiasing);
    } else if (*key == "Language") {
      // A key with no word after it is passed over silently; only a word that setLanguage refuses
      // is logged, and language_ is then still the old name.
      if (auto word = reader.readWord(); word && !setLanguage(*word)) {
        logError(
            "Warning: Language '%s' in preferences file %s is not a language name; "
            "keeping %s.\n",
            word->c_str(), PreferencesFile, language_.c_str());
      }
    } else {
      logError("Unexpected parameter '%s' in preferences file %s.\n", key->c_str(),
               PreferencesFile);
      logError("Delete this file to reset the default parameters.\n");
      break;
    }
  }
  file.close();
}

bool Preferences::save() const {
  FileHandle file;
  if (!file.openWrite(PreferencesFile, FileLocation::LocalUserData, false)) {
    logError("Error opening preferences file %s for writing.\n", PreferencesFile);
    return false;
  }
  file.print("VolumeMusic %f\n", static_cast<double>(musicVolume));
  file.print("VolumeEffects %f\n", static_cast<double>(effectsVolume));
  // The words "true" and "false" differ in their first letter, which is all readSwitch looks at.
  file.print("EnableShadows %s\n", switchWord(shadows));
  file.print("EnableFilters %s\n", switchWord(filters));
  file.print("Fullscreen %s\n", switchWord(fullscreen));
  file.print("IntervalImmediate %s\n", switchWord(intervalImmediate));
  file.print("Resolution %d\n", resolution);
  file.print("WindowPosX %d\n", windowX);
  file.print("WindowPosY %d\n", windowY);
  file.print("Antialiasing %d\n", antialiasing);
  file.print("Language %s\n", language_.c_str());
  file.close();
  return true;
}

// Must stay in step with height(). The field is public and can be set without the clamp in load(),
// so any value other than 0 and 2 gives 800 x 600.
int32_t Preferences::width() const {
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
  switch (resolution) {
    case 0:
      return 480;
    case 2:
      return 768;
    default:
      return 600;
  }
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
