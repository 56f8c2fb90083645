/*
 * Lists a single folder without descending into its subfolders, keeping names that match prefix
 * and suffix case-sensitively.
 */
#include "platform/DirectoryListing.h"

#include <system_error>

namespace platform {

std::vector<DirectoryEntry> listDirectory(const std::filesystem::path& folder,
                                          std::string_view prefix, std::string_view suffix) {
  std::vector<DirectoryEntry> entries;
  std::error_code error;
  std::filesystem::directory_iterator iterator(folder, error);
  if (error) {
    return entries;
  }
  for (const auto& entry : iterator) {
    std::string name = entry.path().filename().string();
    // The length test stops prefix and suffix from sharing characters: "aba" does not match prefix
    // "ab" with suffix "ba".
    if (name.size() < prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
      continue;
    }
    entries.push_back({std::move(name), entry.is_directory(error)});
  }
  return entries;
}

}  // namespace platform
