// The interface's trees as built from the assembled data folder: every name it looks up is
// there, the boards' widgets sit where the player can press them once their board is in, and
// picking, the widgets' names and their places on screen follow the trees.
#include "game/Interface3D_build.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/InterfaceFixture.h"
#include "platform/WindowMessages.h"
#include "support/InterfaceArtNames.h"
#include "ui/WidgetPick.h"

namespace {

// How long the boards are given to come in, ms.
constexpr int32_t SettleMs = 4000;

// The helpers split the work: bringIn and playCustom only start animations, and nothing moves
// until settle runs the trees. Tests that need the screens to act, such as those that click from
// one screen to the next, use advance instead.
class InterfaceBuildTest : public InterfaceTest {
 protected:
  // Runs the roots alone (no screen acts) until the animations played on them have ended.
  void settle() {
    // The loop runs for a fixed time and never asks whether an animation has ended, so SettleMs
    // has to be longer than the longest intro or flip a test plays.
    for (int32_t elapsed = 0; elapsed < SettleMs; elapsed += FrameMs) {
      for (UIWidget* root : ui().roots()) {
        root->update(FrameMs, false);
      }
    }
  }
  // The name must belong to a frame widget. The expectations report a wrong name but do not stop
  // the test, and the static_cast relies on the type they checked.
  UIWidgetFrame& frame(std::string_view name) {
    UIWidget* found = widget(name);
    EXPECT_NE(found, nullptr);
    EXPECT_EQ(found->getType(), WidgetType::Frame) << name;
    return *static_cast<UIWidgetFrame*>(found);
  }
  // Plays the intro of every frame named, from the outside in.
  void bringIn(std::initializer_list<std::string_view> frames) {
    // The order is the caller's: a board named after the frame that carries it, as in
    // "options.frame" then "options.board". The intros all start at once and run together in the
    // next settle.
    for (std::string_view name : frames) {
      frame(name).playIntro(true);
    }
  }
  // The enum value is the index into UiAnimationNames, so the two must keep the same order.
  // Callers that played an intro on the same frame settle first, so that this animation starts
  // from the board's resting place.
  void playCustom(std::string_view frameName, UiAnimation animation) {
    frame(frameName).playCustom(
        assets().findAnimation(UiAnimationNames[static_cast<std::size_t>(animation)]), false, 0);
  }
};

// Matches on the wording shared by the lookups of every kind, as in "Warning: Couldn't find mesh
// meshUIEntry in asset library". If that wording changes, the test below would pass without
// checking anything.
bool isMissingAssetLine(const std::string& message) {
  return message.find("Couldn't find") != std::string::npos;
}

// What the interface looks up while it is built, and what the screens and the display look up
// on their first use, from the title to the first level.
TEST_F(InterfaceBuildTest, EveryNameLookedUpFromTheTitleToALevelIsInTheGameData) {
  // The log is not cleared here, because that would drop whatever the build had already logged.
  // Each click waits for the boards to come to rest first, since a button can be pressed only
  // where it shows.
  ui().showTitle();
  advance(SettleMs);
  ASSERT_TRUE(click("title.play"));
  advance(SettleMs);
  ASSERT_EQ(ui().screen(), Interface3D::Screen::LevelSelect);
  // Selecting a row makes the screen look up what it shows for a level, so those names are covered
  // before Play is pressed.
  ui().widgets().levelSelect.list.setSelectedRow(0);
  advance(SettleMs);
  ASSERT_TRUE(click("levelSelect.play"));
  advance(SettleMs);
  ASSERT_EQ(ui().screen(), Interface3D::Screen::Playing);
  // These two calls stand in for the main loop, which resets the display once the puzzle is loaded
  // and then lets play start. Without them the display's own first lookups would not be reached.
  ui().display().reset();
  ui().display().unpause();
  advance(SettleMs);
  for (const std::string& message : loggedMessages()) {
    EXPECT_FALSE(isMissingAssetLine(message)) << message;
    // The search is case-sensitive, hence both spellings. A warning about something other than a
    // missing asset is let through.
    EXPECT_EQ(message.find("ERROR"), std::string::npos) << message;
    EXPECT_EQ(message.find("Error"), std::string::npos) << message;
  }
}

// Every name the interface, its screens and its display look up, the swapped-in ones too.
TEST_F(InterfaceBuildTest, EveryArtNameOfTheInterfaceIsInTheLibrary) {
  const std::vector<const char*> meshes(InterfaceMeshNames.begin(), InterfaceMeshNames.end());
  const std::vector<const char*> materials(InterfaceMaterialNames.begin(),
                                           InterfaceMaterialNames.end());
  // Two tables make up the animations: the ones reached through the UiAnimation enum and those the
  // interface names by itself.
  std::vector<const char*> animations(UiAnimationNames.begin(), UiAnimationNames.end());
  animations.insert(animations.end(), InterfaceOwnAnimationNames.begin(),
                    InterfaceOwnAnimationNames.end());
  // The counts keep the loops below from passing on a table that has lost entries. Whoever adds or
  // removes a name has to change the number here too.
  EXPECT_EQ(meshes.size(), 74U);
  EXPECT_EQ(materials.size(), 40U);
  EXPECT_EQ(animations.size(), 75U);
  for (const char* name : meshes) {
    EXPECT_NE(assets().findMesh(name), nullptr) << name;
  }
  for (const char* name : materials) {
    EXPECT_NE(assets().findMaterial(name), nullptr) << name;
  }
  for (const char* name : animations) {
    EXPECT_NE(assets().findAnimation(name), nullptr) << name;
  }
}

// "TARN VEE": the sign's ends stand evenly about the middle, the letters of a word evenly apart
// and the second word a gap further, all inside the title board's 8.7 units.
TEST_F(InterfaceBuildTest, TheLogoLettersSpellTheNameAcrossTheMiddle) {
  const auto& letters = ui().widgets().title.logoLetters;
  ASSERT_EQ(letters.size(), 7u);
  // Seven meshes for eight characters: the space has none and is only a wider step. Both E's use
  // the same mesh.
  const std::array<const char*, 7> meshes = {"meshUILogoT", "meshUILogoA", "meshUILogoR",
                                             "meshUILogoN", "meshUILogoV", "meshUILogoE",
                                             "meshUILogoE"};
  for (std::size_t letter = 0; letter < letters.size(); ++letter) {
    EXPECT_EQ(letters[letter].mesh(), assets().findMesh(meshes[letter])) << letter;
  }
  // Five steps of 1.05 and one of 1.6 make 6.85 units from the first letter to the last, so the
  // ends stand at -3.425 and 3.425.
  EXPECT_FLOAT_EQ(letters.front().placement().position().x,
                  -letters.back().placement().position().x);
  // 4.35 is half of the board's 8.7 units. With 0.5 allowed beyond the last letter's position,
  // 3.425 gives 3.925, which fits; the left end follows from the symmetry checked above.
  EXPECT_LT(letters.back().placement().position().x + 0.5f, 4.35f);
  for (std::size_t letter = 0; letter + 1 < letters.size(); ++letter) {
    const float step =
        letters[letter + 1].placement().position().x - letters[letter].placement().position().x;
    // Step 3 leads from the N to the V, across the space between the words.
    EXPECT_NEAR(step, letter == 3 ? 1.6f : 1.05f, 1e-5f) << letter;
  }
}

TEST_F(InterfaceBuildTest, TheRootsAreDrawnAndPickedInTheScreensOrder) {
  // The position in this table is the root's index, so moving a root in the interface means moving
  // its name here. The size comes from RootCount, which ties the table to the number of roots.
  const std::array<const char*, Interface3D::RootCount> roots = {"title.titleBoard",
                                                                 "levelSelect.board",
                                                                 "debrief.board",
                                                                 "inventorDetails.0.panel",
                                                                 "inventorDetails.0.awardsPanel",
                                                                 "inventorDetails.1.panel",
                                                                 "inventorDetails.1.awardsPanel",
                                                                 "howto.frame",
                                                                 "challengeResult.successBoard",
                                                                 "challengeResult.failureBoard",
                                                                 "challengeDetails.0.panel",
                                                                 "challengeDetails.0.awardsPanel",
                                                                 "challengeDetails.1.panel",
                                                                 "challengeDetails.1.awardsPanel",
                                                                 "hud.root",
                                                                 "levelPlate.root",
                                                                 "options.frame",
                                                                 "iris"};
  for (std::size_t root = 0; root < roots.size(); ++root) {
    EXPECT_EQ(ui().roots()[root], ui().namedWidget(roots[root])) << roots[root];
  }
}

TEST_F(InterfaceBuildTest, NamesReachEveryGroupMemberAndArrayEntry) {
  InterfaceWidgets& w = ui().widgets();
  // A name is the path through the widget structs, joined by dots, with an array index as a part
  // of its own. The index comes last for an array of widgets and in the middle for an array of
  // groups, as in "inventorDetails.1.bestTime".
  const std::vector<std::pair<const char*, UIWidget*>> cases = {
      {"title.play", &w.title.play},
      {"title.logoLetters.3", &w.title.logoLetters[3]},
      {"title.logoLetters.6", &w.title.logoLetters[6]},
      {"iris", &w.iris},
      {"levelSelect.list", &w.levelSelect.list},
      {"howto.stars.3", &w.howto.stars[3]},
      {"inventorDetails.1.bestTime", &w.inventorDetails[1].bestTime},
      {"sharedInventorDetails.smallAwards.5", &w.sharedInventorDetails.smallAwards[5]},
      {"debrief.continueButton", &w.debrief.continueButton},
      {"debrief.timePrism.awards.2", &w.debrief.timePrism.awards[2]},
      {"challengeDetails.1.best", &w.challengeDetails[1].best},
      {"sharedChallengeDetails.awardsOverlay", &w.sharedChallengeDetails.awardsOverlay},
      {"challengeResult.failureRetry", &w.challengeResult.failureRetry},
      {"hud.pause", &w.hud.pause},
      {"hud.tuneIndicators.5", &w.hud.tuneIndicators[5]},
      {"options.musicVolume", &w.options.musicVolume},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(ui().namedWidget(name), expected) << name;
  }
  // A group by itself, an empty last part, an index past the end and an index on a single widget
  // must all give null, not the nearest match.
  for (const char* unknown : {"", "title", "title.", "howto.stars.6", "hud.pause.0", "nothing"}) {
    EXPECT_EQ(ui().namedWidget(unknown), nullptr) << unknown;
  }
}

// A screen's boards brought in, and the widgets the player presses on it.
struct ScreenCase {
  const char* screen;
  // Runs after the interface has been remade, so it has to look its widgets up afresh and not keep
  // references from an earlier case. It may leave its last animations running, as the test settles
  // once more.
  std::function<void()> bringIn;
  std::vector<const char*> pressed;
};

TEST_F(InterfaceBuildTest, EveryButtonAndDialIsUnderTheCursorWhereItShows) {
  const std::vector<ScreenCase> screens = {
      {"main menu",
       [this] {
         bringIn({"title.titleBoard", "title.menuBoard"});
       },
       {"title.play", "title.challenge", "title.howto", "title.options", "title.quit"}},
      {"challenge menu",
       [this] {
         bringIn({"title.titleBoard", "title.menuBoard"});
         settle();
         // The challenge buttons share the menu board with the main menu's; this animation brings
         // them to the front. It needs the intro to have ended, hence the settle before it.
         playCustom("title.menuBoard", UiAnimation::ChallengeIntro);
       },
       {"title.challengeBack", "title.timeChallenge", "title.moveChallenge"}},
      {"how-to page one",
       [this] {
         bringIn({"howto.frame", "howto.board"});
       },
       {"howto.backPageOne", "howto.next"}},
      {"how-to page two",
       [this] {
         bringIn({"howto.frame", "howto.board"});
         settle();
         playCustom("howto.board", UiAnimation::HowtoFlip);
       },
       {"howto.backPageTwo", "howto.previous"}},
      {"options",
       [this] {
         bringIn({"options.frame", "options.board"});
       },
       {"options.back", "options.musicVolume", "options.effectsVolume", "options.resolution",
        "options.displayMode", "options.colourShapes"}},
      {"level select",
       [this] { bringIn({"levelSelect.board"}); },
       {"levelSelect.back", "levelSelect.play", "levelSelect.slider", "levelSelect.list",
        "levelSelect.scrollUp", "levelSelect.scrollDown"}},
      {"details front",
       [this] {
         // No call to holdFlipButtons here: in a newly built interface the first pair already has
         // the shared flip buttons.
         bringIn({"inventorDetails.0.panel", "inventorDetails.0.awardsPanel"});
       },
       {"sharedInventorDetails.frontFlip"}},
      {"details back",
       [this] {
         // The second pair holds the shared flip buttons while it is the one shown.
         holdFlipButtons(ui().widgets(), 1);
         bringIn({"inventorDetails.1.panel", "inventorDetails.1.awardsPanel"});
         settle();
         playCustom("inventorDetails.1.innerBoard", UiAnimation::ChallengeIntro);
       },
       {"sharedInventorDetails.backFlip"}},
      {"debrief", [this] { bringIn({"debrief.board"}); }, {"debrief.continueButton"}},
      {"challenge won",
       [this] { bringIn({"challengeResult.successBoard"}); },
       {"challengeResult.successContinue"}},
      {"challenge failed",
       [this] { bringIn({"challengeResult.failureBoard"}); },
       {"challengeResult.failureBack", "challengeResult.failureRetry"}},
      {"play",
       [this] {
         bringIn({"hud.root", "hud.upperShaft", "hud.lowerShaft", "hud.driveWheel"});
         // Preview is otherwise shown only for a puzzle with a tune, and no puzzle is loaded here.
         ui().widgets().hud.preview.show();
       },
       {"hud.pause", "hud.preview"}},
      {"paused",
       [this] {
         bringIn({"hud.root", "hud.upperShaft", "hud.lowerShaft", "hud.driveWheel"});
         settle();
         // The pause layout is reached from the play layout, not built directly. These four
         // animations start together and end in the test's own settle.
         playCustom("hud.pauseFrame", UiAnimation::UIFrameHudPauseOnPause);
         playCustom("hud.pauseButtonFrame", UiAnimation::UIPauseButtonOnPause);
         playCustom("hud.quitFrame", UiAnimation::UIFrameHudQuitOnPause);
         playCustom("hud.counterweight", UiAnimation::HudCounterweightOnPause);
       },
       {"hud.resume", "hud.restart", "hud.quit"}},
  };
  for (const ScreenCase& screen : screens) {
    SCOPED_TRACE(screen.screen);
    // A new interface for each case, since boards brought in by the case before could stand in
    // front of this one's buttons.
    remakeInterface();
    screen.bringIn();
    settle();
    for (const char* name : screen.pressed) {
      const auto position = positionOf(name);
      ASSERT_TRUE(position) << name;
      // The pick has to return this very widget, so a board or a neighbour covering it fails the
      // test, as does a button left facing away.
      EXPECT_EQ(ui().pick((*position)[0], (*position)[1]), ui().namedWidget(name))
          << name << " at (" << (*position)[0] << ", " << (*position)[1] << ")";
      // Picking also records its result as the hover widget, which is checked separately from the
      // value returned.
      EXPECT_EQ(ui().widgetContext().hoverWidget, ui().namedWidget(name)) << name;
    }
  }
}

TEST_F(InterfaceBuildTest, ABoardIsNeverTheWidgetUnderTheCursor) {
  bringIn({"title.titleBoard", "options.frame", "options.board"});
  settle();
  for (const char* board : {"title.titleBoard", "options.board"}) {
    const auto position = positionOf(board);
    ASSERT_TRUE(position) << board;
    const auto [x, y] = *position;
    // Hovering a real button first gives the later null its meaning: the pick over the board must
    // clear the hover widget, not just leave it unset.
    ASSERT_TRUE(moveTo("options.back"));
    ASSERT_EQ(ui().widgetContext().hoverWidget, widget("options.back"));
    // The unfiltered pick shows that the ray does hit the board. The null from ui().pick therefore
    // comes from leaving boards out and not from missing them.
    const WidgetPick raw =
        pickWidgets(ui().roots(), ui().camera().rayThrough(x, y, {0, 0, 1024, 768}));
    ASSERT_EQ(raw.widget, ui().namedWidget(board)) << "the board itself is hit there";
    EXPECT_EQ(ui().pick(x, y), nullptr) << board;
    EXPECT_EQ(ui().widgetContext().hoverWidget, nullptr) << board;
  }
}

TEST_F(InterfaceBuildTest, AHeldSliderKeepsTheCursorWhereverItGoes) {
  bringIn({"levelSelect.board"});
  settle();
  UIWidgetSlider& slider = ui().widgets().levelSelect.slider;
  const auto position = positionOf("levelSelect.slider");
  ASSERT_TRUE(position);
  ASSERT_EQ(ui().pick((*position)[0], (*position)[1]), &slider);
  // The two messages build on each other: the button going down gives Pressed, and moving with it
  // held gives Dragging. Swapping the rows would break the sequence.
  const std::vector<std::pair<uint32_t, int32_t>> held = {
      {platform::WM_LBUTTONDOWN, UIWidgetSlider::Pressed},
      {platform::WM_MOUSEMOVE, UIWidgetSlider::Dragging}};
  for (const auto& [message, state] : held) {
    slider.onMouse(message, platform::MK_LBUTTON, 0);
    ASSERT_EQ(slider.getState(), state);
    // The point lies in the corner, away from the slider. After the release the same point picks
    // nothing, so here only the hold can explain the result.
    EXPECT_EQ(ui().pick(2, 2), &slider) << "held in state " << state;
  }
  slider.onMouse(platform::WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(ui().pick(2, 2), nullptr) << "let go";
}

TEST_F(InterfaceBuildTest, AWidgetHasNoPlaceOnScreenWhileItCannotBeSeen) {
  bringIn({"title.titleBoard", "title.menuBoard"});
  settle();
  // Play is shown to have a place first, so that its loss at the end can only come from hiding its
  // board.
  ASSERT_TRUE(ui().screenPosition(ui().widgets().title.play));
  ui().widgets().title.quit.hide();
  EXPECT_FALSE(ui().screenPosition(ui().widgets().title.quit)) << "hidden";
  // This button is not hidden itself; its board has never been brought in.
  EXPECT_FALSE(ui().screenPosition(ui().widgets().levelSelect.play)) << "on a board that is away";
  EXPECT_FALSE(ui().screenPosition(ui().widgets().hud.root)) << "without a mesh";
  ui().widgets().title.menuBoard.hide();
  EXPECT_FALSE(ui().screenPosition(ui().widgets().title.play)) << "on a hidden board";
}

// The awards and stars of the debrief's prisms face out of the side the holder's turn brings
// to the front: completion and bronze on +x, silver on +z, gold on -x.
TEST_F(InterfaceBuildTest, EachPrismFaceShowsItsAwardAndStarsOutward) {
  const DebriefWidgets& debrief = ui().widgets().debrief;
  const std::vector<Vector3> outward = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
  // Turns the widget's own facing direction by its full transform, parents included, and compares
  // it with the side expected. Only the direction counts, not where the widget stands.
  const auto expectOutward = [](const UIWidget& widget, Vector3 face, Vector3 expected,
                                const std::string& what) {
    const Vector3 normal = transformDirection(widget.transform().matrix(), face);
    EXPECT_NEAR(normal.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(normal.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(normal.z, expected.z, 1e-5f) << what;
  };
  // Awards are made lying flat, facing +y; stars face -z.
  const Vector3 awardFace{0, 1, 0};
  const Vector3 starFace{0, 0, -1};
  expectOutward(debrief.completion.awards[0], awardFace, outward[0], "completion award");
  for (std::size_t star = 0; star < 3; ++star) {
    expectOutward(debrief.completion.stars[star], starFace, outward[0], "completion star");
  }
  // Maps each star to its face: star 0 belongs to bronze, 1 and 2 to silver, 3 to 5 to gold, so a
  // face carries one, two or three stars. The completion prism differs, with all three on its
  // first face.
  const std::array<std::size_t, 6> starFaces = {0, 1, 1, 2, 2, 2};
  for (const DebriefPrismWidgets* prism : {&debrief.timePrism, &debrief.movesPrism}) {
    for (std::size_t award = 0; award < 3; ++award) {
      expectOutward(prism->awards[award], awardFace, outward[award],
                    "award " + std::to_string(award));
    }
    for (std::size_t star = 0; star < starFaces.size(); ++star) {
      expectOutward(prism->stars[star], starFace, outward[starFaces[star]],
                    "star " + std::to_string(star));
    }
  }
}

TEST_F(InterfaceBuildTest, AGameWithoutItsArtStillBuildsTheInterface) {
  // A well-formed library with nothing in it: loading succeeds, and each lookup then fails by name
  // with a warning.
  const std::filesystem::path empty =
      writeTempFile("assetLibrary.txt", "MODELCOUNT 0\nTEXTURECOUNT 0\nMATERIALCOUNT 0\n");
  AssetLibrary bare;
  ASSERT_TRUE(bare.load(empty.string()));
  // The services keep a pointer to this local library. The interface is therefore made again
  // without it before the test returns.
  services().assets = &bare;
  clearLogged();
  remakeInterface();
  EXPECT_TRUE(logged("Warning: Couldn't find mesh meshUIEntry in asset library\n"));
  EXPECT_TRUE(logged("Warning: Couldn't find animation animEntryIntro in asset library\n"));
  EXPECT_EQ(ui().widgets().title.titleBoard.mesh(), nullptr);
  EXPECT_FALSE(ui().screenPosition(ui().widgets().title.play));
  EXPECT_EQ(ui().pick(512, 384), nullptr);

  // The harder case, with no library to ask and no preferences to read. Building and picking must
  // cope with both pointers being null.
  services().assets = nullptr;
  services().preferences = nullptr;
  remakeInterface();
  EXPECT_EQ(ui().pick(512, 384), nullptr);
}

TEST_F(InterfaceBuildTest, ALanguageWithoutFontsLeavesTheTextsBlank) {
  // The name is accepted although no such language folder exists. The fonts are read while the
  // interface is built, so it takes a remake for the language to show.
  ASSERT_TRUE(preferences().setLanguage("nowhere"));
  clearLogged();
  remakeInterface();
  EXPECT_NE(loggedText().find("data/loc/nowhere/font18.txt"), std::string::npos);
  EXPECT_NE(loggedText().find("data/loc/nowhere/font28.txt"), std::string::npos);
  EXPECT_NE(ui().widgets().title.titleBoard.mesh(), nullptr) << "the art is still there";
}

// The hover and focus widgets are the interface's own: every widget of its trees shares its
// context, and a new interface starts with neither.
TEST_F(InterfaceBuildTest, EveryWidgetSharesTheInterfacesHoverAndFocus) {
  for (const char* name :
       {"title.play", "iris", "levelSelect.list", "levelSelect.scrollUp", "levelSelect.slider",
        "inventorDetails.1.stars.9", "howto.pageTwo", "hud.tuneIndicators.5", "options.displayMode",
        "challengeResult.failureRetry"}) {
    EXPECT_EQ(widget(name)->context(), &ui().widgetContext()) << name;
  }

  ui().showTitle();
  advance(3000);
  ASSERT_TRUE(click("title.play"));
  // The focus has to be set before the remake, otherwise the null expected afterwards would prove
  // nothing.
  EXPECT_EQ(ui().widgetContext().focusWidget, widget("title.play"));
  remakeInterface();
  EXPECT_EQ(ui().widgetContext().hoverWidget, nullptr);
  EXPECT_EQ(ui().widgetContext().focusWidget, nullptr);
}

}  // namespace

// The widgets that move on by themselves in each tree, with how many trees hold each: the
// meshes and canvases that two panels share do nothing in an update and are left out.
std::map<const UIWidget*, int32_t> movingWidgetTrees(const Interface3D& ui) {
  // Widgets are told apart by address, and each visit adds one, so a widget hung twice within a
  // single tree is counted twice as well.
  std::map<const UIWidget*, int32_t> trees;
  // A std::function held by name, because the lambda calls itself to go down the tree.
  std::function<void(const UIWidget&)> visit = [&](const UIWidget& widget) {
    if (widget.getType() != WidgetType::Mesh && widget.getType() != WidgetType::Canvas) {
      ++trees[&widget];
    }
    if (widget.getType() == WidgetType::Frame) {
      const auto& frame = static_cast<const UIWidgetFrame&>(widget);
      for (int32_t slot = 0; slot < frame.childCount(); ++slot) {
        // A frame can have empty slots, which are passed over.
        if (const UIWidget* child = frame.child(slot)) {
          visit(*child);
        }
      }
    }
  };
  for (const UIWidget* root : ui.roots()) {
    visit(*root);
  }
  return trees;
}

// Each root is updated every frame, so a widget hanging in two trees would be updated twice and
// its animation would run at double speed. The shared flip buttons are the ones at risk, as they
// pass from one details pair to the other.
TEST_F(InterfaceBuildTest, EveryWidgetThatMovesIsInOneTreeWhicheverDetailsPairShows) {
  ui().showTitle();
  advance(3000);
  ASSERT_TRUE(click("title.play"));
  advance(1500);
  ASSERT_EQ(ui().screen(), Interface3D::Screen::LevelSelect);
  // Each row differs from the one before it, so every step is a real change of selection and the
  // details have to change with it.
  for (int32_t row : {1, 2, 0, 3}) {
    ui().widgets().levelSelect.list.setSelectedRow(row);
    advance(1500);
    // The pair now shown has the buttons on its board.
    EXPECT_TRUE(positionOf("sharedInventorDetails.frontFlip")) << "row " << row;
    for (const auto& [widget, trees] : movingWidgetTrees(ui())) {
      EXPECT_EQ(trees, 1) << "row " << row << ": a widget of kind "
                          << static_cast<int32_t>(widget->getType()) << " is in " << trees
                          << " trees";
    }
  }
}
