#include "core/FileHandle.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FileSizeLimit.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class FileHandleTest : public ProcessObjectsTest {
 protected:
  // The span points into the caller's text and copies nothing, so the text must outlive its use.
  static std::span<const uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
  }
  // The place on disk where RoamingUserData names are expected to land, which is apart from the
  // config folder used for LocalUserData.
  std::filesystem::path dataFile(std::string_view name) const {
    return tempFolder() / "data" / "Ostrel Studios" / "Tarn Vee" / name;
  }

  FileHandle openTemp(std::string_view contents) {
    const auto path = writeTempFile("file.txt", contents);
    FileHandle file;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(file.openRead(path.string(), FileLocation::GameFolder, true));
    return file;
  }
};

// The rest of the file comes in one piece from where the reading stands, a small file and a
// large one alike, and a limit below what is left refuses the file.
TEST_F(FileHandleTest, ReadRemainingTakesTheRestFromWhereTheFileStandsWithinItsLimit) {
  for (std::size_t length : {std::size_t{100}, std::size_t{16384}, std::size_t{50000}}) {
    std::string contents;
    for (std::size_t index = 0; index < length; ++index) {
      // Multiplying by 7 runs through all 256 byte values before repeating, zero included, so a
      // shifted or text-mode read would not match.
      contents.push_back(static_cast<char>(index * 7));
    }
    FileHandle file = openTemp(contents);
    uint8_t start[3] = {};
    ASSERT_EQ(file.read(start, 1, 3), 3u);
    // The limit is exactly what is left, 97 bytes for a 100-byte file, and that is still allowed.
    const auto rest = file.readRemaining(length - 3);
    ASSERT_TRUE(rest) << length;
    EXPECT_EQ(std::string(rest->begin(), rest->end()), contents.substr(3)) << length;
    // At the end of the file, nothing left fits a limit of 0: the result is an empty vector, not a
    // refusal.
    EXPECT_EQ(file.readRemaining(0), std::vector<uint8_t>{}) << length;
    // A fresh handle stands at the start, so 100 bytes are left against a limit of 99.
    EXPECT_FALSE(openTemp(contents).readRemaining(length - 1)) << length;
  }
  FileHandle closed;
  EXPECT_FALSE(closed.readRemaining(100));
}

TEST_F(FileHandleTest, FirstWriteCreatesTheUserFoldersAndLaterWritesReportNothing) {
  const auto productFolder = tempFolder() / "config" / "Ostrel Studios" / "Tarn Vee";
  ASSERT_FALSE(std::filesystem::exists(productFolder));
  // The first round has to create the folders, the second finds them and the file already there.
  for (int attempt = 0; attempt < 2; ++attempt) {
    FileHandle file;
    ASSERT_TRUE(file.openWrite("tarn.ini", FileLocation::LocalUserData, false));
    file.print("Resolution %d\n", attempt);
    file.close();
  }
  EXPECT_TRUE(std::filesystem::exists(productFolder / "tarn.ini"));
  EXPECT_EQ(loggedText(), "");
  FileHandle reread;
  EXPECT_TRUE(reread.openRead("tarn.ini", FileLocation::LocalUserData, false));
}

