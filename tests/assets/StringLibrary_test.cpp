/*
 * Loads text files made of a count followed by keys with quoted texts, then looks the texts up by
 * key. A test writes its own file to a temporary folder, loads it into a new library and checks
 * the entries together with what was logged. Since newLogText returns only what was logged after
 * its previous call, the order of loads, lookups and log checks matters. Two lookups are compared:
 * find returns the stored lines and warns about an unknown key, getText returns UTF-16 text or a
 * given default without a warning.
 */
#include "assets/StringLibrary.h"

#include <gtest/gtest.h>

#include "AssetTestFiles.h"

namespace {

// Writes go to one fixed path, so a later file replaces the earlier one and has to be loaded after
// it is written.
class StringLibraryTest : public LogPieces<> {
 protected:
  std::string write(const std::string& text) {
    return writeTempFile("data/loc/english/stringLibrary.txt", text).string();
  }
};

TEST_F(StringLibraryTest, ReadsKeysAndQuotedMultiLineTexts) {
  // Covers an equals sign between key and text, line feeds inside quotes, an empty text, a
  // two-byte UTF-8 character and a key that directly follows a closing quote.
  const std::string text =
      "5\n"
      "strTitle \"Tarn Vee\"\n"
      "strHowTo  = \"Click a tile\nto slide it\ntoward the gap.\"\n"
      "strEmpty \"\"\n"
      "strCafe \"Caf\xC3\xA9\"strNext \"after\"\n";
  // The second round puts a UTF-8 byte order mark in front, which must not spoil the reading of
  // the count.
  for (const std::string& prefix : {std::string(), std::string("\xEF\xBB\xBF")}) {
    StringLibrary library;
    ASSERT_TRUE(library.load(write(prefix + text)));
    ASSERT_EQ(library.strings().size(), 5u);
    const StringMultiLine* howTo = library.find("strHowTo");
    ASSERT_NE(howTo, nullptr);
    EXPECT_EQ(howTo->lines(),
              (std::vector<std::string>{"Click a tile", "to slide it", "toward the gap."}));
    EXPECT_EQ(library.find("strTitle")->lines(), (std::vector<std::string>{"Tarn Vee"}));
    // An empty text is one empty line, not zero lines.
    EXPECT_EQ(library.find("strEmpty")->lines(), (std::vector<std::string>{""}));
    EXPECT_EQ(library.find("strCafe")->lines(), (std::vector<std::string>{"Caf\xC3\xA9"}));
    EXPECT_EQ(library.find("strNext")->lines(), (std::vector<std::string>{"after"}));
    // The stored lines keep the two UTF-8 bytes; here they become the single unit U+00E9.
    EXPECT_EQ(library.getText("strCafe", u""), u"Caf\u00e9");
    EXPECT_EQ(library.getText("strHowTo", u""), u"Click a tile\nto slide it\ntoward the gap.");
  }
  EXPECT_EQ(newLogText(), "");
}

TEST_F(StringLibraryTest, FindTakesTheFirstAndGetTextTheLastOfTwinKeys) {
  StringLibrary library;
  // Spaces alone separate the entries, and both twins are stored, so each lookup has a choice to
  // make.
  ASSERT_TRUE(library.load(write("2 strLocked \"first\" strLocked \"second\"")));
  EXPECT_EQ(library.find("strLocked")->joined(), "first");
  EXPECT_EQ(library.getText("strLocked", u"none"), u"second");
  EXPECT_EQ(library.getText("strMissing", u"default"), u"default");
  // Checked before the find calls below, to show that getText was silent about the missing key.
  EXPECT_EQ(newLogText(), "");
  // Keys are case-sensitive: strLocked exists, strlocked does not.
  EXPECT_EQ(library.find("strmissing"), nullptr);
  EXPECT_EQ(library.find("strlocked"), nullptr);
  EXPECT_EQ(newLogText(),
            "Warning: Couldn't find string strmissing in string library\n"
            "Warning: Couldn't find string strlocked in string library\n");
}

TEST_F(StringLibraryTest, LongTextsAreCutAtTheirLimit) {
  // One-byte characters, so bytes kept and UTF-16 units returned come to the same number.
  const std::string long1500(1500, 'w');
  StringLibrary library;
  ASSERT_TRUE(library.load(write("1 strLong \"" + long1500 + "\"")));
  // The quoted-string reader keeps 1023 bytes; getText returns all of them.
  EXPECT_EQ(library.find("strLong")->joined().size(), 1023u);
  EXPECT_EQ(library.getText("strLong", u"").size(), 1023u);
}

TEST_F(StringLibraryTest, DamagedFilesKeepLoadedStringsWhole) {
  const std::string text = "3\nstrA \"one\ntwo\"\nstrB \"Caf\xC3\xA9\"\nstrC \"three\"\n";
  for (const auto& bytes : damagedCopies(std::vector<uint8_t>(text.begin(), text.end()))) {
    StringLibrary library;
    // The result is ignored because a damaged copy may load or fail; what counts is that entries
    // it leaves behind have a name and at least one line.
    library.load(write(std::string(bytes.begin(), bytes.end())));
    for (const StringMultiLine& entry : library.strings()) {
      ASSERT_GE(entry.lineCount(), 1u);
      ASSERT_TRUE(entry.hasName());
    }
    library.getText("strB", u"");
  }
  // Discards the messages of the damaged copies, whose wording is not checked.
  newLogText();
}

TEST_F(StringLibraryTest, ShortFilesKeepWhatWasRead) {
  const std::string path = (tempFolder() / "data/loc/english/stringLibrary.txt").string();
  struct Case {
    const char* what;
    std::string text;
    std::string message;
    // Entries read before the failure stay in the library although load returns false. A key with
    // no text is dropped, while a text with no closing quote is kept up to the end of the file.
    std::size_t kept;
  } cases[] = {
      {"no count", "strA \"a\"",
       "Unexpected end of file while reading numStrings in " + path + "\n", 0},
      {"count beyond the entries", "3 strA \"a\" strB \"b\"",
       "Unexpected end of file while loading StringLibrary\n", 2},
      {"key without text", "2 strA \"a\" strB",
       "Unexpected end of file while reading string in " + path + "\n", 1},
      {"huge count", "2147483647 strA \"a\"",
       "Unexpected end of file while loading StringLibrary\n", 1},
      {"text without its closing quote", "3 strA \"a\" strB \"open",
       "Warning: Unexpected end of file inside the string strB in " + path +
           "\nUnexpected end of file while loading StringLibrary\n",
       2},
  };
  for (const auto& c : cases) {
    StringLibrary library;
    EXPECT_FALSE(library.load(write(c.text))) << c.what;
    EXPECT_EQ(newLogText(), c.message) << c.what;
    EXPECT_EQ(library.strings().size(), c.kept) << c.what;
  }
  StringLibrary lastOpen;
  // The count is satisfied by the unclosed text, so this load succeeds and only warns.
  EXPECT_TRUE(lastOpen.load(write("1 strA \"open\nended")));
  EXPECT_EQ(lastOpen.find("strA")->lines(), (std::vector<std::string>{"open", "ended"}));
  EXPECT_EQ(newLogText(),
            "Warning: Unexpected end of file inside the string strA in " + path + "\n");

  StringLibrary missing;
  EXPECT_FALSE(missing.load("data/loc/klingon/stringLibrary.txt"));
  EXPECT_EQ(
      newLogText(),
      "Error opening string library file data/loc/klingon/stringLibrary.txt.  File not found.\n");
  EXPECT_EQ(stringLibraryPath("english"), "data/loc/english/stringLibrary.txt");
}

}  // namespace
