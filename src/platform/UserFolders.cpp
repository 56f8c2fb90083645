/*
 * Picks a per-user folder from its XDG variable, falling back to a fixed subfolder of HOME; only
 * the path is built, nothing is created or checked on disk.
 */
#include "platform/UserFolders.h"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// XDG asks that relative paths in its variables be ignored, like unset ones.
std::optional<std::filesystem::path> absoluteFromVariable(const char* variable) {
  const char* value = std::getenv(variable);
  // The null test must come first; an empty value then fails the slash test, its first character
  // being the terminator.
  if (value == nullptr || value[0] != '/') {
    return std::nullopt;
  }
  return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> userFolderRoot(UserFolder folder) {
  const char* variable = "XDG_CONFIG_HOME";
  std::filesystem::path underHome = ".config";
  if (folder == UserFolder::Roaming) {
    variable = "XDG_DATA_HOME";
    underHome = std::filesystem::path(".local") / "share";
  } else if (folder == UserFolder::Pictures) {
    variable = "XDG_PICTURES_DIR";
    underHome = "Pictures";
  }
  if (auto root = absoluteFromVariable(variable)) {
    return root;
  }
  auto home = absoluteFromVariable("HOME");
  if (!home) {
    return std::nullopt;
  }
  return *home / underHome;
}

}  // namespace platform