TEST_F(FileHandleTest, MissingUserRootIsCreatedPrivateToTheUser) {
  // Neither fresh-home nor .config exists yet, so more than one level has to be made.
  const auto root = tempFolder() / "fresh-home" / ".config";
  setenv("XDG_CONFIG_HOME", root.c_str(), 1);
  FileHandle file;
  ASSERT_TRUE(file.openWrite("log.txt", FileLocation::LocalUserData, false));
  EXPECT_TRUE(std::filesystem::exists(root / "Ostrel Studios" / "Tarn Vee" / "log.txt"));
  // The mask drops special bits such as sticky and leaves the nine access bits, which must be
  // 0700.
  EXPECT_EQ(std::filesystem::status(root).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  EXPECT_EQ(loggedText(), "");
}

TEST_F(FileHandleTest, ANameWithANulByteOpensNothing) {
  // The name a mesh line could give: "file.txt", a NUL byte, then a proper extension.
  const std::string name = writeTempFile("file.txt", "x").string() + std::string("\0.strip", 7);
  FileHandle file;
  // Taken as a C string, the name would end at the NUL and open the existing file.txt. The length
  // 7 given above counts the NUL and the six characters of the extension.
  EXPECT_FALSE(file.openRead(name, FileLocation::GameFolder, true));
  EXPECT_FALSE(file.openWrite(name, FileLocation::GameFolder, true));
  EXPECT_FALSE(file.openRead(std::string("tarn.ini\0", 9), FileLocation::LocalUserData, false));
  // The refusal already happens when the path is resolved, before a file is touched.
  EXPECT_FALSE(resolveFilePath(std::string("a\0b", 3), FileLocation::RoamingUserData));
}

TEST_F(FileHandleTest, UnwritableFileIsReportedWithTheNameAsGiven) {
  FileHandle file;
  EXPECT_FALSE(file.openWrite("no-such-folder/x.txt", FileLocation::GameFolder, false));
  EXPECT_TRUE(logged("Error opening file no-such-folder/x.txt for writing\n"));
  // After the failed open the handle holds no file, so read returns 0 even with a null buffer, and
  // print writes nothing.
  EXPECT_EQ(file.read(nullptr, 1, 1), 0u);
  EXPECT_EQ(file.print("%d", 1), 0);
}

TEST_F(FileHandleTest, EmptyXdgVariableFallsBackToHome) {
  // A variable that is set but empty counts as unset, so the path is built from HOME and .config.
  setenv("XDG_CONFIG_HOME", "", 1);
  setenv("HOME", tempFolder().c_str(), 1);
  auto path = resolveFilePath("tarn.ini", FileLocation::LocalUserData);
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, tempFolder() / ".config" / "Ostrel Studios" / "Tarn Vee" / "tarn.ini");
}

TEST_F(FileHandleTest, ReplacingAFileMakesItsFoldersAndLeavesOnlyTheNewFileBehind) {
  ASSERT_TRUE(replaceFile("save.dat", FileLocation::RoamingUserData, bytesOf("first")));
  // The first call makes the folders; this one finds a file already in place and must replace its
  // contents.
  ASSERT_TRUE(replaceFile("save.dat", FileLocation::RoamingUserData, bytesOf("second")));
  EXPECT_EQ(readFileBytes(dataFile("save.dat")), "second");
  EXPECT_FALSE(std::filesystem::exists(dataFile("save.dat.tmp")));
  EXPECT_EQ(loggedText(), "");
}

// A run killed after writing its temporary file, or one that left a link there, does not stop
// the next save, and nothing is written through the link.
TEST_F(FileHandleTest, ATemporaryFileLeftBehindIsReplacedNotWrittenThrough) {
  const auto elsewhere = writeTempFile("elsewhere.txt", "keep me");
  // This save also creates the folder, which create_symlink needs because it makes no parent
  // folders.
  ASSERT_TRUE(replaceFile("save.dat", FileLocation::RoamingUserData, bytesOf("old")));
  std::filesystem::create_symlink(elsewhere, dataFile("save.dat.tmp"));
  ASSERT_TRUE(replaceFile("save.dat", FileLocation::RoamingUserData, bytesOf("new")));
  EXPECT_EQ(readFileBytes(dataFile("save.dat")), "new");
  // Had the leftover link been followed, the new contents would be in this file.
  EXPECT_EQ(readFileBytes(elsewhere), "keep me");
  EXPECT_FALSE(std::filesystem::exists(dataFile("save.dat.tmp")));
}

// Every size at which the disk could fill up in the middle of the new file leaves the old one
// whole, says so with the writer's message, and takes the unfinished file away.
TEST_F(FileHandleTest, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
  ASSERT_TRUE(replaceFile("save.dat", FileLocation::RoamingUserData, bytesOf("old contents")));
  const std::string newer = "a longer file that does not fit";
  for (std::size_t room = 0; room < newer.size(); ++room) {
    clearLogged();
    bool replaced = true;
    {
      const FileSizeLimit limit(room);
      replaced = replaceFile("save.dat", FileLocation::RoamingUserData, bytesOf(newer));
    }
    EXPECT_FALSE(replaced) << room;
    EXPECT_TRUE(logged("Error writing file save.dat: File too large\n")) << room;
    EXPECT_EQ(readFileBytes(dataFile("save.dat")), "old contents") << room;
    EXPECT_FALSE(std::filesystem::exists(dataFile("save.dat.tmp"))) << room;
  }
}

