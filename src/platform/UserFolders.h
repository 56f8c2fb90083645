#pragma once

#include <filesystem>
#include <optional>

// The per-user folders the game writes into, following the XDG base directory and user
// directory rules.
namespace platform {

enum class UserFolder {
  Local,     // settings and the log: $XDG_CONFIG_HOME, else ~/.config
  Roaming,   // the player's progress: $XDG_DATA_HOME, else ~/.local/share
  Pictures,  // screenshots: $XDG_PICTURES_DIR, else ~/Pictures
};

// The root of the given per-user folder, or nothing when neither the XDG variable nor HOME
// names an absolute folder. A variable that is set but empty counts as unset.
std::optional<std::filesystem::path> userFolderRoot(UserFolder folder);

}  // namespace platform
