/*
 * Launches child processes with fork and exec for the end-to-end tests and watches them from
 * outside. One path runs a program to its end and collects its output through a pipe. The fixture
 * path keeps the game running: start records its process id in child_, the window search uses that
 * id to tell the game's window from others with the same title, and waitForExit clears it once the
 * process is reaped. SetUp must have opened display_ before any window call, and TearDown kills
 * whatever is still running.
 */
#include "GameProcess.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Other tests open and close windows on the same display while a test walks the window tree,
// so a window may be gone by the time it is asked about. Xlib's default handler would end the
// test program then; the calls fail instead, and the walk passes over that window.
int ignoreVanishedWindows(Display* /*display*/, XErrorEvent* error) {
  // Any other X error is recorded as a test failure, but the program carries on, since Xlib
  // ignores the handler's return value.
  if (error->error_code != BadWindow) {
    ADD_FAILURE() << "X error " << static_cast<int>(error->error_code);
  }
  return 0;
}

// The arguments as execv takes them.
std::vector<char*> argumentPointers(const std::vector<std::string>& arguments) {
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) {
    // The pointers lead into the caller's strings, which must stay alive and unchanged until the
    // exec.
    pointers.push_back(const_cast<char*>(argument.c_str()));
  }
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ProgramOutput runProgram(const std::vector<std::string>& arguments) {
  ProgramOutput output;
  int pipeEnds[2];
  if (arguments.empty() || pipe(pipeEnds) != 0) {
    return output;
  }
  std::vector<char*> pointers = argumentPointers(arguments);
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return output;
  }
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execvp(pointers[0], pointers.data());
    // Reached only when the exec failed. _exit leaves out the exit handlers and stream buffers
    // copied from the test program.
    _exit(127);
  }
  // While the parent holds a write end open, the read below would never see the end of the output.
  close(pipeEnds[1]);
  char buffer[4096];
  ssize_t count = 0;
  // The pipe is drained before waiting, because a child that fills it blocks until someone reads.
  while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
    output.text.append(buffer, static_cast<std::size_t>(count));
  }
  close(pipeEnds[0]);
  int status = 0;
  if (waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    output.status = WEXITSTATUS(status);
  }
  return output;
}

void GameProcessTest::SetUp() {
  ProcessObjectsTest::SetUp();
  if (std::getenv("DISPLAY") == nullptr || (display_ = XOpenDisplay(nullptr)) == nullptr) {
    GTEST_SKIP() << "no X display";
  }
  // The handler belongs to the process, not to one display, so it also covers a display a test
  // opens later.
  XSetErrorHandler(ignoreVanishedWindows);
}

void GameProcessTest::TearDown() {
  if (child_ > 0) {
    // SIGKILL also ends a process that a test has stopped with SIGSTOP.
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (display_ != nullptr) {
    XCloseDisplay(display_);
  }
  ProcessObjectsTest::TearDown();
}

void GameProcessTest::start(const std::string& gameFolder,
                            const std::vector<std::pair<std::string, std::string>>& environment,
                            const std::string& standardError,
                            const std::vector<std::string>& unset) {
  child_ = fork();
  ASSERT_GE(child_, 0);
  if (child_ == 0) {
    if (chdir(gameFolder.c_str()) != 0) {
      _exit(126);
    }
    if (!standardError.empty()) {
      const int file = open(standardError.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (file < 0 || dup2(file, STDERR_FILENO) < 0) {
        _exit(125);
      }
      close(file);
    }
    unsetenv("TARN_PUZZLE");
    // The program plays into OpenAL Soft's null output, however the test was started.
    setenv("ALSOFT_DRIVERS", "null", 1);
    for (const auto& [name, value] : environment) {
      setenv(name.c_str(), value.c_str(), 1);
    }
    // Removal comes after setting, so a name in both lists ends up unset.
    for (const std::string& name : unset) {
      unsetenv(name.c_str());
    }
    setenv("LSAN_OPTIONS", "suppressions=" TARN_E2E_LEAK_SUPPRESSIONS, 1);
    execl(TARNVEE_PROGRAM, TARNVEE_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
}

long GameProcessTest::windowProcess(Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  long process = -1;
  if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), 0, 1, False,
                         XA_CARDINAL, &type, &format, &items, &remaining, &data) == Success &&
      data != nullptr) {
    // Xlib hands over 32-bit items as an array of long, whatever the size of long.
    if (items == 1 && format == 32) {
      process = *reinterpret_cast<long*>(data);
    }
    XFree(data);
  }
  return process;
}

std::optional<Window> GameProcessTest::findWindow(Window parent, const std::string& title) {
  char* name = nullptr;
  if (XFetchName(display_, parent, &name) != 0 && name != nullptr) {
    const bool found = title == name && windowProcess(parent) == child_;
    XFree(name);
    XWindowAttributes attributes;
    // A window that exists but is not yet shown is passed over, so a later poll can still find it.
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

std::optional<Window> GameProcessTest::waitForWindow(const std::string& title) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto window = findWindow(DefaultRootWindow(display_), title)) {
      return window;
    }
    std::this_thread::sleep_for(100ms);
  }
  return std::nullopt;
}

std::optional<int> GameProcessTest::waitForExit(std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == child_) {
      child_ = -1;
      // An exit with 1 gives 1; death by signal 9 gives 128 + 9 = 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(50ms);
  }
  // child_ is kept here, so a test may wait again after a timeout.
  return std::nullopt;
}

void GameProcessTest::closeWindow(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  // No reply is awaited, so without the flush the request could stay in Xlib's buffer while
  // waitForExit polls only the process.
  XFlush(display_);
}
