#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "audio/SoundDevice.h"
#include "audio/SoundIds.h"
#include "audio/SoundManager.h"
#include "game/HudAwardTracking.h"
#include "game/InterfaceFixture.h"
#include "game/PuzzleFlow.h"
#include "game/PuzzleGraphics.h"
#include "game/PuzzleHandOff.h"
#include "game/ResultWords.h"
#include "game/TypedCommandEffects.h"
#include "platform/AudioBackend.h"
#include "platform/WindowMessages.h"
#include "puzzle/Puzzle.h"

namespace {

using Screen = Interface3D::Screen;
using namespace ProgressFlag;

// The clicks tarn-solve finds for the first level, first-turn.puzzle, from its start layout
// in Inventor mode: three moves, its gold.
constexpr int32_t FirstLevelSolution[] = {5, 3, 2};
// A tile of the first level that slides back and forth in the Move challenge's layout without
// solving it.
constexpr int32_t FirstLevelShuttleTile = 4;

// The game's drawing around the puzzle, which draws nothing here: it notes the screen the
// interface was on each time a puzzle's graphics went.
class ReleaseScreens : public PuzzleGraphics {
 public:
  void createGraphics(Puzzle& /*puzzle*/) override {}
  void computeCamera(Puzzle& /*puzzle*/) override {}
  void releaseGraphics(Puzzle& /*puzzle*/) override { screens.push_back(ui->screen()); }

  // The interface watched; set before any puzzle goes.
  const Interface3D* ui = nullptr;
  std::vector<Interface3D::Screen> screens;
};

// One level of a test's own level list: its puzzle, the stars it needs, first-turn's
// thresholds.
struct JourneyLevel {
  std::string puzzle = "data/puzzles/first-turn.puzzle";
  int32_t starsRequired = 0;
};

// The game played as the player plays it: the interface over the build tree's data, with a
// sound manager over a headless device, and the game's own hand-off between the interface and
// the main loop around it. It starts as start-up leaves it, with the title coming in.
class InterfaceJourneyTest : public InterfaceTest {
 protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    auto backend = std::make_unique<platform::HeadlessAudioBackend>();
    soundClock_ = backend.get();
    device_ = std::make_unique<SoundDevice>(std::move(backend));
    ASSERT_GE(device_->initialize(), 0);
    ASSERT_GE(device_->setPrimaryBufferFormat(2, 22050, 16), 0);
    sounds_ = std::make_unique<SoundManager>();
    ASSERT_TRUE(sounds_->loadSounds(*device_)) << loggedText();
    services().sounds = sounds_.get();
    startGame();
  }

  void TearDown() override {
    handOff_.reset();
    puzzles_.reset();
    sounds_.reset();
    device_.reset();
    InterfaceTest::TearDown();
  }

  // The interface made again from the process-wide objects as they are now, started as
  // start-up starts it: the list sized as the GL set-up sizes it, the title in with its sound
  // and the menu music.
  void startGame() {
    handOff_.reset();
    puzzles_.reset();
    remakeInterface();
    puzzles_ =
        std::make_unique<PuzzleFlow>(ui().display(), PuzzleServices{.sounds = sounds_.get(),
                                                                    .soundDevice = device_.get(),
                                                                    .graphics = &releases_,
                                                                    .mainLoopRunsFrames = true,
                                                                    .assets = &assets(),
                                                                    .strings = &strings()});
    ui().setPuzzleFlow(puzzles_.get());
    releases_.ui = &ui();
    handOff_ = std::make_unique<PuzzleHandOff>(ui(), gameFlow(), *puzzles_);
    ui().widgets().levelSelect.list.setListSize(256, 512, 256);
    ui().showTitle();
    sounds_->playSound(TableSound::TitleFrameIntro, false, 1.0f);
    sounds_->playMusic(MusicTrack::Ambient);
  }

  // Makes the levels, puzzle ids 0, 1, ..., the game's level list and starts the game again.
  void useLevels(const std::vector<JourneyLevel>& levels) {
    std::string text = "#tarn-levels v1.0 " + std::to_string(levels.size()) + "\n";
    for (std::size_t index = 0; index < levels.size(); ++index) {
      text += std::to_string(index) + " " + std::to_string(levels[index].starsRequired) +
              " 7 11 18 3 5 8 \"" + levels[index].puzzle + "\" \"Level " + std::to_string(index) +
              "\" \"A level.\"\n";
    }
    levels_ = std::make_unique<LevelList>();
    ASSERT_TRUE(levels_->load(writeTempFile("levelInfo.txt", text).string(), 0, 1000)) << text;
    services().levels = levels_.get();
    progress().recomputeAwards(levels_.get());
    progress().markChanged();
    startGame();
  }

  // The player has solved the first level once, slowly: its stars open the challenges.
  void completeFirstLevel() {
    progress().recordCompletion(levelList()->level(0), 20, 8);
    progress().recomputeAwards(levelList());
  }

  // One pass of the main loop with the frame time: the game's hand-off (a pass that takes the
  // puzzle asked for has no time), then the frame unless the player quit.
  void pass(int32_t elapsedMs) {
    if (handOff_->runPass()) {
      elapsedMs = 0;
    }
    if (!ui().quitRequested()) {
      puzzles_->frame(elapsedMs);
    }
  }

  // Passes of the main loop for the time, frame by frame.
  void play(int32_t milliseconds) {
    for (; milliseconds > 0; milliseconds -= FrameMs) {
      pass(std::min(milliseconds, FrameMs));
    }
  }

  // Plays until the condition holds, at most the time; false when it never did.
  bool playUntil(const std::function<bool()>& condition, int32_t withinMs) {
    for (int32_t played = 0; played <= withinMs; played += FrameMs) {
      if (condition()) {
        return true;
      }
      pass(FrameMs);
    }
    return condition();
  }

  bool reach(Screen screen, int32_t withinMs) {
    return playUntil([&] { return ui().screen() == screen; }, withinMs);
  }

  // Plays until no animation that holds up clicks runs, and the boards coming in are in.
  void settle() {
    EXPECT_TRUE(playUntil(
        [&] {
          const UIWidget* focus = ui().widgetContext().focusWidget;
          return focus == nullptr || !focus->isAnimating();
        },
        10000));
    play(600);
  }

  // After Play: the puzzle is loaded and play has started, the iris opening.
  bool playStarted() {
    return playUntil([&] { return puzzles_->puzzle() != nullptr && !ui().display().irisClosing(); },
                     5000);
  }

  // A click on a tile of the loaded puzzle, played until its slide has ended.
  void clickTile(int32_t tile) {
    puzzles_->click(tile);
    EXPECT_TRUE(playUntil([&] { return puzzles_->settled(); }, 5000)) << "tile " << tile;
  }

  // The player types the word, letter by letter, as the window procedure hands the letters on
  // to the typed commands and the main loop carries out what they ask.
  void typeWord(std::string_view word) {
    for (const char letter : word) {
      const TypedCommandTargets known{true, true};
      if (const auto effect = typedCommands().onChar(static_cast<uint8_t>(letter), known)) {
        carryOutTypedCommand(*effect, {&ui(), &progress(), levelList(), &gameFlow()});
      }
    }
  }

  // Every effect played so far ends: the headless device's clock moves on a minute (the
  // looping music plays on).
  void forgetSounds() { soundClock_->advance(60000); }
  bool heard(int32_t soundId) const {
    const SoundSlot* slot = sounds_->tableSlot(soundId);
    return slot != nullptr && slot->sound != nullptr && slot->sound->isPlaying();
  }
  bool heardClank() const {
    return sounds_->clankSlot().sound != nullptr && sounds_->clankSlot().sound->isPlaying();
  }
  bool musicPlaying(int32_t track) const {
    const SoundSlot* slot = sounds_->musicSlot(track);
    return slot != nullptr && slot->sound != nullptr && slot->sound->isPlaying();
  }

  // The pixel on the line through the named widget's centre, across (horizontal) or along
  // its height, where the cursor points closest to the wanted value by the read-out.
  std::optional<std::array<int32_t, 2>> pixelWhere(std::string_view name, bool horizontal,
                                                   const std::function<float()>& readOut,
                                                   float wanted) {
    const auto centre = positionOf(name);
    if (!centre) {
      return std::nullopt;
    }
    UIWidget* target = widget(name);
    std::optional<std::array<int32_t, 2>> best;
    float bestDistance = 0.0f;
    for (int32_t offset = -300; offset <= 300; ++offset) {
      const std::array<int32_t, 2> at = {(*centre)[0] + (horizontal ? offset : 0),
                                         (*centre)[1] + (horizontal ? 0 : offset)};
      send(platform::WM_MOUSEMOVE, 0, at[0], at[1]);
      if (ui().widgetContext().hoverWidget != target) {
        continue;
      }
      const float distance = std::fabs(readOut() - wanted);
      if (!best || distance < bestDistance) {
        best = at;
        bestDistance = distance;
      }
    }
    if (!best) {
      ADD_FAILURE() << "the cursor finds \"" << name << "\" nowhere";
    }
    return best;
  }

