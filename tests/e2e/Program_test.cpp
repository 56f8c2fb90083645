#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "support/ProcessObjectsFixture.h"

// Xlib comes last: its macros and type names (None, Time, Window) would clash with ours.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

// Other tests open and close windows on the same display while this one walks the window tree,
// so a window may be gone by the time it is asked about. Xlib's default handler would end the
// test program then; the calls fail instead, and the walk passes over that window.
int ignoreVanishedWindows(Display* /*display*/, XErrorEvent* error) {
  if (error->error_code != BadWindow) {
    ADD_FAILURE() << "X error " << static_cast<int>(error->error_code);
  }
  return 0;
}

// Starts the real program in the build tree's top folder (where the build assembles data/),
// with the test's own user folders, and talks to its window through the X display.
class ProgramTest : public ProcessObjectsTest {
 protected:
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    if (std::getenv("DISPLAY") == nullptr || (display_ = XOpenDisplay(nullptr)) == nullptr) {
      GTEST_SKIP() << "no X display";
    }
    XSetErrorHandler(ignoreVanishedWindows);
  }

  void TearDown() override {
    if (child_ > 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (display_ != nullptr) {
      XCloseDisplay(display_);
    }
    ProcessObjectsTest::TearDown();
  }

  void start() {
    child_ = fork();
    ASSERT_GE(child_, 0);
    if (child_ == 0) {
      if (chdir(TARN_BINARY_DIR) != 0) {
        _exit(126);
      }
      setenv("LSAN_OPTIONS", "suppressions=" TARN_E2E_LEAK_SUPPRESSIONS, 1);
      execl(TARNVEE_PROGRAM, TARNVEE_PROGRAM, static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  // The process that made the window, as it tells the window manager; -1 when it does not.
  long windowProcess(Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    long process = -1;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), 0, 1,
                           False, XA_CARDINAL, &type, &format, &items, &remaining,
                           &data) == Success &&
        data != nullptr) {
      if (items == 1 && format == 32) {
        process = *reinterpret_cast<long*>(data);
      }
      XFree(data);
    }
    return process;
  }

  // The program's viewable window with the title; other tests may show windows at the same
  // time, so the window must belong to the program's process.
  std::optional<Window> findWindow(Window parent, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(display_, parent, &name) != 0 && name != nullptr) {
      const bool found = title == name && windowProcess(parent) == child_;
      XFree(name);
      XWindowAttributes attributes;
      if (found && XGetWindowAttributes(display_, parent, &attributes) != 0 &&
          attributes.map_state == IsViewable) {
        return parent;
      }
    }
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::optional<Window> result;
    if (XQueryTree(display_, parent, &root, &parentOfParent, &children, &count) != 0) {
      for (unsigned int index = 0; index < count && !result; ++index) {
        result = findWindow(children[index], title);
      }
      if (children != nullptr) {
        XFree(children);
      }
    }
    return result;
  }

  std::optional<Window> waitForWindow(const std::string& title) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
      if (auto window = findWindow(DefaultRootWindow(display_), title)) {
        return window;
      }
      std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
  }

  // The exit status of the program, or nothing when it has not ended within the time.
  std::optional<int> waitForExit(std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(child_, &status, WNOHANG) == child_) {
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
  }

  // Asks the window to close, as a window manager's close button does.
  void closeWindow(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
  }

  // True when every pixel of the window's image is black.
  bool allBlack(Window window, int width, int height) {
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
      return false;
    }
    std::set<unsigned long> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        pixels.insert(XGetPixel(image, x, y));
      }
    }
    XDestroyImage(image);
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    for (const unsigned long pixel : pixels) {
      XColor colour{};
      colour.pixel = pixel;
      XQueryColor(display_, attributes.colormap, &colour);
      if (colour.red != 0 || colour.green != 0 || colour.blue != 0) {
        return false;
      }
    }
    return true;
  }

  Display* display_ = nullptr;
  pid_t child_ = -1;
};

TEST_F(ProgramTest, OpensABlackWindowThatClosesWithItsCloseButton) {
  start();
  const auto window = waitForWindow("Tarn Vee");
  ASSERT_TRUE(window.has_value()) << "no window titled Tarn Vee appeared";
  // Let the first frames reach the screen.
  std::this_thread::sleep_for(1500ms);

  XWindowAttributes attributes;
  ASSERT_NE(XGetWindowAttributes(display_, *window, &attributes), 0);
  EXPECT_EQ(attributes.width, 640);
  EXPECT_EQ(attributes.height, 480);

  const std::string screenshot = std::string(TARN_BINARY_DIR) + "/tests/e2e/tarnvee-window.png";
  const std::string command = "import -window root '" + screenshot + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << "ImageMagick import could not take a screenshot";
  EXPECT_TRUE(allBlack(*window, attributes.width, attributes.height));

  closeWindow(*window);
  EXPECT_EQ(waitForExit(60s), std::optional<int>(0));
}

}  // namespace
