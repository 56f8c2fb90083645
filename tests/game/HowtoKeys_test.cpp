#include "game/HowtoKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/StringLibrary.h"
#include "core/InputBindings.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class HowtoKeysTest : public ProcessObjectsTest {
 protected:
  // The repository's string library of the language.
  static StringLibrary library(const char* language) {
    StringLibrary strings;
    EXPECT_TRUE(strings.load(
        (std::filesystem::path(TARN_SOURCE_DIR) / "data/loc" / language / "stringLibrary.txt")
            .string()));
    return strings;
  }
};

// Each mark becomes the word for its action's first key or button in the player's language,
// a binding changed in tarn.ini included; letters stay themselves, an action without a key
// shows a dash, and without a library the bindings' own names stand.
TEST_F(HowtoKeysTest, MarksBecomeTheWordsOfTheBoundKeys) {
  const StringLibrary english = library("english");
  const StringLibrary german = library("german");
  InputBindings changed;
  ASSERT_TRUE(changed.readSetting("KeyTakeBack", "End"));
  ASSERT_TRUE(changed.readSetting("KeyTurnUp", "W"));
  ASSERT_TRUE(changed.readSetting("PadHint", "B"));
  const InputBindings own;
  struct Case {
    const char* text;
    const InputBindings* bindings;
    const StringLibrary* strings;
    const char* written;
  };
  const std::vector<Case> cases = {
      {"Undo: {KeyTakeBack}, Ctrl+Z or {PadTakeBack}.", &own, &english,
       "Undo: Backspace, Ctrl+Z or X."},
      {"{KeyPress} {KeyTurnUp} {PadResetCamera} {KeyHint}", &own, &german, "Eingabe Bild auf R3 H"},
      {"{KeyTakeBack} {KeyTurnUp} {PadHint}", &changed, &english, "End W B"},
      {"{KeyTakeBack} {KeyTurnUp} {PadHint}", &changed, &german, "Ende W B"},
      {"{KeyPress}/{PadMoveUp}", &own, nullptr, "Enter/DPadUp"},
      {"Pause: {KeyPause} {PadPause}", &own, &english, "Pause: - Start"},
      {"No marks at all.", &own, &english, "No marks at all."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    clearLogged();
    EXPECT_EQ(writeBoundKeys(test.text, *test.bindings, test.strings), test.written);
    EXPECT_TRUE(loggedMessages().empty()) << loggedText();
  }
}

// A mark of no action, of neither a key nor a button, or one left open is logged and written
// as it stands, and the marks around it are still written.
TEST_F(HowtoKeysTest, AMarkOfNoKeyIsLoggedAndLeftAsWritten) {
  const StringLibrary english = library("english");
  struct Case {
    const char* text;
    const char* written;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"{KeyJump} {KeyHint}", "{KeyJump} H",
       "Warning: The how-to text's mark KeyJump names no key or button\n"},
      {"{Hint}{PadHint}", "{Hint}Y",
       "Warning: The how-to text's mark Hint names no key or button\n"},
      {"{KeyHint} {PadHint", "H {PadHint",
       "Warning: The how-to text's mark {PadHint names no key or button\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    clearLogged();
    EXPECT_EQ(writeBoundKeys(test.text, InputBindings(), &english), test.written);
    EXPECT_TRUE(logged(test.message)) << loggedText();
  }
}

}  // namespace
