/*
 * Reads finish actions from text and checks that the keyword picks the concrete type and that the
 * values land in its fields in the order written. Several audio keywords share one type and differ
 * in the mask that the keyword gives them. A refused action comes back as null with a logged
 * message.
 */
#include "mechanisms/FinishAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class FinishActionTest : public ProcessObjectsTest {
 protected:
  // The caller owns the action, which stays usable after the reader is closed on return.
  std::unique_ptr<FinishAction> read(const std::string& text) {
    OpenTextFile file(writeTempFile("actions.txt", text));
    return readFinishAction(file.reader);
  }
};

TEST_F(FinishActionTest, EveryKeywordGivesItsKindAndValuesInOrder) {
  auto pause = read("pause 4000");
  // The null check has to stop the test, since the next line dereferences the pointer. The
  // static_cast is unchecked and relies on the keyword having given this type.
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(static_cast<FinishActionPause&>(*pause).time, 4000);

  auto rotate = read("rotate 0 2000 3.14159 -0.25");
  ASSERT_NE(rotate, nullptr);
  const auto& turn = static_cast<FinishActionRotate&>(*rotate);
  EXPECT_EQ(turn.start, 0);
  EXPECT_EQ(turn.end, 2000);
  EXPECT_FLOAT_EQ(turn.yaw, 3.14159f);
  EXPECT_FLOAT_EQ(turn.pitch, -0.25f);

  auto hush = read("hushAudioMusic 100 750 0.5");
  ASSERT_NE(hush, nullptr);
  const auto& quiet = static_cast<FinishActionHushAudio&>(*hush);
  EXPECT_EQ(quiet.start, 100);
  // The second number is a duration here, whereas rotate takes an end time in the same place.
  EXPECT_EQ(quiet.duration, 750);
  EXPECT_FLOAT_EQ(quiet.level, 0.5f);
  EXPECT_EQ(quiet.mask, AudioMusic);

  auto scroller = read("scrollerSpeed 3000 2 1 -0.75");
  ASSERT_NE(scroller, nullptr);
  const auto& speed = static_cast<FinishActionScrollerSpeed&>(*scroller);
  EXPECT_EQ(speed.time, 3000);
  EXPECT_EQ(speed.tile, 2);
  EXPECT_EQ(speed.gadget, 1);
  EXPECT_FLOAT_EQ(speed.speed, -0.75f);
  // The text has no value for done; it must start out false.
  EXPECT_FALSE(speed.done);

  struct Kind {
    const char* text;
    FinishActionType type;
    int32_t mask;
  };
  const std::vector<Kind> kinds = {
      {"vibrate 0 1000 0.1", FinishActionType::Vibrate, 0},
      {"translate 500 1500 0 2", FinishActionType::Translate, 0},
      {"fadeAudio 1 2", FinishActionType::FadeAudio, AudioBoth},
      {"fadeAudioMusic 1 2", FinishActionType::FadeAudio, AudioMusic},
      {"fadeAudioEffects 1 2", FinishActionType::FadeAudio, AudioEffects},
      {"hushAudio 1 2 0", FinishActionType::HushAudio, AudioBoth},
      {"hushAudioEffects 1 2 0", FinishActionType::HushAudio, AudioEffects},
      {"animation 0 1 2", FinishActionType::Animation, 0},
      {"playSound 3 0", FinishActionType::PlaySound, 0},
      {"globalAnimation 1", FinishActionType::GlobalAnimation, 0},
  };
  for (const Kind& kind : kinds) {
    auto action = read(kind.text);
    ASSERT_NE(action, nullptr) << kind.text;
    EXPECT_EQ(action->getType(), kind.type) << kind.text;
    // Only these two kinds have their mask compared. The 0 in the other rows is a filler.
    if (kind.type == FinishActionType::FadeAudio) {
      EXPECT_EQ(static_cast<FinishActionFadeAudio&>(*action).mask, kind.mask) << kind.text;
    } else if (kind.type == FinishActionType::HushAudio) {
      EXPECT_EQ(static_cast<FinishActionHushAudio&>(*action).mask, kind.mask) << kind.text;
    }
  }
}

// A keyword must match in case, so "Pause" is as unknown as an empty text. A known keyword with a
// missing or non-numeric value gets a different message, which names the keyword.
TEST_F(FinishActionTest, UnknownOrShortActionsAreRefused) {
  struct Case {
    const char* text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"", "Unknown FinishAction.\n"},
      {"spin 0 100", "Unknown FinishAction.\n"},
      {"Pause 100", "Unknown FinishAction.\n"},
      {"pause", "Error reading the values of FinishAction pause\n"},
      {"rotate 0 2000 3.1", "Error reading the values of FinishAction rotate\n"},
      {"scrollerSpeed 0 1 two 0.5", "Error reading the values of FinishAction scrollerSpeed\n"},
  };
  for (const Case& test : cases) {
    // Without this, a message left by an earlier case could satisfy the check for a later one.
    clearLogged();
    EXPECT_EQ(read(test.text), nullptr) << test.text;
    EXPECT_TRUE(logged(test.message)) << test.text << "\n" << loggedText();
  }
}

}  // namespace