  // A press and release at the pixel, a frame apart, as the fixture's click makes one.
  void clickAt(const std::array<int32_t, 2>& at) {
    send(platform::WM_MOUSEMOVE, 0, at[0], at[1]);
    send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, at[0], at[1]);
    pass(FrameMs);
    send(platform::WM_LBUTTONUP, 0, at[0], at[1]);
  }

  // Where a dial's pointer reads the value.
  std::optional<std::array<int32_t, 2>> dialPixel(std::string_view name, float value) {
    const auto* dial = static_cast<const UIWidgetKnob*>(widget(name));
    return pixelWhere(
        name, true, [dial] { return dial->pointer()[0]; }, value);
  }

  // Where the level list shows the row: rows are 24 list pixels apart from 20 down, and the
  // list shows 256 of them.
  std::optional<std::array<int32_t, 2>> rowPixel(int32_t row) {
    const UIWidgetScroller& list = ui().widgets().levelSelect.list;
    const float wanted = static_cast<float>(32 + 24 * row) / 256.0f - list.position();
    return pixelWhere(
        "levelSelect.list", false, [&list] { return list.pointer()[1]; }, wanted);
  }

  // Clicks the row of the level list and plays until its details have come in.
  void selectRow(int32_t row) {
    const auto at = rowPixel(row);
    ASSERT_TRUE(at);
    clickAt(*at);
    EXPECT_EQ(ui().widgets().levelSelect.list.getSelectedRow(), row);
    settle();
  }

  // From the title to the level select in the mode.
  void enterLevelSelect(GameMode mode) {
    settle();
    if (mode == GameMode::Inventor) {
      ASSERT_TRUE(click("title.play"));
    } else {
      ASSERT_TRUE(click("title.challenge"));
      ASSERT_TRUE(reach(Screen::ChallengeMenu, 1000));
      settle();
      ASSERT_TRUE(click(mode == GameMode::Time ? "title.timeChallenge" : "title.moveChallenge"));
    }
    ASSERT_TRUE(reach(Screen::LevelSelect, 3000));
    ASSERT_EQ(gameFlow().mode, mode);
    settle();
  }

  // From the title to play on the selected level in the mode.
  void startPlaying(GameMode mode) {
    enterLevelSelect(mode);
    ASSERT_TRUE(click("levelSelect.play"));
    ASSERT_TRUE(reach(Screen::Playing, 1000));
    ASSERT_TRUE(playStarted()) << loggedText();
    settle();
  }

  const LevelProgress& firstRecord() { return progress().record(0); }

  // A key pressed (or a controller's button), as the window procedure hands it on.
  void key(uint64_t code) { ui().handleInput(platform::WM_KEYDOWN, code, 1); }
  // Presses the named widget from the keys: Tab moves the focus round the screen until it is
  // there, each widget it lands on one that shows, then Enter presses it. False, with a
  // failure, when the focus never gets there.
  bool pressWithKeys(std::string_view name) {
    const UIWidget* target = widget(name);
    for (int32_t tab = 0; tab < 12; ++tab) {
      const UIWidget* focus = ui().widgetContext().hoverWidget;
      if (focus == target) {
        key(platform::VK_RETURN);
        return true;
      }
      key(platform::VK_TAB);
      focus = ui().widgetContext().hoverWidget;
      if (focus == nullptr || !ui().screenPosition(*focus)) {
        ADD_FAILURE() << "Tab put the focus on a widget that does not show";
        return false;
      }
    }
    ADD_FAILURE() << "the focus never reaches " << name;
    return false;
  }
  // The names of the widgets Tab moves the focus through from the first, once round.
  std::vector<std::string> focusRound() {
    const auto nameOf = [&](const UIWidget* focus) -> std::string {
      for (const char* name : {"title.play",
                               "title.challenge",
                               "title.howto",
                               "title.options",
                               "title.quit",
                               "title.timeChallenge",
                               "title.moveChallenge",
                               "title.challengeBack",
                               "options.musicVolume",
                               "options.effectsVolume",
                               "options.resolution",
                               "options.displayMode",
                               "options.colourShapes",
                               "options.back",
                               "levelSelect.play",
                               "levelSelect.back",
                               "sharedInventorDetails.frontFlip",
                               "sharedInventorDetails.backFlip",
                               "hud.resume",
                               "hud.restart",
                               "hud.quit",
                               "howto.next",
                               "howto.backPageOne"}) {
        if (focus == widget(name)) {
          return name;
        }
      }
      return "another widget";
    };
    std::vector<std::string> names;
    ui().handleInput(platform::WM_MOUSEMOVE, 0, platform::packLowHigh(1, 1));
    key(platform::VK_TAB);
    const UIWidget* first = ui().widgetContext().hoverWidget;
    for (const UIWidget* focus = first; focus != nullptr && names.size() < 12;) {
      names.push_back(nameOf(focus));
      key(platform::VK_TAB);
      focus = ui().widgetContext().hoverWidget;
      if (focus == first) {
        break;
      }
    }
    return names;
  }

  // The texts of a notice's lines, in order.
  static std::vector<std::string> noticeTexts(const UIWidgetCanvas& notice) {
    std::vector<std::string> texts;
    for (const UIWidgetCanvas::Line& line : notice.lines()) {
      texts.push_back(line.text);
    }
    return texts;
  }
  // The progress as the file in the player's folder holds it.
  PlayerProgress savedProgress() {
    PlayerProgress saved;
    EXPECT_TRUE(saved.load(PlayerProgress::FileName));
    return saved;
  }

  SoundManager& sounds() { return *sounds_; }
  // The main loop's puzzle, played with the interface as its host.
  PuzzleFlow& puzzles() { return *puzzles_; }
  // The screen the interface was on as each puzzle went, in order.
  const std::vector<Screen>& releaseScreens() const { return releases_.screens; }

 private:
  std::unique_ptr<PuzzleFlow> puzzles_;
  std::unique_ptr<PuzzleHandOff> handOff_;
  ReleaseScreens releases_;
  platform::HeadlessAudioBackend* soundClock_ = nullptr;
  std::unique_ptr<SoundDevice> device_;
  std::unique_ptr<SoundManager> sounds_;
  std::unique_ptr<LevelList> levels_;
};

// A walk through the screens: the widget clicked and the screen it leads to. Reaching the
// play screen includes the puzzle being loaded and play started.
struct JourneyStep {
  const char* click;
  Screen reached;
  GameMode mode;
};

struct Journey {
  const char* what;
  std::vector<JourneyStep> steps;
};

// Every screen is reached from the title and left again by its own buttons, in each game
// mode; the mode is set by Play or a challenge button and kept through the Back buttons.
TEST_F(InterfaceJourneyTest, ThePlayerWalksEveryScreenAndBack) {
  constexpr GameMode Inventor = GameMode::Inventor;
  constexpr GameMode Time = GameMode::Time;
  constexpr GameMode Move = GameMode::Move;
  const std::vector<Journey> journeys = {
      {"an Inventor level, paused, resumed, paused and quit",
       {{"title.play", Screen::LevelSelect, Inventor},
        {"levelSelect.play", Screen::Playing, Inventor},
        {"hud.pause", Screen::Paused, Inventor},
        {"hud.resume", Screen::Playing, Inventor},
        {"hud.pause", Screen::Paused, Inventor},
        {"hud.quit", Screen::LevelSelect, Inventor},
        {"levelSelect.back", Screen::MainMenu, Inventor}}},
      {"a Time challenge, restarted and quit, back through the challenge menu",
       {{"title.challenge", Screen::ChallengeMenu, Inventor},
        {"title.timeChallenge", Screen::LevelSelect, Time},
        {"levelSelect.play", Screen::Playing, Time},
        {"hud.pause", Screen::Paused, Time},
        {"hud.restart", Screen::Playing, Time},
        {"hud.pause", Screen::Paused, Time},
        {"hud.quit", Screen::LevelSelect, Time},
        {"levelSelect.back", Screen::ChallengeMenu, Time},
        {"title.challengeBack", Screen::MainMenu, Time}}},
      {"a Move challenge, restarted and quit",
       {{"title.challenge", Screen::ChallengeMenu, Inventor},
        {"title.moveChallenge", Screen::LevelSelect, Move},
        {"levelSelect.play", Screen::Playing, Move},
        {"hud.pause", Screen::Paused, Move},
        {"hud.restart", Screen::Playing, Move},
        {"hud.pause", Screen::Paused, Move},
        {"hud.quit", Screen::LevelSelect, Move},
        {"levelSelect.back", Screen::ChallengeMenu, Move},
        {"title.challengeBack", Screen::MainMenu, Move},
        {"title.play", Screen::LevelSelect, Inventor}}},
      {"both how-to pages",
       {{"title.howto", Screen::HowtoPageOne, Inventor},
        {"howto.next", Screen::HowtoPageTwo, Inventor},
        {"howto.previous", Screen::HowtoPageOne, Inventor},
        {"howto.next", Screen::HowtoPageTwo, Inventor},
        {"howto.backPageTwo", Screen::MainMenu, Inventor},
        {"title.howto", Screen::HowtoPageOne, Inventor},
        {"howto.backPageOne", Screen::MainMenu, Inventor}}},
      {"the keys page and back",
       {{"title.howto", Screen::HowtoPageOne, Inventor},
        {"howto.next", Screen::HowtoPageTwo, Inventor},
        {"howto.nextPageTwo", Screen::HowtoPageThree, Inventor},
        {"howto.previousPageThree", Screen::HowtoPageTwo, Inventor},
        {"howto.nextPageTwo", Screen::HowtoPageThree, Inventor},
        {"howto.backPageThree", Screen::MainMenu, Inventor},
        {"title.howto", Screen::HowtoPageOne, Inventor},
        {"howto.next", Screen::HowtoPageTwo, Inventor},
        {"howto.nextPageTwo", Screen::HowtoPageThree, Inventor},
        {"howto.previousPageThree", Screen::HowtoPageTwo, Inventor},
        {"howto.backPageTwo", Screen::MainMenu, Inventor}}},
      {"the options",
       {{"title.options", Screen::OptionsScreen, Inventor},
        {"options.back", Screen::MainMenu, Inventor}}},
  };
  for (const Journey& journey : journeys) {
    SCOPED_TRACE(journey.what);
    gameFlow().mode = GameMode::Inventor;
    startGame();
    completeFirstLevel();
    settle();
    ASSERT_EQ(ui().screen(), Screen::MainMenu);
    for (const JourneyStep& step : journey.steps) {
      SCOPED_TRACE(step.click);
      ASSERT_TRUE(click(step.click));
      ASSERT_TRUE(reach(step.reached, 3000))
          << "still on screen " << static_cast<int>(ui().screen());
      EXPECT_EQ(gameFlow().mode, step.mode);
      if (step.reached == Screen::Playing) {
        ASSERT_TRUE(playStarted()) << loggedText();
        EXPECT_EQ(ui().currentLevel(), 0);
      }
      if (step.reached == Screen::LevelSelect) {
        EXPECT_EQ(ui().currentLevel(), -1);
        EXPECT_TRUE(playUntil([&] { return puzzles().puzzle() == nullptr; }, 1000))
            << "the puzzle left is unloaded";
        EXPECT_FALSE(ui().unloadRequested());
      }
      settle();
    }
  }
}

