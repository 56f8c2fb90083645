#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

// Xlib comes last: its macros and type names (None, Time, Window) would clash with ours.
#include <X11/Xutil.h>

#include "GameProcess.h"

namespace {

using namespace std::chrono_literals;

// One colour as the window shows it, 0 to 255 a channel.
struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

// The game clears every frame to black before it draws.
constexpr Rgb ClearColour{0, 0, 0};
// What the test paints into the window, a colour the game does not draw with, so that a window
// the game has not drawn into yet is told from one it has.
constexpr Rgb TestPaint{255, 0, 255};

// What the window shows, row by row from the top left.
struct WindowImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  bool allOf(Rgb colour) const {
    return std::all_of(pixels.begin(), pixels.end(),
                       [colour](Rgb pixel) { return pixel == colour; });
  }
  bool anyOf(Rgb colour) const {
    return std::any_of(pixels.begin(), pixels.end(),
                       [colour](Rgb pixel) { return pixel == colour; });
  }
  Rgb at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  // How many pixels show each colour, for a failure message.
  std::string describe() const {
    std::map<std::tuple<int, int, int>, int> counts;
    for (const Rgb& pixel : pixels) {
      ++counts[{pixel.red, pixel.green, pixel.blue}];
    }
    std::ostringstream text;
    for (const auto& [colour, count] : counts) {
      text << count << " pixels of (" << std::get<0>(colour) << ", " << std::get<1>(colour) << ", "
           << std::get<2>(colour) << ") ";
    }
    return text.str();
  }
};

// Starts the real program in the fixture game folder the build makes (where it finds data/),
// on one of its puzzles, with the test's own user folders, and looks at what its window shows.
class ProgramTest : public GameProcessTest {
 protected:
  void startOnPuzzle(const char* puzzle) {
    GameProcessTest::start(TARN_FIXTURE_GAME, {{"TARN_PUZZLE", puzzle}});
  }

  // What the window shows now; nothing when its image cannot be taken.
  std::optional<WindowImage> capture(Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) == 0) {
      return std::nullopt;
    }
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
      return std::nullopt;
    }
    WindowImage result;
    result.width = attributes.width;
    result.height = attributes.height;
    result.pixels.reserve(static_cast<std::size_t>(result.width * result.height));
    std::map<unsigned long, Rgb> colours;
    for (int y = 0; y < result.height; ++y) {
      for (int x = 0; x < result.width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        auto known = colours.find(pixel);
        if (known == colours.end()) {
          XColor colour{};
          colour.pixel = pixel;
          XQueryColor(display_, attributes.colormap, &colour);
          known = colours.emplace(pixel, Rgb{colour.red >> 8, colour.green >> 8, colour.blue >> 8})
                      .first;
        }
        result.pixels.push_back(known->second);
      }
    }
    XDestroyImage(image);
    return result;
  }

  // Takes the window's image until the check accepts it or the time is up; the last image
  // taken, accepted or not (nothing when none could be taken).
  std::optional<WindowImage> waitForImage(Window window,
                                          const std::function<bool(const WindowImage&)>& accepts,
                                          std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::optional<WindowImage> image;
    do {
      image = capture(window);
      if (image && accepts(*image)) {
        break;
      }
      std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return image;
  }

  // The pixel value of the colour in the visual. The program's window may have a colour map
  // of its own that takes no new colours, so the value is made from the visual's channel masks.
  static unsigned long pixelOf(const Visual& visual, Rgb colour) {
    const auto channel = [](unsigned long mask, int value) {
      const int shift = std::countr_zero(mask);
      const unsigned long top = mask >> shift;
      return ((top * static_cast<unsigned long>(value) + 127) / 255) << shift;
    };
    return channel(visual.red_mask, colour.red) | channel(visual.green_mask, colour.green) |
           channel(visual.blue_mask, colour.blue);
  }

  // Fills the window with the colour, as another program drawing into it would.
  void paint(Window window, Rgb colour) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) == 0) {
      return;
    }
    GC context = XCreateGC(display_, window, 0, nullptr);
    XSetForeground(display_, context, pixelOf(*attributes.visual, colour));
    XFillRectangle(display_, window, context, 0, 0, static_cast<unsigned>(attributes.width),
                   static_cast<unsigned>(attributes.height));
    XFreeGC(display_, context);
    XSync(display_, False);
  }

  // Makes the window one the program has not drawn into yet: the program is held still while
  // the test paints, and the paint is repeated until it shows, since what the program sent
  // before it stopped may still be drawn over it.
  void paintWhileHeld(Window window, Rgb colour) {
    ASSERT_EQ(kill(child_, SIGSTOP), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child_, &status, WUNTRACED), child_);
    ASSERT_TRUE(WIFSTOPPED(status));
    const auto painted = waitForImage(
        window,
        [&](const WindowImage& image) {
          if (image.allOf(colour)) {
            return true;
          }
          paint(window, colour);
          return false;
        },
        30s);
    EXPECT_TRUE(painted && painted->allOf(colour)) << (painted ? painted->describe() : "");
    ASSERT_EQ(kill(child_, SIGCONT), 0);
  }
};

