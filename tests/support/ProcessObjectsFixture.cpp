/*
 * Gives a test its own folders, log and random table, and points the environment and the
 * process-wide registry at them until the test ends. Captured messages flow one way: each query
 * moves what the log holds into messages_ and answers from there, so queries can be repeated and
 * mixed. A derived fixture must run this SetUp before its own work and this TearDown after it.
 */
#include "support/ProcessObjectsFixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

void ProcessObjectsTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::random_device seed;
  // The random number keeps apart equally named tests and test programs running side by side.
  tempFolder_ = std::filesystem::temp_directory_path() /
                ("tarn-test-" + std::string(info->name()) + "-" + std::to_string(seed()));
  std::filesystem::create_directories(tempFolder_ / "config");
  std::filesystem::create_directories(tempFolder_ / "data");
  setenv("XDG_CONFIG_HOME", (tempFolder_ / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (tempFolder_ / "data").c_str(), 1);
  setenv("XDG_PICTURES_DIR", (tempFolder_ / "pictures").c_str(), 1);

  processObjects() = ProcessObjects{};
  log_ = std::make_unique<Log>();
  log_->startCapture();
  randomTable_ = std::make_unique<RandomTable>();
  processObjects().log = log_.get();
  processObjects().randomTable = randomTable_.get();
}

void ProcessObjectsTest::TearDown() {
  // The registry holds plain pointers to objects this fixture owns, so they are cleared before
  // those objects are destroyed.
  processObjects() = ProcessObjects{};
  log_.reset();
  randomTable_.reset();
  // With an error code, a failed removal does not throw and the test's result stands.
  std::error_code ignored;
  std::filesystem::remove_all(tempFolder_, ignored);
}

const std::vector<std::string>& ProcessObjectsTest::loggedMessages() {
  for (auto& message : log_->takeCaptured()) {
    messages_.push_back(std::move(message));
  }
  return messages_;
}

void ProcessObjectsTest::clearLogged() {
  // Both stores are emptied; messages left in the log would reappear at the next query.
  log_->takeCaptured();
  messages_.clear();
}

std::string ProcessObjectsTest::loggedText() {
  std::string text;
  for (const auto& message : loggedMessages()) {
    text += message;
  }
  return text;
}

bool ProcessObjectsTest::logged(std::string_view message) {
  for (const auto& entry : loggedMessages()) {
    if (entry == message) {
      return true;
    }
  }
  return false;
}

std::filesystem::path ProcessObjectsTest::writeTempFile(std::string_view relativePath,
                                                        std::string_view contents) {
  auto path = tempFolder_ / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  return path;
}

std::string fixturePath(std::string_view relativePath) {
  return std::string(TARN_FIXTURES_DIR) + "/" + std::string(relativePath);
}

std::string readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