// A walk through the screens from the keys alone: a widget pressed with Tab and Enter, or a
// key, and the screen it leads to.
struct KeyStep {
  const char* press;  // null for the key
  uint64_t key;
  Screen reached;
};

// Every screen is reached and left from the keys: Tab and Enter press what a click would,
// Escape goes back (and pauses and resumes in play), a controller's B goes back and Start
// pauses; Escape on the title does nothing, since the game ends only from its Quit.
TEST_F(InterfaceJourneyTest, ThePlayerWalksEveryScreenAndBackFromTheKeys) {
  using namespace platform;
  const std::vector<std::pair<const char*, std::vector<KeyStep>>> journeys = {
      {"an Inventor level, paused and resumed with Escape and Start, quit",
       {{nullptr, VK_ESCAPE, Screen::MainMenu},
        {"title.play", 0, Screen::LevelSelect},
        {"levelSelect.play", 0, Screen::Playing},
        {nullptr, VK_ESCAPE, Screen::Paused},
        {nullptr, VK_ESCAPE, Screen::Playing},
        {nullptr, VK_GAMEPAD_MENU, Screen::Paused},
        {nullptr, VK_GAMEPAD_MENU, Screen::Playing},
        {nullptr, VK_GAMEPAD_B, Screen::Paused},
        {"hud.quit", 0, Screen::LevelSelect},
        {nullptr, VK_ESCAPE, Screen::MainMenu}}},
      {"a Time challenge's level select and back",
       {{"title.challenge", 0, Screen::ChallengeMenu},
        {"title.timeChallenge", 0, Screen::LevelSelect},
        {nullptr, VK_GAMEPAD_B, Screen::ChallengeMenu},
        {nullptr, VK_ESCAPE, Screen::MainMenu}}},
      {"both how-to pages",
       {{"title.howto", 0, Screen::HowtoPageOne},
        {"howto.next", 0, Screen::HowtoPageTwo},
        {nullptr, VK_ESCAPE, Screen::MainMenu},
        {"title.howto", 0, Screen::HowtoPageOne},
        {"howto.backPageOne", 0, Screen::MainMenu}}},
      {"the keys page",
       {{"title.howto", 0, Screen::HowtoPageOne},
        {"howto.next", 0, Screen::HowtoPageTwo},
        {"howto.nextPageTwo", 0, Screen::HowtoPageThree},
        {"howto.previousPageThree", 0, Screen::HowtoPageTwo},
        {"howto.nextPageTwo", 0, Screen::HowtoPageThree},
        {nullptr, VK_GAMEPAD_B, Screen::MainMenu},
        {"title.howto", 0, Screen::HowtoPageOne},
        {"howto.next", 0, Screen::HowtoPageTwo},
        {"howto.nextPageTwo", 0, Screen::HowtoPageThree},
        {nullptr, VK_ESCAPE, Screen::MainMenu}}},
      {"the options",
       {{"title.options", 0, Screen::OptionsScreen},
        {nullptr, VK_ESCAPE, Screen::MainMenu},
        {"title.options", 0, Screen::OptionsScreen},
        {"options.back", 0, Screen::MainMenu}}},
  };
  for (const auto& [what, steps] : journeys) {
    SCOPED_TRACE(what);
    gameFlow().mode = GameMode::Inventor;
    startGame();
    completeFirstLevel();
    settle();
    for (const KeyStep& step : steps) {
      SCOPED_TRACE(step.press != nullptr ? step.press : std::to_string(step.key));
      if (step.press != nullptr) {
        ASSERT_TRUE(pressWithKeys(step.press));
      } else {
        key(step.key);
      }
      ASSERT_TRUE(reach(step.reached, 3000))
          << "still on screen " << static_cast<int>(ui().screen());
      if (step.reached == Screen::Playing) {
        ASSERT_TRUE(playStarted()) << loggedText();
      }
      settle();
      EXPECT_EQ(ui().screen(), step.reached);
    }
  }
}

// The focus goes round what the screen shows, in order, passing the locked Challenge button by;
// the arrows move it as Tab does, and moving the mouse hands it back to the cursor.
TEST_F(InterfaceJourneyTest, TheFocusGoesRoundWhatTheScreenShowsAndTheMouseTakesItBack) {
  using namespace platform;
  settle();
  EXPECT_EQ(focusRound(),
            (std::vector<std::string>{"title.play", "title.howto", "title.options", "title.quit"}));
  completeFirstLevel();
  startGame();
  settle();
  EXPECT_EQ(focusRound(), (std::vector<std::string>{"title.play", "title.challenge", "title.howto",
                                                    "title.options", "title.quit"}));
  key(VK_DOWN);
  key(VK_DOWN);
  EXPECT_EQ(ui().widgetContext().hoverWidget, widget("title.howto"));
  key(VK_UP);
  key(VK_GAMEPAD_DPAD_UP);
  key(VK_GAMEPAD_LEFT_THUMBSTICK_UP);
  EXPECT_EQ(ui().widgetContext().hoverWidget, widget("title.quit")) << "round past the first";
  ASSERT_TRUE(moveTo("title.options"));
  EXPECT_EQ(ui().widgetContext().hoverWidget, widget("title.options"));
  key(VK_DOWN);
  EXPECT_EQ(ui().widgetContext().hoverWidget, widget("title.quit"))
      << "the keys go on from where the mouse left the focus";

  ASSERT_TRUE(pressWithKeys("title.options"));
  ASSERT_TRUE(reach(Screen::OptionsScreen, 2000));
  settle();
  EXPECT_EQ(focusRound(), (std::vector<std::string>{"options.musicVolume", "options.effectsVolume",
                                                    "options.resolution", "options.displayMode",
                                                    "options.colourShapes", "options.back"}));
}

// Left and right turn the focused dial as a click at the next value would: the volumes by a
// tenth, the resolution a setting, the display switch to fullscreen and back, the colour switch
// to the marks and back.
TEST_F(InterfaceJourneyTest, TheArrowsTurnTheOptionsDials) {
  using namespace platform;
  settle();
  ASSERT_TRUE(pressWithKeys("title.options"));
  ASSERT_TRUE(reach(Screen::OptionsScreen, 2000));
  settle();
  const float music = preferences().musicVolume;
  key(VK_TAB);
  ASSERT_EQ(ui().widgetContext().hoverWidget, widget("options.musicVolume"));
  key(VK_RIGHT);
  play(100);
  EXPECT_NEAR(preferences().musicVolume, music + 0.1f, 1e-4f);
  EXPECT_EQ(sounds().musicVolume(), preferences().musicVolume);
  key(VK_LEFT);
  play(100);
  key(VK_LEFT);
  play(100);
  EXPECT_NEAR(preferences().musicVolume, music - 0.1f, 1e-4f);

  key(VK_DOWN);
  key(VK_DOWN);
  ASSERT_EQ(ui().widgetContext().hoverWidget, widget("options.resolution"));
  const int32_t resolution = preferences().resolution;
  key(resolution < 2 ? VK_RIGHT : VK_LEFT);
  play(100);
  EXPECT_EQ(preferences().resolution, resolution < 2 ? resolution + 1 : resolution - 1);
  EXPECT_TRUE(preferences().recreateRequest);

  preferences().recreateRequest = false;
  key(VK_DOWN);
  ASSERT_EQ(ui().widgetContext().hoverWidget, widget("options.displayMode"));
  ASSERT_FALSE(preferences().fullscreen);
  key(VK_LEFT);
  play(100);
  EXPECT_FALSE(preferences().fullscreen) << "already windowed";
  EXPECT_FALSE(preferences().recreateRequest);
  key(VK_RIGHT);
  play(400);
  EXPECT_TRUE(preferences().fullscreen);
  EXPECT_TRUE(preferences().recreateRequest);
  key(VK_RETURN);
  play(400);
  EXPECT_FALSE(preferences().fullscreen) << "Enter flips the switch";

  key(VK_DOWN);
  ASSERT_EQ(ui().widgetContext().hoverWidget, widget("options.colourShapes"));
  ASSERT_FALSE(preferences().colourShapes);
  key(VK_LEFT);
  play(400);
  EXPECT_FALSE(preferences().colourShapes) << "already the colours alone";
  key(VK_RIGHT);
  play(400);
  EXPECT_TRUE(preferences().colourShapes);
  key(VK_RETURN);
  play(400);
  EXPECT_FALSE(preferences().colourShapes) << "Enter flips the switch";
  key(VK_ESCAPE);
  EXPECT_TRUE(reach(Screen::MainMenu, 2000));
}

// Down chooses the next level as a click on its row would, and a locked one answers Enter on
// Play with its animation and the clank, as it answers a click.
TEST_F(InterfaceJourneyTest, ALockedLevelAnswersTheKeysAsItAnswersAClick) {
  using namespace platform;
  enterLevelSelect(GameMode::Inventor);
  for (int32_t row = 0; row < 3; ++row) {
    key(VK_DOWN);
  }
  EXPECT_EQ(ui().widgets().levelSelect.list.getSelectedRow(), 3);
  key(VK_UP);
  key(VK_DOWN);
  EXPECT_EQ(ui().widgets().levelSelect.list.getSelectedRow(), 3);
  settle();
  forgetSounds();
  ASSERT_TRUE(pressWithKeys("levelSelect.play"));
  play(1000);
  EXPECT_EQ(ui().screen(), Screen::LevelSelect);
  EXPECT_EQ(ui().widgets().levelSelect.board.custom(), assets().findAnimation("animLocked"));
  EXPECT_TRUE(heardClank());
  EXPECT_FALSE(gameFlow().pendingPuzzleName);
}

