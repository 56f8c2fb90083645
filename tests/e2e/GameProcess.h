#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/ProcessObjectsFixture.h"

// Xlib comes last: its macros and type names (None, Time, Window) would clash with ours.
#include <X11/Xlib.h>

// What a program printed and how it ended.
struct ProgramOutput {
  std::string text;
  int status = -1;
};

// Runs a program (found on the PATH unless named by its path) with the arguments (no shell
// between, so nothing in them is interpreted) and waits for it; its standard output is the
// text, its standard error goes to the test's. The status is -1 when it did not end normally.
ProgramOutput runProgram(const std::vector<std::string>& arguments);

// Starts the real program in a game folder with the test's own user folders (the fixture's)
// and finds its window on the X display; the program is killed when the test ends.
class GameProcessTest : public ProcessObjectsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the game from the folder with the environment variables set (and TARN_PUZZLE unset
  // unless given) and those named in unset removed; it plays into OpenAL Soft's null output
  // unless the environment names another. Its standard error goes to the file when one is named.
  void start(const std::string& gameFolder,
             const std::vector<std::pair<std::string, std::string>>& environment,
             const std::string& standardError = "", const std::vector<std::string>& unset = {});
  // The program's viewable window with the title, waited for up to a minute; other tests may
  // show windows at the same time, so the window must belong to the program's process.
  std::optional<Window> waitForWindow(const std::string& title);
  // The exit status of the program, or nothing when it has not ended within the time.
  std::optional<int> waitForExit(std::chrono::seconds limit);
  // Asks the window to close, as a window manager's close button does.
  void closeWindow(Window window);

  Display* display_ = nullptr;
  pid_t child_ = -1;

 private:
  long windowProcess(Window window);
  std::optional<Window> findWindow(Window parent, const std::string& title);
};
