#include "assets/StringLibrary.h"

#include <algorithm>

#include "core/FileHandle.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/TokenReader.h"

namespace {

// Entries are added as they are read; a count larger than the file's entries fails at the first
// missing one instead of allocating for entries that are not there.
constexpr int32_t MaxReserved = 4096;

}  // namespace

std::string stringLibraryPath(std::string_view language) {
  return replacePlaceholder("data/loc/%s/stringLibrary.txt", language);
}

bool StringLibrary::load(std::string_view path) {
  const std::string fileName(path);
  FileHandle file;
  if (!file.openRead(path, FileLocation::GameFolder, false)) {
    logError("Error opening string library file %s.  File not found.\n", fileName.c_str());
    return false;
  }
  TokenReader reader(file);
  reader.skipByteOrderMark();
  auto count = reader.readInt();
  if (!count) {
    logError("Unexpected end of file while reading numStrings in %s\n", fileName.c_str());
    return false;
  }
  strings_.reserve(static_cast<std::size_t>(std::clamp(*count, 0, MaxReserved)));
  for (int32_t index = 0; index < *count; ++index) {
    auto key = reader.readWord();
    if (!key) {
      logError("Unexpected end of file while loading StringLibrary\n");
      return false;
    }
    auto text = reader.readQuotedString();
    if (!text) {
      logError("Unexpected end of file while reading string in %s\n", fileName.c_str());
      return false;
    }
    // A string that ran off the end is kept as far as it goes, but the file is reported.
    if (reader.endsInsideQuotes()) {
      logError("Warning: Unexpected end of file inside the string %s in %s\n", key->c_str(),
               fileName.c_str());
    }
    StringMultiLine entry(*text);
    entry.setName(*key);
    strings_.push_back(std::move(entry));
  }
  return true;
}

const StringMultiLine* StringLibrary::find(std::string_view key) const {
  for (const StringMultiLine& entry : strings_) {
    if (entry.isNamed(key)) {
      return &entry;
    }
  }
  logError("Warning: Couldn't find string %s in string library\n", std::string(key).c_str());
  return nullptr;
}

std::u16string StringLibrary::getText(std::string_view key, std::u16string_view defaultText) const {
  const auto found =
      std::find_if(strings_.rbegin(), strings_.rend(),
                   [key](const StringMultiLine& entry) { return entry.isNamed(key); });
  if (found == strings_.rend()) {
    return std::u16string(defaultText);
  }
  std::string text = found->joined();
  if (text.size() > MaxTextBytes) {
    text.resize(MaxTextBytes);
  }
  return utf8ToWide(text, MaxTextBytes);
}