// Quitting in the middle of a level and restarting it count as attempts of the mode, with the
// seconds played; each one is saved at once.
// The window dragged to a wide size and back: at each size the cursor over each button of the
// title and of the level select picks that button, and the level select is reached at the wide
// size.
TEST_F(InterfaceJourneyTest, EveryButtonStaysPickableAsTheWindowIsResizedAndBack) {
  const std::vector<std::string_view> title = {"title.play", "title.challenge", "title.howto",
                                               "title.options", "title.quit"};
  const std::vector<std::string_view> levelSelect = {"levelSelect.play", "levelSelect.back"};
  const platform::Viewport sizes[] = {
      {0, 0, 640, 480}, {0, 0, 1600, 900}, {0, 0, 640, 480}, {0, 0, 1600, 900}};
  settle();
  bool onTitle = true;
  for (const platform::Viewport& size : sizes) {
    ui().setViewport(size);
    for (const std::string_view name : onTitle ? title : levelSelect) {
      ASSERT_TRUE(moveTo(name)) << name << " at " << size.width;
      EXPECT_EQ(ui().widgetContext().hoverWidget, widget(name)) << name << " at " << size.width;
    }
    if (size.width == 1600) {
      ASSERT_TRUE(click(onTitle ? "title.play" : "levelSelect.back")) << size.width;
      ASSERT_TRUE(reach(onTitle ? Screen::LevelSelect : Screen::MainMenu, 3000)) << size.width;
      onTitle = !onTitle;
      settle();
    }
  }
}

TEST_F(InterfaceJourneyTest, RestartAndQuitRecordTheirAttempts) {
  startPlaying(GameMode::Inventor);
  const BoardLayout start = puzzles().layout();
  clickTile(FirstLevelSolution[0]);
  play(3000);
  ASSERT_TRUE(click("hud.pause"));
  ASSERT_TRUE(reach(Screen::Paused, 1000));
  EXPECT_TRUE(ui().display().irisClosing()) << "the iris shuts over the paused puzzle";
  settle();
  const auto& details = ui().widgets().inventorDetails;
  EXPECT_TRUE(!details[0].panel.collapsed() || !details[1].panel.collapsed())
      << "the level's details show while paused";
  // The details stand beside the display on the pause and beside the level-select board after it.
  const auto shownPanel = [&]() -> const UIWidgetFrame* {
    for (const InventorDetailsWidgets& pair : details) {
      if (!pair.panel.collapsed() && pair.panel.getState() == UIWidgetFrame::Open) {
        return &pair.panel;
      }
    }
    return nullptr;
  };
  ASSERT_NE(shownPanel(), nullptr);
  EXPECT_EQ(shownPanel()->intro(), assets().findAnimation("animDetailsPauseIntro"));
  ASSERT_TRUE(click("hud.restart"));
  ASSERT_TRUE(reach(Screen::Playing, 3000));
  EXPECT_EQ(firstRecord().attempts, 1);
  EXPECT_EQ(savedProgress().record(0).attempts, 1);
  EXPECT_GE(progress().totalSeconds(), 3) << "the seconds played before the restart";
  ASSERT_TRUE(playStarted());
  EXPECT_EQ(puzzles().layout(), start) << "the level starts over";
  settle();
  ASSERT_TRUE(click("hud.pause"));
  ASSERT_TRUE(reach(Screen::Paused, 1000));
  settle();
  ASSERT_TRUE(click("hud.quit"));
  ASSERT_TRUE(reach(Screen::LevelSelect, 2000));
  settle();
  ASSERT_NE(shownPanel(), nullptr) << "the details come back for the level select";
  EXPECT_EQ(shownPanel()->intro(), assets().findAnimation("animDetailsIntro"));
  EXPECT_EQ(firstRecord().attempts, 2);
  EXPECT_EQ(savedProgress().record(0).attempts, 2);
  EXPECT_FALSE(firstRecord().has(Completed));
  EXPECT_TRUE(musicPlaying(MusicTrack::Ambient));
  EXPECT_FALSE(musicPlaying(MusicTrack::Puzzle));
}

// The first level solved with the moves the solver finds: gold in time and moves in one run.
// The debrief comes in with the awards turning to gold, the win is saved, and Continue goes on
// to the next level with the stars counted.
TEST_F(InterfaceJourneyTest, ASolvedLevelReachesTheDebriefWithItsAwards) {
  startPlaying(GameMode::Inventor);
  EXPECT_TRUE(musicPlaying(MusicTrack::Puzzle));
  EXPECT_FALSE(musicPlaying(MusicTrack::Ambient));
  for (const int32_t tile : FirstLevelSolution) {
    clickTile(tile);
  }
  ASSERT_TRUE(puzzles().puzzle() != nullptr && puzzles().puzzle()->solved());
  ASSERT_TRUE(reach(Screen::Result, 20000));
  EXPECT_EQ(puzzles().puzzle(), nullptr) << "the solved puzzle is unloaded after scoring";
  EXPECT_EQ(releaseScreens(), std::vector<Screen>{Screen::Result})
      << "the result board is up before the solved puzzle goes";
  const LevelProgress record = firstRecord();
  EXPECT_TRUE(record.has(Completed | TimeGold | MovesGold | TripleGold)) << record.flags;
  EXPECT_EQ(record.bestMoves, 3);
  EXPECT_LE(record.bestTime, 7);
  EXPECT_EQ(savedProgress().record(0), record) << "the win is saved";
  EXPECT_EQ(progress().totalStars(), 10);
  const DebriefWidgets& debrief = ui().widgets().debrief;
  EXPECT_EQ(debrief.board.getState(), UIWidgetFrame::Intro);
  EXPECT_EQ(debrief.moves.target(), 3);
  EXPECT_FALSE(debrief.tripleGoldStar.hidden());
  EXPECT_FALSE(musicPlaying(MusicTrack::Puzzle));
  forgetSounds();
  play(1300);
  EXPECT_TRUE(heard(TableSound::AwardRotate90)) << "the completion prism turns at 1200 ms";

  settle();
  ASSERT_TRUE(click("debrief.continueButton"));
  ASSERT_TRUE(reach(Screen::LevelSelect, 2000));
  EXPECT_EQ(ui().widgets().levelSelect.list.getSelectedRow(), 1);
  EXPECT_EQ(ui().widgets().levelSelect.stars.target(), 10);
  EXPECT_TRUE(musicPlaying(MusicTrack::Ambient));
  settle();
  EXPECT_FALSE(ui().widgets().inventorDetails[0].panel.collapsed() &&
               ui().widgets().inventorDetails[1].panel.collapsed())
      << "the next level's details are in";
}

// A challenge fails when its limit is reached: the Time challenge when its clock, started at
// -2 s, shows the limit (the default, or the one a typed word set, before the level or while
// it is played); the Move challenge at the tenth move. The failure board of the challenge
// comes, the attempt is saved, and Back and Retry lead on.
TEST_F(InterfaceJourneyTest, AChallengeFailsAtItsLimit) {
  struct Case {
    GameMode mode;
    int32_t timeLimit;
    // The time-limit word typed once play has started; none when empty.
    const char* typedInPlay;
    int32_t limitInPlay;
    const char* failureMesh;
    const char* leaveBy;
    Screen leadsTo;
  };
  constexpr int32_t Default = DefaultChallengeTimeLimit;
  for (const Case& test : {Case{GameMode::Time, Default, "", Default, "meshChallengeFailTime",
                                "challengeResult.failureBack", Screen::LevelSelect},
                           Case{GameMode::Time, 10, "", 10, "meshChallengeFailTime",
                                "challengeResult.failureRetry", Screen::Playing},
                           Case{GameMode::Time, Default, "sprintcap10", 10, "meshChallengeFailTime",
                                "challengeResult.failureBack", Screen::LevelSelect},
                           Case{GameMode::Time, Default, "sprintcap45", 45, "meshChallengeFailTime",
                                "challengeResult.failureBack", Screen::LevelSelect},
                           Case{GameMode::Move, Default, "", Default, "meshChallengeFailMoves",
                                "challengeResult.failureRetry", Screen::Playing}}) {
    SCOPED_TRACE(static_cast<int>(test.mode));
    SCOPED_TRACE(test.timeLimit);
    SCOPED_TRACE(test.typedInPlay);
    gameFlow().mode = GameMode::Inventor;
    gameFlow().setChallengeTimeLimit(test.timeLimit);
    startGame();
    completeFirstLevel();
    const LevelProgress before = firstRecord();
    startPlaying(test.mode);
    const bool timed = test.mode == GameMode::Time;
    // The level select gave the limit before the start, and gives a limit typed in play.
    const auto limitShown = [this] {
      const std::vector<UIWidgetCanvas::Line>& lines =
          ui().widgets().challengeDetails[0].limit.lines();
      return lines.size() == 1 ? lines[0].text : std::string("(not one line)");
    };
    EXPECT_EQ(limitShown(),
              challengeLimitWords(timed, timed ? test.timeLimit : MoveChallengeLimit, strings()));
    const Puzzle* puzzle = puzzles().puzzle();
    ASSERT_NE(puzzle, nullptr);
    typeWord(test.typedInPlay);
    EXPECT_EQ(limitShown(),
              challengeLimitWords(timed, timed ? test.limitInPlay : MoveChallengeLimit, strings()));
    if (test.mode == GameMode::Time) {
      // The clock counts from -2 once play starts and fails the puzzle at the limit.
      const UIWidgetClock& clock = ui().widgets().hud.clockHand;
      EXPECT_EQ(clock.limit(), test.limitInPlay);
      const auto limit = static_cast<float>(test.limitInPlay);
      ASSERT_TRUE(playUntil([&] { return clock.getShown() >= limit - 0.5f; }, 60000));
      ASSERT_EQ(puzzles().puzzle(), puzzle) << "the puzzle failed and went before the limit";
      EXPECT_FALSE(puzzle->failed());
      ASSERT_TRUE(playUntil([&] { return puzzle->failed(); }, 1000));
      EXPECT_EQ(ui().display().clockSeconds(), limit);
    } else {
      for (int32_t move = 1; move < MoveChallengeLimit; ++move) {
        clickTile(FirstLevelShuttleTile);
      }
      EXPECT_EQ(ui().display().moveCount(), MoveChallengeLimit - 1);
      EXPECT_FALSE(puzzle->failed());
      clickTile(FirstLevelShuttleTile);
      EXPECT_TRUE(puzzle->failed()) << "the tenth move fails it";
    }
    ASSERT_TRUE(reach(Screen::Result, 5000));
    EXPECT_EQ(puzzles().puzzle(), nullptr);
    ASSERT_FALSE(releaseScreens().empty());
    EXPECT_EQ(releaseScreens().back(), Screen::Playing)
        << "the failure board comes once the failed puzzle has gone";
    const ChallengeResultWidgets& results = ui().widgets().challengeResult;
    EXPECT_EQ(results.failureBoard.getState(), UIWidgetFrame::Intro);
    EXPECT_EQ(results.failureBoard.mesh(), assets().findMesh(test.failureMesh));
    ASSERT_EQ(results.failureWords.lines().size(), 1u);
    EXPECT_EQ(results.failureWords.lines()[0].text,
              challengeLostWords(timed, timed ? test.limitInPlay : MoveChallengeLimit, strings()));
    const LevelProgress after = savedProgress().record(0);
    if (test.mode == GameMode::Time) {
      EXPECT_EQ(after.timeChallengeAttempts, before.timeChallengeAttempts + 1);
    } else {
      EXPECT_EQ(after.moveChallengeAttempts, before.moveChallengeAttempts + 1);
    }
    EXPECT_FALSE(after.has(TimeChallengeWon | MoveChallengeWon));

    settle();
    ASSERT_TRUE(click(test.leaveBy));
    ASSERT_TRUE(reach(test.leadsTo, 2000));
    if (test.leadsTo == Screen::Playing) {
      EXPECT_TRUE(playStarted()) << "Retry plays the level again";
      EXPECT_EQ(ui().currentLevel(), 0);
    } else {
      EXPECT_EQ(ui().currentLevel(), -1);
      EXPECT_TRUE(musicPlaying(MusicTrack::Ambient));
    }
  }
}

