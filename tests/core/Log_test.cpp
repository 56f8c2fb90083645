/*
 * Drives logInfo and logError, which reach whichever Log processObjects().log points at, and
 * checks the outcome in the log file or in the captured messages. Each test keeps its Log on the
 * stack and clears the pointer before that Log goes away.
 */
#include "core/Log.h"

#include <gtest/gtest.h>

#include "support/ProcessObjectsFixture.h"

namespace {

class LogTest : public ProcessObjectsTest {
 protected:
  std::string logFile() {
    return readFileBytes(tempFolder() / "config" / "Ostrel Studios" / "Tarn Vee" / "log.txt");
  }
};

TEST_F(LogTest, FileStartsWithTheHeaderAndHoldsBothChannels) {
  Log log;
  processObjects().log = &log;
  logInfo("Loading preferences.\n");
  logError("Error %d here\n", 7);
  logInfo("after\n");
  processObjects().log = nullptr;
  log = Log{};  // closes the file
  EXPECT_EQ(logFile(),
            "Log output for Tarn build 110516, TarnVee_Edition01\n"
            "Loading preferences.\nError 7 here\nafter\n");
}

// A game that is killed never closes its log, so every line must be in the file as it is
// written, information and errors alike.
TEST_F(LogTest, EveryLineIsInTheFileWhileTheLogIsStillOpen) {
  Log log;
  processObjects().log = &log;
  logInfo("Loading preferences.\n");
  EXPECT_EQ(logFile(),
            "Log output for Tarn build 110516, TarnVee_Edition01\nLoading preferences.\n");
  logError("Warning: Couldn't find mesh %s in asset library\n", "meshUIEntry");
  EXPECT_EQ(logFile(),
            "Log output for Tarn build 110516, TarnVee_Edition01\nLoading preferences.\n"
            "Warning: Couldn't find mesh meshUIEntry in asset library\n");
  processObjects().log = nullptr;
}

TEST_F(LogTest, UnwritableLogFolderDisablesTheFileAfterOneReport) {
  // No process can create folders under /proc, so opening the file fails for any user. Set before
  // the Log exists, the path holds however early the Log looks it up.
  setenv("XDG_CONFIG_HOME", "/proc/no-such-place", 1);
  Log log;
  log.startCapture();
  processObjects().log = &log;
  logInfo("first\n");
  logInfo("second\n");
  const auto captured = log.takeCaptured();
  int reports = 0;
  for (const auto& message : captured) {
    // The comparison adds 0 or 1. Two lines are logged, so a report for each line would give 2.
    reports += message == "Error opening file log.txt for writing\n";
  }
  EXPECT_EQ(reports, 1);
  processObjects().log = nullptr;
}

TEST_F(LogTest, ConsoleOnlyLogLeavesThePlayersLogFileAlone) {
  Log log(Log::Destination::ConsoleOnly);
  log.startCapture();
  processObjects().log = &log;
  logInfo("tool line\n");
  logError("tool error\n");
  processObjects().log = nullptr;
  EXPECT_EQ(log.takeCaptured(), (std::vector<std::string>{"tool line\n", "tool error\n"}));
  // Looks for the folder rather than log.txt, so even an empty folder left behind fails the test.
  EXPECT_FALSE(std::filesystem::exists(tempFolder() / "config" / "Ostrel Studios"));
}

}  // namespace