// The new bytes reach the disk before the temporary file takes the name, and the folder's
// names after it, so a power cut never leaves the name on a file whose bytes were lost. A flush
// or a rename that fails keeps the old file and takes the temporary one away.
TEST_F(FileHandleTest, TheNewFileIsFlushedBeforeItIsRenamedOverTheOld) {
  ASSERT_TRUE(replaceFile("save.dat", FileLocation::RoamingUserData, bytesOf("old")));
  const std::string temporary = dataFile("save.dat.tmp").string();
  const std::string folder = dataFile("").parent_path().string();
  struct Case {
    const char* failing;  // the call that fails, or none
    std::vector<std::string> calls;
    // What the failing call says went wrong, which the log names.
    int error;
  };
  const Case cases[] = {
      {"", {"flush " + temporary, "rename " + temporary, "flush " + folder}, 0},
      {"flush", {"flush " + temporary}, EIO},
      {"rename", {"flush " + temporary, "rename " + temporary}, EXDEV},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.failing);
    clearLogged();
    const std::string_view failing = test.failing;
    std::vector<std::string> calls;
    FileSystemCalls system = systemFileCalls();
    FileSystemCalls watched{
        [&](int descriptor) {
          // What the descriptor stands for, as the system names it.
          const auto open = "/proc/self/fd/" + std::to_string(descriptor);
          calls.push_back("flush " + std::filesystem::read_symlink(open).string());
          if (failing == "flush") {
            errno = test.error;
            return -1;
          }
          return system.flushToDisk(descriptor);
        },
        [&](const char* from, const char* to) {
          calls.push_back(std::string("rename ") + from);
          EXPECT_EQ(to, dataFile("save.dat").string());
          if (failing == "rename") {
            errno = test.error;
            return -1;
          }
          return system.renameFile(from, to);
        }};
    const bool replaced =
        replaceFile("save.dat", FileLocation::RoamingUserData, bytesOf("new"), watched);
    EXPECT_EQ(calls, test.calls);
    EXPECT_EQ(replaced, failing.empty());
    EXPECT_EQ(readFileBytes(dataFile("save.dat")), failing.empty() ? "new" : "old");
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_EQ(loggedText(), failing.empty() ? std::string()
                                            : "Error writing file save.dat: " +
                                                  std::string(std::strerror(test.error)) + "\n");
    ASSERT_TRUE(replaceFile("save.dat", FileLocation::RoamingUserData, bytesOf("old")));
  }
}

TEST_F(FileHandleTest, AFileCreatedOnceIsNeverWrittenOver) {
  EXPECT_TRUE(createFileOnce("copy.dat", FileLocation::RoamingUserData, bytesOf("first")));
  // Finding the file already there counts as success, though its contents stay as they were.
  EXPECT_TRUE(createFileOnce("copy.dat", FileLocation::RoamingUserData, bytesOf("second")));
  EXPECT_EQ(readFileBytes(dataFile("copy.dat")), "first");
  EXPECT_FALSE(std::filesystem::exists(dataFile("copy.dat.tmp")));
  EXPECT_EQ(loggedText(), "");
}

TEST_F(FileHandleTest, AFileThatCannotBeWrittenIsReportedWithTheNameAsGiven) {
  EXPECT_FALSE(replaceFile("no-such-folder/x.dat", FileLocation::GameFolder, bytesOf("x")));
  EXPECT_FALSE(createFileOnce("no-such-folder/y.dat", FileLocation::GameFolder, bytesOf("y")));
  EXPECT_TRUE(logged("Error writing file no-such-folder/x.dat: No such file or directory\n"));
  EXPECT_TRUE(logged("Error writing file no-such-folder/y.dat: No such file or directory\n"));
}

}  // namespace