// What is locked answers a press with its locked animation and the clank and leaves the
// screen as it was: the Challenge button while the player has no star, a level whose stars
// are not reached, a challenge on a level not yet completed.
TEST_F(InterfaceJourneyTest, LockedThingsRefuseWithTheirAnimationAndTheClank) {
  const TitleWidgets& title = ui().widgets().title;
  EXPECT_EQ(title.titleBoard.custom(), assets().findAnimation("animEntryFirstIntro"));
  EXPECT_EQ(title.menuBoard.custom(), assets().findAnimation("animMenuFirstIntro"));
  EXPECT_EQ(title.challenge.material(), assets().findMaterial("matButtonLocked"));
  settle();
  forgetSounds();
  ASSERT_TRUE(click("title.challenge"));
  play(1000);
  EXPECT_EQ(ui().screen(), Screen::MainMenu);
  EXPECT_EQ(ui().widgets().title.menuBoard.custom(),
            assets().findAnimation("animChallengeModeLocked"));
  EXPECT_TRUE(heardClank());
  EXPECT_FALSE(heard(TableSound::FrameFlip));

  struct Case {
    const char* what;
    GameMode mode;
    bool firstCompleted;
    int32_t row;
  };
  for (const Case& test :
       {Case{"a level needing three stars", GameMode::Inventor, false, 3},
        Case{"a Time challenge on a level not completed", GameMode::Time, true, 1}}) {
    SCOPED_TRACE(test.what);
    gameFlow().mode = GameMode::Inventor;
    startGame();
    if (test.firstCompleted) {
      completeFirstLevel();
      startGame();
      EXPECT_EQ(ui().widgets().title.challenge.material(), assets().findMaterial("matButtonRound"));
    }
    enterLevelSelect(test.mode);
    selectRow(test.row);
    forgetSounds();
    ASSERT_TRUE(click("levelSelect.play"));
    play(1000);
    EXPECT_EQ(ui().screen(), Screen::LevelSelect);
    EXPECT_EQ(ui().widgets().levelSelect.board.custom(), assets().findAnimation("animLocked"));
    EXPECT_TRUE(heardClank());
    EXPECT_FALSE(gameFlow().pendingPuzzleName);
    EXPECT_EQ(ui().currentLevel(), -1);
    settle();
    EXPECT_EQ(ui().widgets().levelSelect.play.getState(), UIWidgetButton::Idle)
        << "Play can be pressed again";
  }
}

// The options: the volume dials set the volume where they are clicked and follow a drag at
// once, each saved; the resolution dial and the display switch change their settings and ask
// for the window to be made again.
TEST_F(InterfaceJourneyTest, TheOptionsChangeTheVolumesAndTheWindow) {
  settle();
  ASSERT_TRUE(click("title.options"));
  ASSERT_TRUE(reach(Screen::OptionsScreen, 1000));
  settle();
  const OptionsWidgets& options = ui().widgets().options;

  struct VolumeCase {
    const char* dial;
    float value;
    float Preferences::*preference;
    std::function<float()> soundVolume;
  };
  const VolumeCase volumes[] = {
      {"options.musicVolume", 0.2f, &Preferences::musicVolume,
       [&] { return sounds().musicVolume(); }},
      {"options.effectsVolume", 0.9f, &Preferences::effectsVolume,
       [&] { return sounds().effectsVolume(); }},
  };
  // The setting as the preferences file holds it.
  const auto saved = [](float Preferences::*setting) {
    Preferences file;
    file.load();
    return file.*setting;
  };
  for (const VolumeCase& test : volumes) {
    SCOPED_TRACE(test.dial);
    const auto at = dialPixel(test.dial, test.value);
    ASSERT_TRUE(at);
    clickAt(*at);
    const float set = preferences().*test.preference;
    EXPECT_NEAR(set, test.value, 0.02f);
    EXPECT_EQ(test.soundVolume(), set);
    EXPECT_NEAR(saved(test.preference), set, 1e-4f) << "the volume is saved";
    const auto* dial = static_cast<const UIWidgetKnob*>(widget(test.dial));
    EXPECT_FLOAT_EQ(dial->targetAngle(), (0.5f - set) * 1.45f);
    EXPECT_GT(dial->turnTimeLeftMs(), 200) << "a click turns the dial over 250 ms";

    // Dragged, it follows at once.
    const auto to = dialPixel(test.dial, 0.7f);
    ASSERT_TRUE(to);
    send(platform::WM_MOUSEMOVE, platform::MK_LBUTTON, (*at)[0], (*at)[1]);
    send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, (*at)[0], (*at)[1]);
    pass(FrameMs);
    send(platform::WM_MOUSEMOVE, platform::MK_LBUTTON, (*to)[0], (*to)[1]);
    pass(FrameMs);
    send(platform::WM_LBUTTONUP, 0, (*to)[0], (*to)[1]);
    EXPECT_NEAR(preferences().*test.preference, 0.7f, 0.02f);
    EXPECT_EQ(dial->turnTimeLeftMs(), -1);
    EXPECT_FLOAT_EQ(dial->angle(), (0.5f - preferences().*test.preference) * 1.45f);
    settle();
  }
  EXPECT_TRUE(musicPlaying(MusicTrack::Ambient));

  // Clicked near its left end, the music dial is silent and the music stops.
  const auto silent = dialPixel("options.musicVolume", -0.05f);
  ASSERT_TRUE(silent);
  clickAt(*silent);
  EXPECT_EQ(preferences().musicVolume, 0.0f);
  EXPECT_FALSE(musicPlaying(MusicTrack::Ambient));
  settle();

  // The resolution dial: left small, middle medium, right large; only a change asks for a
  // new window.
  struct ResolutionCase {
    float pointer;
    int32_t setting;
    float angle;
    bool recreate;
  };
  ASSERT_EQ(preferences().resolution, 0);
  for (const ResolutionCase& test :
       {ResolutionCase{0.9f, 2, -0.6f, true}, ResolutionCase{0.85f, 2, -0.6f, false},
        ResolutionCase{0.5f, 1, 0.0f, true}, ResolutionCase{0.1f, 0, 0.6f, true}}) {
    SCOPED_TRACE(test.pointer);
    preferences().recreateRequest = false;
    const auto at = dialPixel("options.resolution", test.pointer);
    ASSERT_TRUE(at);
    clickAt(*at);
    EXPECT_EQ(preferences().resolution, test.setting);
    EXPECT_EQ(preferences().recreateRequest, test.recreate);
    EXPECT_FLOAT_EQ(options.resolution.angle(), test.angle);
    settle();
  }

  for (const bool fullscreen : {true, false}) {
    preferences().recreateRequest = false;
    ASSERT_TRUE(click("options.displayMode"));
    EXPECT_EQ(preferences().fullscreen, fullscreen);
    EXPECT_TRUE(preferences().recreateRequest);
    EXPECT_FLOAT_EQ(options.displayMode.targetAngle(), fullscreen ? -1.5708f : 1.5708f);
    settle();
  }

  // The colour switch turns the steam marks on and off and saves the choice at once; the
  // puzzle's next frame draws with it, so no new window is asked for.
  for (const bool marks : {true, false}) {
    preferences().recreateRequest = false;
    ASSERT_TRUE(click("options.colourShapes"));
    EXPECT_EQ(preferences().colourShapes, marks);
    EXPECT_FALSE(preferences().recreateRequest);
    EXPECT_FLOAT_EQ(options.colourShapes.targetAngle(), marks ? -1.5708f : 1.5708f);
    Preferences written;
    written.load();
    EXPECT_EQ(written.colourShapes, marks);
    settle();
  }
}

