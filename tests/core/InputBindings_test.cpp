/*
 * Checks the table that maps key and button codes to game actions, and the text settings that
 * change it. A setting name is Key or Pad followed by an action name, and its value names the key
 * or button that takes the action's first place. The last test follows such lines through
 * Preferences, from tarn.ini into the bindings and back out on saving.
 */
#include "core/InputBindings.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Preferences.h"
#include "platform/WindowMessages.h"
#include "support/ProcessObjectsFixture.h"

namespace {

using namespace platform;

// Several codes may lead to one action, but a code leads to at most one. A code with no binding, 0
// included, gives no action.
TEST(InputBindingsTest, TheGamesOwnKeysAndButtonsEachHaveTheirAction) {
  const InputBindings bindings;
  struct Case {
    uint64_t code;
    std::optional<InputAction> action;
  };
  const Case cases[] = {
      {VK_UP, InputAction::MoveUp},
      {VK_GAMEPAD_DPAD_UP, InputAction::MoveUp},
      {VK_GAMEPAD_LEFT_THUMBSTICK_UP, InputAction::MoveUp},
      {VK_RIGHT, InputAction::MoveRight},
      {VK_TAB, InputAction::NextWidget},
      {VK_RETURN, InputAction::Press},
      {VK_SPACE, InputAction::Press},
      {VK_GAMEPAD_A, InputAction::Press},
      {VK_ESCAPE, InputAction::Back},
      {VK_GAMEPAD_B, InputAction::Back},
      {VK_GAMEPAD_MENU, InputAction::Pause},
      {VK_Q, InputAction::TurnLeft},
      {VK_GAMEPAD_RIGHT_THUMBSTICK_LEFT, InputAction::TurnLeft},
      {VK_NEXT, InputAction::TurnDown},
      {VK_HOME, InputAction::ResetCamera},
      {VK_BACK, InputAction::TakeBack},
      {VK_H, InputAction::Hint},
      {VK_F12, InputAction::Screenshot},
      {'A', std::nullopt},
      {0, std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(bindings.actionOf(test.code), test.action) << test.code;
  }
  // Every first key and button has a name that a setting reads back as the same.
  InputBindings readBack;
  for (const InputBindings::Binding& binding : bindings.table()) {
    const std::string action(InputBindings::actionName(binding.action));
    // A 0 marks a place with no key or button, so there is no name to read back for it.
    if (binding.keys[0] != 0) {
      EXPECT_TRUE(readBack.readSetting("Key" + action, InputBindings::keyName(binding.keys[0])));
    }
    if (binding.buttons[0] != 0) {
      EXPECT_TRUE(readBack.readSetting("Pad" + action, InputBindings::keyName(binding.buttons[0])));
    }
  }
  // Only bindings that differ from the defaults are written out, so setting each one to the value
  // it already had must leave no lines.
  EXPECT_EQ(readBack.settingLines(), "");
}

TEST(InputBindingsTest, ASettingNamesTheActionsFirstKeyOrButton) {
  struct Case {
    const char* setting;
    const char* value;
    bool read;
    uint64_t code;  // then bound to the action named
    InputAction action;
  };
  const Case cases[] = {
      {"KeyTurnLeft", "A", true, 'A', InputAction::TurnLeft},
      {"KeyResetCamera", "End", true, VK_END, InputAction::ResetCamera},
      {"PadPress", "Y", true, VK_GAMEPAD_Y, InputAction::Press},
      {"PadPause", "Back", true, VK_GAMEPAD_VIEW, InputAction::Pause},
      {"KeyPress", "Start", false, 0, InputAction::Press},  // a button is no key
      {"PadPress", "Enter", false, 0, InputAction::Press},  // nor a key a button
      {"KeyTurnLeft", "Nothing", false, 0, InputAction::TurnLeft},
      {"KeyJump", "J", false, 0, InputAction::Press},
  };
  for (const Case& test : cases) {
    // Each case starts from fresh defaults, so a rejected setting can be recognised by
    // settingLines staying empty.
    InputBindings bindings;
    EXPECT_EQ(bindings.readSetting(test.setting, test.value), test.read) << test.setting;
    if (test.read) {
      EXPECT_EQ(bindings.actionOf(test.code), test.action) << test.setting;
    } else {
      EXPECT_EQ(bindings.settingLines(), "") << test.setting << " changed nothing";
    }
  }
  InputBindings moved;
  ASSERT_TRUE(moved.readSetting("KeyTurnLeft", "A"));
  // The new key replaces the old one instead of joining it, so Q no longer turns left.
  EXPECT_EQ(moved.actionOf(VK_Q), std::nullopt) << "the key it had is free again";
  EXPECT_EQ(moved.settingLines(), "KeyTurnLeft A\n");
}

class InputBindingsFileTest : public ProcessObjectsTest {};

// tarn.ini names other keys and buttons; the game's own file holds no bindings lines, and the
// lines of the ones changed come back after every other setting.
TEST_F(InputBindingsFileTest, TarnIniMayBindOtherKeysAndKeepsThemAfterTheOtherSettings) {
  writeTempFile("config/Ostrel Studios/Tarn Vee/tarn.ini",
                "PadHint LeftShoulder\nVolumeMusic 0.5\nKeyTurnLeft Z\nKeyTurnRight Nowhere\n");
  Preferences preferences;
  preferences.load();
  EXPECT_EQ(preferences.bindings.actionOf('Z'), InputAction::TurnLeft);
  EXPECT_EQ(preferences.bindings.actionOf(VK_GAMEPAD_LEFT_SHOULDER), InputAction::Hint);
  // A value that names no key is logged and skipped on its own: turning right keeps its default E,
  // and the lines around it still count.
  EXPECT_EQ(preferences.bindings.actionOf(VK_E), InputAction::TurnRight);
  EXPECT_NE(loggedText().find("Bad value 'Nowhere' for KeyTurnRight"), std::string::npos)
      << loggedText();
  ASSERT_TRUE(preferences.save());
  const std::string saved =
      readFileBytes(tempFolder() / "config" / "Ostrel Studios" / "Tarn Vee" / "tarn.ini");
  // The lines come out in the bindings' own order, not the order of the file that was loaded:
  // PadHint stood first there but is saved after KeyTurnLeft. The rejected KeyTurnRight line would
  // not appear between them, since its binding never changed.
  EXPECT_NE(saved.find("WindowHeight 0\nKeyTurnLeft Z\nPadHint LeftShoulder\n"), std::string::npos)
      << saved;
}

}  // namespace