// How far apart two colours are, the largest difference of a channel.
int distance(Rgb a, Rgb b) {
  return std::max(
      {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

TEST_F(ProgramTest, ShowsThePuzzleOverItsBackgroundInAWindowThatClosesWithItsCloseButton) {
  startOnPuzzle("data/puzzles/gear-bench.puzzle");
  const auto window = waitForWindow("Tarn Vee");
  ASSERT_TRUE(window.has_value()) << "no window titled Tarn Vee appeared";

  XWindowAttributes attributes;
  ASSERT_NE(XGetWindowAttributes(display_, *window, &attributes), 0);
  EXPECT_EQ(attributes.width, 640);
  EXPECT_EQ(attributes.height, 480);

  ASSERT_NO_FATAL_FAILURE(paintWhileHeld(*window, TestPaint));
  // The camera looks straight at the board, mirrored in x: the brass gear on space 0 shows
  // right of the middle, just above it, and the top left corner shows only the wall behind the
  // board. Once the game has come up out of black the two are told apart.
  const auto tilePixel = [](const WindowImage& image) { return image.at(413, 195); };
  const auto wallPixel = [](const WindowImage& image) { return image.at(8, 8); };
  const auto drawn = [&](const WindowImage& image) {
    return !image.anyOf(TestPaint) && tilePixel(image) != ClearColour &&
           wallPixel(image) != ClearColour && distance(tilePixel(image), wallPixel(image)) > 20;
  };
  const auto frame = waitForImage(*window, drawn, 30s);
  ASSERT_TRUE(frame.has_value()) << "the window's image could not be taken";
  EXPECT_TRUE(drawn(*frame)) << "no frame showing a tile over the wall was drawn: " << frame->width
                             << " x " << frame->height << ", tile (" << tilePixel(*frame).red
                             << ", " << tilePixel(*frame).green << ", " << tilePixel(*frame).blue
                             << "), wall (" << wallPixel(*frame).red << ", "
                             << wallPixel(*frame).green << ", " << wallPixel(*frame).blue << ")";

  const std::string screenshot = std::string(TARN_BINARY_DIR) + "/tests/e2e/tarnvee-window.png";
  const std::string command = "import -window root '" + screenshot + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << "ImageMagick import could not take a screenshot";

  closeWindow(*window);
  EXPECT_EQ(waitForExit(60s), std::optional<int>(0));
}

// The splash holds the window for its three seconds while the game loads; a close then ends the
// game at once, before the splash is closed and before any puzzle is loaded.
TEST_F(ProgramTest, ClosingTheWindowDuringTheSplashEndsTheGameBeforeItsFirstPuzzle) {
  startOnPuzzle("data/puzzles/gear-bench.puzzle");
  const auto window = waitForWindow("Tarn Vee");
  ASSERT_TRUE(window.has_value()) << "no window titled Tarn Vee appeared";
  closeWindow(*window);
  EXPECT_EQ(waitForExit(60s), std::optional<int>(0));
  const std::string log =
      readFileBytes(tempFolder() / "config" / "Ostrel Studios" / "Tarn Vee" / "log.txt");
  EXPECT_NE(log.find("Loading preferences."), std::string::npos) << log;
  EXPECT_EQ(log.find("Closing splash screen."), std::string::npos) << log;
  EXPECT_EQ(log.find("Loading puzzle"), std::string::npos) << log;
  EXPECT_EQ(log.find("Starting main render loop."), std::string::npos) << log;
}

// The real game full screen on a virtual X screen of its own of each shape, on its real data.
class FullscreenTest : public ProgramTest {
 protected:
  void TearDown() override {
    ProgramTest::TearDown();
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }

  // Starts a virtual X server with one screen of the size and looks at that display from now
  // on; its name, empty when it could not be started.
  std::string startScreen(int width, int height) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
      return "";
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string descriptor = std::to_string(pipeEnds[1]);
    server_ = fork();
    if (server_ == 0) {
      close(pipeEnds[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(),
             "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeEnds[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    char character = 0;
    while (read(pipeEnds[0], &character, 1) == 1 && character != '\n') {
      number.push_back(character);
    }
    close(pipeEnds[0]);
    if (server_ < 0 || number.empty()) {
      return "";
    }
    const std::string name = ":" + number;
    XCloseDisplay(display_);
    display_ = XOpenDisplay(name.c_str());
    return display_ != nullptr ? name : "";
  }

  // The game full screen at the size: once the title has come in, the frame reaches every
  // edge of the screen with no black bar of the clear colour along any.
  void checkFullscreenFrame(int width, int height) {
    const std::string screen = startScreen(width, height);
    ASSERT_FALSE(screen.empty()) << "no virtual X server could be started";
    const std::filesystem::path settings = tempFolder() / "config" / "Ostrel Studios" / "Tarn Vee";
    writeTempFile("config/Ostrel Studios/Tarn Vee/tarn.ini", "Fullscreen true\n");
    start(TARN_BINARY_DIR, {{"DISPLAY", screen}});
    const auto window = waitForWindow("Tarn Vee");
    ASSERT_TRUE(window.has_value()) << "no window titled Tarn Vee appeared";
    XWindowAttributes attributes;
    ASSERT_NE(XGetWindowAttributes(display_, *window, &attributes), 0);
    EXPECT_EQ(attributes.width, width);
    EXPECT_EQ(attributes.height, height);

    // The share of an edge's pixels in the clear colour: a bar makes it the whole edge.
    const auto blackPart = [](const WindowImage& image, int fromX, int fromY, int stepX, int stepY,
                              int count) {
      int black = 0;
      for (int index = 0; index < count; ++index) {
        black += image.at(fromX + index * stepX, fromY + index * stepY) == ClearColour ? 1 : 0;
      }
      return static_cast<double>(black) / count;
    };
    const auto edges = [&](const WindowImage& image) {
      return std::array<double, 4>{blackPart(image, 0, 0, 1, 0, image.width),
                                   blackPart(image, 0, image.height - 1, 1, 0, image.width),
                                   blackPart(image, 0, 0, 0, 1, image.height),
                                   blackPart(image, image.width - 1, 0, 0, 1, image.height)};
    };
    const auto noBars = [&](const WindowImage& image) {
      const auto parts = edges(image);
      return image.width == width && image.height == height &&
             std::all_of(parts.begin(), parts.end(), [](double part) { return part < 0.05; });
    };
    // The splash is over and the title is drawn once the main loop runs.
    const std::filesystem::path log = settings / "log.txt";
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (readFileBytes(log).find("Starting main render loop.") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(100ms);
    }
    const auto frame = waitForImage(DefaultRootWindow(display_), noBars, 45s);
    ASSERT_TRUE(frame.has_value()) << "the screen's image could not be taken";
    const auto parts = edges(*frame);
    EXPECT_TRUE(noBars(*frame)) << "black along the top " << parts[0] << ", bottom " << parts[1]
                                << ", left " << parts[2] << ", right " << parts[3];
  }

  pid_t server_ = -1;
};

TEST_F(FullscreenTest, A16By9ScreenIsCoveredToItsEdges) {
  checkFullscreenFrame(1920, 1080);
}

TEST_F(FullscreenTest, A21By9ScreenIsCoveredToItsEdges) {
  checkFullscreenFrame(2560, 1080);
}

}  // namespace