// Pause fades the puzzle's sounds out over a second and resume brings them back: the effects
// fade factor goes to 0 and back to 1; the puzzle music fades to nothing and back to the
// music volume, while the Time challenge's music stops and plays again.
TEST_F(InterfaceJourneyTest, PauseFadesThePuzzleSoundsOutAndResumeBringsThemBack) {
  for (const auto& [mode, track] : {std::pair{GameMode::Inventor, MusicTrack::Puzzle},
                                    std::pair{GameMode::Time, MusicTrack::TimeMode}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    gameFlow().mode = GameMode::Inventor;
    startGame();
    completeFirstLevel();
    startPlaying(mode);
    ASSERT_TRUE(musicPlaying(track));
    // The puzzle's sounds fade in after the load.
    ASSERT_TRUE(playUntil([&] { return sounds().effectsFadeFactor() == 1.0f; }, 5000));
    const SoundSlot* music = sounds().musicSlot(track);

    ASSERT_TRUE(click("hud.pause"));
    ASSERT_TRUE(reach(Screen::Paused, 1000));
    play(1100);
    EXPECT_FLOAT_EQ(sounds().effectsFadeFactor(), 0.0f);
    if (mode == GameMode::Time) {
      EXPECT_FALSE(musicPlaying(track));
    } else {
      EXPECT_EQ(std::make_pair(music->fadeTarget, music->fadeDurationMs),
                std::make_pair(0.0f, 1000));
    }

    settle();
    ASSERT_TRUE(click("hud.resume"));
    ASSERT_TRUE(reach(Screen::Playing, 1000));
    play(1100);
    EXPECT_FLOAT_EQ(sounds().effectsFadeFactor(), 1.0f);
    EXPECT_TRUE(musicPlaying(track));
    if (mode != GameMode::Time) {
      EXPECT_EQ(std::make_pair(music->fadeTarget, music->fadeDurationMs),
                std::make_pair(sounds().musicVolume(), 1000));
    }
  }
}

// With sound the options board has no notice. Without a sound device it says so in the
// player's language, below the dials, and the volume dials stay where the preferences put
// them: a click neither turns them nor changes what is saved.
TEST_F(InterfaceJourneyTest, WithoutSoundTheOptionsSaySoAndTheVolumeDialsStayStill) {
  EXPECT_TRUE(ui().widgets().options.soundNotice.hidden());
  EXPECT_TRUE(ui().widgets().options.soundNotice.lines().empty());

  services().sounds = nullptr;
  startGame();
  settle();
  ASSERT_TRUE(click("title.options"));
  ASSERT_TRUE(reach(Screen::OptionsScreen, 1000));
  settle();
  const UIWidgetCanvas& notice = ui().widgets().options.soundNotice;
  EXPECT_EQ(ui().namedWidget("options.soundNotice"), &notice);
  EXPECT_FALSE(notice.hidden());
  EXPECT_TRUE(notice.textureRequested());
  const StringMultiLine* text = strings().find("strNoSound");
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(notice.lines().size(), text->lines().size());
  for (std::size_t line = 0; line < notice.lines().size(); ++line) {
    EXPECT_EQ(notice.lines()[line].text, text->lines()[line]);
  }
  const auto shown = ui().screenPosition(notice);
  ASSERT_TRUE(shown);
  EXPECT_GT((*shown)[0], ViewportWidth / 2);
  EXPECT_LT((*shown)[0], ViewportWidth);
  EXPECT_GT((*shown)[1], ViewportHeight / 2);
  EXPECT_LT((*shown)[1], ViewportHeight);

  for (const char* name : {"options.musicVolume", "options.effectsVolume"}) {
    SCOPED_TRACE(name);
    const auto* dial = static_cast<const UIWidgetKnob*>(widget(name));
    const float angle = dial->targetAngle();
    const auto at = dialPixel(name, 0.1f);
    ASSERT_TRUE(at);
    clickAt(*at);
    pass(FrameMs);
    EXPECT_EQ(preferences().musicVolume, Preferences().musicVolume);
    EXPECT_EQ(preferences().effectsVolume, Preferences().effectsVolume);
    EXPECT_FLOAT_EQ(dial->targetAngle(), angle);
    Preferences saved;
    saved.load();
    EXPECT_EQ(saved.musicVolume, Preferences().musicVolume) << "nothing is saved";
    EXPECT_EQ(saved.effectsVolume, Preferences().effectsVolume) << "nothing is saved";
    settle();
  }
}

// Quit on the main menu fades the music out for a second and a half before the game ends.
TEST_F(InterfaceJourneyTest, QuitFadesTheMusicBeforeTheGameEnds) {
  settle();
  ASSERT_TRUE(click("title.quit"));
  play(300);
  const SoundSlot* music = sounds().musicSlot(MusicTrack::Ambient);
  EXPECT_EQ(music->fadeTarget, 0.0f);
  EXPECT_EQ(music->fadeDurationMs, 1500);
  EXPECT_TRUE(playUntil([&] { return music->fadeElapsedMs >= 1300; }, 2000));
  EXPECT_FALSE(ui().quitRequested());
  EXPECT_TRUE(playUntil([&] { return ui().quitRequested(); }, 500));
  EXPECT_EQ(ui().screen(), Screen::Quitting);
  EXPECT_FALSE(musicPlaying(MusicTrack::Ambient));
}

// Two presses within one frame: only the later one is taken.
TEST_F(InterfaceJourneyTest, TwoClicksInOneFrameKeepTheLater) {
  settle();
  const auto options = positionOf("title.options");
  const auto howto = positionOf("title.howto");
  ASSERT_TRUE(options && howto);
  for (const auto& at : {*options, *howto}) {
    send(platform::WM_MOUSEMOVE, 0, at[0], at[1]);
    send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, at[0], at[1]);
  }
  ASSERT_TRUE(reach(Screen::HowtoPageOne, 1000));
  EXPECT_EQ(ui().widgets().title.options.getState(), UIWidgetButton::Idle);
}

// The second press of a quick series, which brings a double-click after it, presses a button as
// any press does.
TEST_F(InterfaceJourneyTest, ThePressOfADoubleClickPressesAButton) {
  settle();
  const auto at = positionOf("title.options");
  ASSERT_TRUE(at);
  send(platform::WM_MOUSEMOVE, 0, (*at)[0], (*at)[1]);
  send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, (*at)[0], (*at)[1]);
  send(platform::WM_LBUTTONDBLCLK, platform::MK_LBUTTON, (*at)[0], (*at)[1]);
  pass(FrameMs);
  send(platform::WM_LBUTTONUP, 0, (*at)[0], (*at)[1]);
  EXPECT_TRUE(reach(Screen::OptionsScreen, 1000));
}

// A double-click on a row of the level list plays that level as Play does.
TEST_F(InterfaceJourneyTest, ADoubleClickOnTheListStartsTheLevelAsPlayDoes) {
  completeFirstLevel();
  enterLevelSelect(GameMode::Inventor);
  const auto at = rowPixel(1);
  ASSERT_TRUE(at);
  clickAt(*at);
  send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, (*at)[0], (*at)[1]);
  send(platform::WM_LBUTTONDBLCLK, platform::MK_LBUTTON, (*at)[0], (*at)[1]);
  pass(FrameMs);
  send(platform::WM_LBUTTONUP, 0, (*at)[0], (*at)[1]);
  ASSERT_TRUE(reach(Screen::Playing, 3000));
  EXPECT_EQ(ui().currentLevel(), 1);
  ASSERT_TRUE(playStarted());
  settle();
  EXPECT_EQ(ui().widgets().levelSelect.play.getState(), UIWidgetButton::Idle)
      << "the double-click pressed Play, which is ready again";
}

// Restart in Inventor mode waits until the counters have rolled back to 0 and 600 ms have
// passed before it asks for the puzzle again.
TEST_F(InterfaceJourneyTest, RestartInInventorWaitsForTheCountersToRollBack) {
  startPlaying(GameMode::Inventor);
  clickTile(FirstLevelSolution[0]);
  play(4000);
  ASSERT_TRUE(click("hud.pause"));
  ASSERT_TRUE(reach(Screen::Paused, 1000));
  settle();
  const HudWidgets& hud = ui().widgets().hud;
  ASSERT_GT(hud.timeCounter.getShown(), 3.0f);
  ASSERT_TRUE(click("hud.restart"));
  int32_t waited = 0;
  while (!gameFlow().pendingPuzzleName && waited < 5000) {
    EXPECT_EQ(ui().screen(), Screen::Paused);
    pass(FrameMs);
    waited += FrameMs;
  }
  ASSERT_TRUE(gameFlow().pendingPuzzleName);
  EXPECT_GE(waited, 600);
  EXPECT_EQ(hud.timeCounter.getShown(), 0.0f);
  EXPECT_EQ(hud.moveCounter.getShown(), 0.0f);
  EXPECT_EQ(ui().screen(), Screen::Playing);
  EXPECT_EQ(firstRecord().attempts, 1);
  play(2000);
  EXPECT_EQ(firstRecord().attempts, 1) << "the restart happens once";
}

