#include "platform/VideoDriver.h"

#include <gtest/gtest.h>

namespace {

// The driver SDL chose and what SDL_VIDEODRIVER asked for, against whether the game refuses it.
TEST(VideoDriverTest, ADriverThatShowsNothingIsRefusedUnlessItWasAskedFor) {
  struct Case {
    const char* driver;
    const char* requested;
    bool refused;
  };
  const Case cases[] = {
      {"x11", nullptr, false},
      {"wayland", nullptr, false},
      {"KMSDRM", nullptr, false},
      {"offscreen", nullptr, true},
      {"dummy", nullptr, true},
      {"evdev", nullptr, true},
      {"offscreen", "x11", true},
      {"offscreen", "", true},
      {"offscreen", "offscreen", false},
      {"dummy", "DUMMY", false},
      {"offscreen", "x11,offscreen", false},
      {"offscreen", "offscreenx", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.driver) + " / " + (test.requested ? test.requested : "unset"));
    const auto refusal = platform::refusedVideoDriver(test.driver, test.requested);
    EXPECT_EQ(refusal.has_value(), test.refused);
    if (refusal) {
      EXPECT_NE(refusal->find(test.driver), std::string::npos) << *refusal;
      EXPECT_NE(refusal->find("DISPLAY"), std::string::npos) << *refusal;
    }
  }
}

}  // namespace
