#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "core/ProcessObjects.h"
#include "core/RandomTable.h"

// Every test that touches process-wide objects derives from this fixture: it gives the test
// its own user folders in a fresh temporary folder, a capturing log and the random table, and
// clears every process-wide object afterwards so no test inherits another's state.
class ProcessObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Every message logged so far, joined in order.
  std::string loggedText();
  // True when some logged message equals the text exactly.
  bool logged(std::string_view message);
  // The messages logged so far, one entry per message.
  const std::vector<std::string>& loggedMessages();
  // Forgets every message logged so far. A table of cases calls it at the start of each case,
  // so that each case's checks see only what that case logged.
  void clearLogged();

  // The test's temporary folder, also the parent of the XDG configuration and data homes and
  // of the pictures folder ("pictures", made only when something is written there).
  const std::filesystem::path& tempFolder() const { return tempFolder_; }
  // Writes a file under the temporary folder and returns its full path.
  std::filesystem::path writeTempFile(std::string_view relativePath, std::string_view contents);

 private:
  std::filesystem::path tempFolder_;
  std::unique_ptr<Log> log_;
  std::unique_ptr<RandomTable> randomTable_;
  std::vector<std::string> messages_;
};

// The path of a committed fixture file under tests/fixtures.
std::string fixturePath(std::string_view relativePath);

// Every byte of a file; empty when it cannot be read.
std::string readFileBytes(const std::filesystem::path& path);