// Continue on the debrief of the last level of the list keeps that level selected.
TEST_F(InterfaceJourneyTest, ContinueOnTheLastLevelKeepsTheSelection) {
  useLevels({{}, {}});
  completeFirstLevel();
  enterLevelSelect(GameMode::Inventor);
  selectRow(1);
  ASSERT_TRUE(click("levelSelect.play"));
  ASSERT_TRUE(reach(Screen::Playing, 1000));
  ASSERT_TRUE(playStarted());
  for (const int32_t tile : FirstLevelSolution) {
    clickTile(tile);
  }
  ASSERT_TRUE(reach(Screen::Result, 20000));
  EXPECT_TRUE(progress().record(1).has(Completed));
  settle();
  ASSERT_TRUE(click("debrief.continueButton"));
  ASSERT_TRUE(reach(Screen::LevelSelect, 2000));
  EXPECT_EQ(ui().widgets().levelSelect.list.getSelectedRow(), 1);
}

// levelFailure in Inventor mode, which play never causes, logs its warning, records nothing
// and raises no board; the screen is the result screen all the same.
TEST_F(InterfaceJourneyTest, LevelFailureInInventorLogsAndRecordsNothing) {
  startPlaying(GameMode::Inventor);
  const LevelProgress before = firstRecord();
  forgetSounds();
  ui().levelFailure();
  EXPECT_TRUE(logged("Warning: levelFailure() called from an unexpected gameMode\n"));
  EXPECT_EQ(firstRecord(), before);
  EXPECT_TRUE(ui().widgets().challengeResult.failureBoard.collapsed());
  EXPECT_EQ(ui().screen(), Screen::Result);
  EXPECT_TRUE(heard(TableSound::FrameFailureIntro));
  EXPECT_TRUE(heard(TableSound::FrameExtro));
}

// levelComplete with no level being played (a puzzle opened from outside the level list) logs
// its line, records nothing and still shows the result board.
TEST_F(InterfaceJourneyTest, LevelCompleteWithoutALevelLogsAndStillShowsTheBoard) {
  settle();
  const std::vector<LevelProgress> before = progress().records();
  ui().levelComplete();
  EXPECT_TRUE(logged("currentLevelId out of range in Interface3D::levelComplete()\n"));
  EXPECT_EQ(progress().records(), before);
  EXPECT_EQ(progress().totalSeconds(), 0);
  EXPECT_EQ(ui().widgets().debrief.board.getState(), UIWidgetFrame::Intro);
  EXPECT_EQ(ui().screen(), Screen::Result);
  settle();
  ASSERT_TRUE(click("debrief.continueButton"));
  EXPECT_TRUE(reach(Screen::LevelSelect, 2000)) << "Continue leads on all the same";
}

// The details panel of the level select turns over to the level's records with its front
// flip button, the records counting up, and back with its back flip button.
TEST_F(InterfaceJourneyTest, TheDetailsPanelTurnsToItsRecordsAndBack) {
  progress().recordCompletion(levelList()->level(0), 12, 6);
  progress().recomputeAwards(levelList());
  enterLevelSelect(GameMode::Inventor);
  const InventorDetailsWidgets* shown = nullptr;
  for (const InventorDetailsWidgets& pair : ui().widgets().inventorDetails) {
    if (!pair.panel.collapsed()) {
      shown = &pair;
    }
  }
  ASSERT_NE(shown, nullptr);
  forgetSounds();
  ASSERT_TRUE(click("sharedInventorDetails.frontFlip"));
  play(200);
  EXPECT_EQ(shown->innerBoard.custom(), assets().findAnimation("animChallengeIntro"));
  EXPECT_EQ(shown->bestTime.target(), 12);
  EXPECT_LT(shown->bestTime.getShown(), 12.0f) << "the best time counts up";
  EXPECT_LT(shown->bestMoves.getShown(), 6.0f) << "the best moves count up";
  EXPECT_TRUE(heard(TableSound::FrameFlip));
  settle();
  ASSERT_TRUE(click("sharedInventorDetails.backFlip"));
  play(200);
  EXPECT_EQ(shown->innerBoard.custom(), assets().findAnimation("animChallengeExtro"));
}

// A level whose puzzle does not load does not leave the player before a shut iris: the level
// select comes back with the iris open, and another level can be played.
TEST_F(InterfaceJourneyTest, ALevelWhosePuzzleFailsToLoadLeadsBackToTheLevelSelect) {
  useLevels({{}, {"data/puzzles/no-such.puzzle", 0}});
  enterLevelSelect(GameMode::Inventor);
  selectRow(1);
  ASSERT_TRUE(click("levelSelect.play"));
  ASSERT_TRUE(reach(Screen::Playing, 1000));
  ASSERT_TRUE(reach(Screen::LevelSelect, 3000)) << loggedText();
  EXPECT_TRUE(logged("Error opening file data/puzzles/no-such.puzzle\n"));
  EXPECT_TRUE(logged("Error loading puzzle data file data/puzzles/no-such.puzzle\n"));
  EXPECT_TRUE(logged("The puzzle of level 1 did not load; back to the level select.\n"));
  EXPECT_EQ(puzzles().puzzle(), nullptr);
  EXPECT_FALSE(ui().display().irisClosing());
  EXPECT_EQ(ui().currentLevel(), -1);
  EXPECT_EQ(ui().widgets().hud.root.getState(), UIWidgetFrame::Extro);
  EXPECT_TRUE(musicPlaying(MusicTrack::Ambient));
  EXPECT_EQ(firstRecord().attempts, 0);
  EXPECT_EQ(noticeTexts(ui().widgets().levelSelect.notice),
            (std::vector<std::string>{"This level could not be started:",
                                      "its files are missing or damaged."}))
      << "the player is told why nothing was played";

  settle();
  selectRow(0);
  ASSERT_TRUE(click("levelSelect.play"));
  ASSERT_TRUE(reach(Screen::Playing, 1000));
  EXPECT_TRUE(playStarted()) << "the next level plays";
  EXPECT_TRUE(ui().widgets().levelSelect.notice.lines().empty());
}

// A win that cannot be saved (here the data folder cannot be made) is not shown as kept: the
// debrief says so, the log says why, and the next save goes through.
TEST_F(InterfaceJourneyTest, AWinThatCannotBeSavedSaysSoOnTheDebrief) {
  startPlaying(GameMode::Inventor);
  writeTempFile("blocked", "a file where the data folder should be");
  setenv("XDG_DATA_HOME", (tempFolder() / "blocked").c_str(), 1);
  for (const int32_t tile : FirstLevelSolution) {
    clickTile(tile);
  }
  ASSERT_TRUE(reach(Screen::Result, 20000));
  EXPECT_TRUE(logged("Error writing file playerInfo.dat: Not a directory\n"));
  EXPECT_EQ(noticeTexts(ui().widgets().debrief.notice),
            (std::vector<std::string>{"This result could not be saved.",
                                      "The game tries again after your next level."}));
  EXPECT_TRUE(firstRecord().has(Completed)) << "the win is kept for the next save";
}

// A damaged progress file is told on the title, with the place of the copy kept beside it.
TEST_F(InterfaceJourneyTest, TheTitleTellsOfADamagedProgressFileAndItsCopy) {
  EXPECT_TRUE(ui().widgets().title.notice.lines().empty());
  writeTempFile("data/Ostrel Studios/Tarn Vee/playerInfo.dat", std::string(20, '\x01'));
  EXPECT_FALSE(progress().load(PlayerProgress::FileName));
  ui().showTitle();
  const std::string copy =
      (tempFolder() / "data" / "Ostrel Studios" / "Tarn Vee" / "playerInfo.dat.damaged").string();
  EXPECT_EQ(noticeTexts(ui().widgets().title.notice),
            (std::vector<std::string>{"Your progress file was damaged. A copy is kept at", copy}));
}

// The Preview button of a level with a tune to play starts the tune's preview and stops it.
TEST_F(InterfaceJourneyTest, PreviewPlaysTheTuneOfTheLevel) {
  useLevels({{"data/puzzles/three-strikes.puzzle", 0}});
  startPlaying(GameMode::Inventor);
  ASSERT_TRUE(puzzles().puzzle()->hasPlayTune());
  EXPECT_FALSE(musicPlaying(MusicTrack::Puzzle)) << "a tune level plays without music";
  ASSERT_TRUE(click("hud.preview"));
  play(300);
  EXPECT_GE(puzzles().puzzle()->playState().tunePreviewTimeMs, 0);
  settle();
  ASSERT_TRUE(click("hud.preview"));
  play(300);
  EXPECT_EQ(puzzles().puzzle()->playState().tunePreviewTimeMs, -1);
}

// While the preview plays, the tune's lights come on one by one as its notes sound, in the
// order they are played, each popping up as it lights.
TEST_F(InterfaceJourneyTest, TheTunesLightsComeOnNoteByNoteAsThePreviewPlays) {
  useLevels({{"data/puzzles/three-strikes.puzzle", 0}});
  startPlaying(GameMode::Inventor);
  const auto& indicators = ui().widgets().hud.tuneIndicators;
  ASSERT_FALSE(indicators[2].hidden());
  ASSERT_TRUE(indicators[3].hidden());
  ASSERT_TRUE(click("hud.preview"));
  std::vector<int32_t> litCounts;
  ASSERT_TRUE(playUntil(
      [&] {
        int32_t lit = 0;
        for (std::size_t index = 0; index < 3; ++index) {
          if (indicators[index].light() == UIWidgetTuneIndicator::Light::Lit) {
            EXPECT_EQ(lit, static_cast<int32_t>(index)) << "the lights come on in order";
            ++lit;
          }
        }
        if (litCounts.empty() || litCounts.back() != lit) {
          litCounts.push_back(lit);
          if (lit > 0) {
            EXPECT_LT(indicators[static_cast<std::size_t>(lit - 1)].pulseTimeMs(),
                      UIWidgetTuneIndicator::PulseLength);
          }
        }
        return lit == 3;
      },
      5000));
  EXPECT_EQ(litCounts, (std::vector<int32_t>{0, 1, 2, 3}));
}

