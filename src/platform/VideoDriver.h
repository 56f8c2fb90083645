#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// True for a video driver that draws where no player can see it (SDL's "offscreen", "dummy"
// and "evdev", in any case): a game on one runs on with nothing shown until it is killed.
bool videoDriverShowsNothing(std::string_view driver);

// Why the video driver the system chose cannot show the game, or nothing when it can. A driver
// that shows nothing is still taken when the developer asked for it by name: requested is the
// value of SDL_VIDEODRIVER (null when unset), one name or a comma-separated list of them.
std::optional<std::string> refusedVideoDriver(std::string_view driver, const char* requested);

}  // namespace platform
