#include "platform/UserFolders.h"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// XDG asks that relative paths in its variables be ignored, like unset ones.
std::optional<std::filesystem::path> absoluteFromVariable(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') {
    return std::nullopt;
  }
  return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> userFolderRoot(UserFolder folder) {
  const bool local = folder == UserFolder::Local;
  if (auto root = absoluteFromVariable(local ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME")) {
    return root;
  }
  auto home = absoluteFromVariable("HOME");
  if (!home) {
    return std::nullopt;
  }
  return local ? *home / ".config" : *home / ".local" / "share";
}

}  // namespace platform