// The display's Undo takes the last move back and its Hint lights the next click of the
// shortest solution, each with the button's sound, as Backspace and H do; the win after them
// is a helped one, completed without awards.
TEST_F(InterfaceJourneyTest, TheDisplaysUndoAndHintHelpAsTheKeysDo) {
  startPlaying(GameMode::Inventor);
  const BoardLayout start = puzzles().layout();
  clickTile(FirstLevelSolution[0]);
  ASSERT_NE(puzzles().layout(), start);
  forgetSounds();
  ASSERT_TRUE(click("hud.undo"));
  EXPECT_TRUE(playUntil([&] { return puzzles().settled() && puzzles().layout() == start; }, 3000));
  EXPECT_TRUE(sounds().buttonPressSlot().sound != nullptr &&
              sounds().buttonPressSlot().sound->isPlaying());
  settle();
  // Both award wheels turn past bronze: a helped win earns neither award.
  const HudWidgets& hud = ui().widgets().hud;
  EXPECT_FLOAT_EQ(hud.timeAwardWheel.angle(), awardWheelAngle(3));
  EXPECT_FLOAT_EQ(hud.moveAwardWheel.angle(), awardWheelAngle(3));
  EXPECT_EQ(ui().display().awardTracking().timeAwardLevel, 3);

  ASSERT_TRUE(click("hud.hint"));
  ASSERT_TRUE(playUntil([&] { return puzzles().puzzle()->playState().hintTile != -1; }, 5000));
  EXPECT_EQ(puzzles().puzzle()->playState().hintTile, FirstLevelSolution[0]);
  for (const int32_t tile : FirstLevelSolution) {
    clickTile(tile);
  }
  ASSERT_TRUE(reach(Screen::Result, 20000));
  EXPECT_EQ(firstRecord().flags, Completed);
  EXPECT_EQ(firstRecord().bestTime, -1);
  EXPECT_FALSE(ui().widgets().debrief.helpNote.lines().empty());
}

// As the level opens its plate names it over its goal, and goes when its time is up, at a key
// or a click, or with the first move; play goes on under it.
TEST_F(InterfaceJourneyTest, TheLevelCardShowsAsTheLevelOpensAndGoes) {
  using Shows = Interface3D::PlateShows;
  struct Case {
    const char* how;
    std::function<void()> dismiss;
  };
  const Case cases[] = {
      {"its time", [&] { play(Interface3D::LevelCardMs + FrameMs); }},
      {"a key", [&] { send(platform::WM_KEYDOWN, platform::VK_H, 0, 0); }},
      {"a click", [&] { send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 5, 5); }},
      {"the first move", [&] { clickTile(FirstLevelSolution[0]); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.how);
    startGame();
    startPlaying(GameMode::Inventor);
    ASSERT_EQ(ui().plateShows(), Shows::LevelCard);
    send(platform::WM_KEYDOWN, platform::VK_F12, 0, 0);
    play(FrameMs);
    ASSERT_EQ(ui().plateShows(), Shows::LevelCard) << "a screenshot takes the card as it is";
    const LevelInfo* level = levelList()->levelAt(0);
    ASSERT_NE(level, nullptr);
    const std::vector<std::string> texts = noticeTexts(ui().widgets().levelPlate.text);
    ASSERT_EQ(texts.size(), 1 + level->description.lineCount());
    EXPECT_EQ(texts[0], level->displayName);
    EXPECT_EQ(texts[1], level->description.lines()[0]);
    EXPECT_FALSE(ui().widgets().levelPlate.root.hidden());
    play(1000);
    EXPECT_EQ(ui().plateShows(), Shows::LevelCard) << "it stays a while";
    test.dismiss();
    play(FrameMs);
    EXPECT_EQ(ui().plateShows(), Shows::Nothing);
    EXPECT_TRUE(ui().widgets().levelPlate.root.hidden());
  }
}

// At the win the plate says the level is solved for a while and then leaves the machine in
// view, the win's chime rings, the machine runs on at least the game's least finish before the
// iris closes, and the debrief still comes; a click cuts the finish short.
TEST_F(InterfaceJourneyTest, AWinShowsTheSolvedSignAndRunsOnBeforeTheDebrief) {
  using Shows = Interface3D::PlateShows;
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "watched");
    startGame();
    startPlaying(GameMode::Inventor);
    forgetSounds();
    for (const int32_t tile : FirstLevelSolution) {
      clickTile(tile);
    }
    ASSERT_TRUE(puzzles().puzzle() != nullptr && puzzles().puzzle()->solved());
    play(FrameMs);
    EXPECT_EQ(ui().plateShows(), Shows::Solved);
    const std::vector<std::string> texts = noticeTexts(ui().widgets().levelPlate.text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "Solved!");
    EXPECT_TRUE(heard(TableSound::PuzzleDone));
    if (skip) {
      puzzles().click(0);
      play(FrameMs);
      EXPECT_TRUE(ui().display().irisClosing());
      EXPECT_LT(puzzles().puzzle()->finishTime(), 1000);
    } else {
      play(Interface3D::SolvedSignMs / 2);
      EXPECT_EQ(ui().plateShows(), Shows::Solved) << "the sign stays a while";
      play(Interface3D::SolvedSignMs);
      EXPECT_EQ(ui().plateShows(), Shows::SolvedShown);
      EXPECT_TRUE(ui().widgets().levelPlate.root.hidden()) << "the machine shows uncovered";
      ASSERT_TRUE(playUntil([&] { return ui().display().irisClosing(); }, 20000));
      EXPECT_GE(puzzles().puzzle()->finishTime(), GameMinimumFinishMs);
    }
    ASSERT_TRUE(reach(Screen::Result, 20000));
    EXPECT_EQ(ui().plateShows(), Shows::Nothing);
    EXPECT_TRUE(ui().widgets().levelPlate.root.hidden());
  }
}

// Undo and Hint are the Inventor's: a challenge's display has neither.
TEST_F(InterfaceJourneyTest, AChallengesDisplayHasNoUndoOrHint) {
  completeFirstLevel();
  startGame();
  startPlaying(GameMode::Time);
  EXPECT_TRUE(ui().widgets().hud.undo.hidden());
  EXPECT_TRUE(ui().widgets().hud.hint.hidden());
}

// A hint asked for on a board no solution can be found from says so under the counters, in
// the player's language, until the board changes.
TEST_F(InterfaceJourneyTest, AHintWithNoSolutionSaysSoUntilTheNextMove) {
  useLevels({{fixturePath("runtime/shuttle.puzzle"), 0}});
  startPlaying(GameMode::Inventor);
  const UIWidgetCanvas& notice = ui().widgets().hud.hintNotice;
  EXPECT_TRUE(notice.lines().empty());
  ASSERT_TRUE(ui().hint().request(puzzles()));
  ASSERT_TRUE(playUntil([&] { return ui().hint().noSolutionFound(); }, 5000));
  play(FrameMs);
  EXPECT_EQ(noticeTexts(notice), (std::vector<std::string>{"No solution found from here."}));
  EXPECT_EQ(puzzles().puzzle()->playState().hintTile, -1);
  clickTile(1);
  EXPECT_TRUE(notice.lines().empty());
}

// The wheel scrolls the level list on the level select, and nothing elsewhere.
TEST_F(InterfaceJourneyTest, TheWheelScrollsTheListOnlyOnTheLevelSelect) {
  const UIWidgetScroller& list = ui().widgets().levelSelect.list;
  settle();
  const auto title = positionOf("title.play");
  ASSERT_TRUE(title);
  send(platform::WM_MOUSEWHEEL, platform::packWheel(-240, 0), (*title)[0], (*title)[1]);
  EXPECT_EQ(list.speed(), 0.0f);
  enterLevelSelect(GameMode::Inventor);
  const auto at = positionOf("levelSelect.list");
  ASSERT_TRUE(at);
  send(platform::WM_MOUSEWHEEL, platform::packWheel(-240, 0), (*at)[0], (*at)[1]);
  EXPECT_NE(list.speed(), 0.0f);
  play(1000);
  EXPECT_GT(list.position(), 0.0f) << "two notches toward the player scroll down";
}

// After the wheel a click on a row selects that row, at once while the list still coasts and
// when it has come to rest, whether the release comes a frame after the press or with it in
// one frame (a quick click, or a slow frame); the press stops the list.
TEST_F(InterfaceJourneyTest, AClickOnARowAfterTheWheelSelectsThatRow) {
  struct Case {
    const char* what;
    int32_t coastMs;
    bool releaseInThePressFrame;
    int32_t row;
  };
  const Case cases[] = {
      {"at rest, a quick click", 3000, true, 9},
      {"coasting, a quick click", 48, true, 8},
      {"coasting, a frame between", 48, false, 7},
      {"at rest, a frame between", 3000, false, 10},
  };
  useLevels(std::vector<JourneyLevel>(20));
  enterLevelSelect(GameMode::Inventor);
  const UIWidgetScroller& list = ui().widgets().levelSelect.list;
  for (const Case& test : cases) {
    const auto middle = positionOf("levelSelect.list");
    ASSERT_TRUE(middle);
    send(platform::WM_MOUSEMOVE, 0, (*middle)[0], (*middle)[1]);
    send(platform::WM_MOUSEWHEEL, platform::packWheel(-120, 0), (*middle)[0], (*middle)[1]);
    play(test.coastMs);
    ASSERT_EQ(list.speed() != 0.0f, test.coastMs < 1000) << test.what;
    const auto at = rowPixel(test.row);
    ASSERT_TRUE(at);
    if (test.releaseInThePressFrame) {
      send(platform::WM_MOUSEMOVE, 0, (*at)[0], (*at)[1]);
      send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, (*at)[0], (*at)[1]);
      send(platform::WM_LBUTTONUP, 0, (*at)[0], (*at)[1]);
      pass(FrameMs);
    } else {
      clickAt(*at);
    }
    EXPECT_EQ(list.getSelectedRow(), test.row) << test.what;
    EXPECT_EQ(list.speed(), 0.0f) << test.what;
    settle();
  }
}

}  // namespace
