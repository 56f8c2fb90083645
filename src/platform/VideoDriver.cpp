/*
 * Matches a driver name, whatever its case, against three that draw unseen, and words a refusal
 * unless the requested list names that same driver.
 */
#include "platform/VideoDriver.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

bool sameName(std::string_view left, std::string_view right) {
  // The lengths are compared first because std::equal would otherwise read past a shorter right.
  return left.size() == right.size() &&
         std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) {
           // std::tolower is undefined for a negative char, hence the casts.
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

bool namedIn(std::string_view driver, std::string_view list) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    if (sameName(driver, list.substr(0, comma))) {
      return true;
    }
    // Given "x11,dummy", the list becomes "dummy", then empty. Without the npos test, npos + 1
    // wraps to 0 and an unmatched last name repeats forever.
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return false;
}

}  // namespace

bool videoDriverShowsNothing(std::string_view driver) {
  constexpr std::array<std::string_view, 3> Unseen = {"offscreen", "dummy", "evdev"};
  return std::any_of(Unseen.begin(), Unseen.end(),
                     [driver](std::string_view unseen) { return sameName(driver, unseen); });
}

std::optional<std::string> refusedVideoDriver(std::string_view driver, const char* requested) {
  // The null test must precede namedIn, as a string_view cannot be built from null.
  if (!videoDriverShowsNothing(driver) || (requested != nullptr && namedIn(driver, requested))) {
    return std::nullopt;
  }
  return "no display could be opened (is DISPLAY set to a running X server?), and the only "
         "video driver left, \"" +
         std::string(driver) +
         "\", shows nothing. Start the game from a desktop session, or set SDL_VIDEODRIVER=" +
         std::string(driver) + " to run it unseen on purpose.";
}

}  // namespace platform
