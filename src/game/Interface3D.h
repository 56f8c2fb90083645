#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/CustomFont.h"
#include "core/GameMode.h"
#include "game/HintSearch.h"
#include "game/HowtoBoard.h"
#include "game/InGameDisplay.h"
#include "game/InterfaceServices.h"
#include "game/InterfaceWidgets.h"
#include "game/LevelDetails.h"
#include "game/UiAnimation.h"
#include "platform/WindowGeometry.h"
#include "ui/WidgetCamera.h"
#include "ui/WidgetContext.h"

class Animation;
class Material;
class Mesh;
class PuzzleFlow;
class UIWidget;

// The game's one controller of everything around the puzzle: the title, the main menu, the
// how-to pages, the options, the level select with its details panels, the in-game display,
// the pause screen and the result boards. Every screen is a tree of 3D widgets built once at
// start-up from the asset library and shown or hidden by its frames' animations. Each frame the
// main loop's frame rendering calls update and draw; the window procedure hands it the mouse
// first; the hand-off between the interface and the main loop reads its quit and unload
// requests and calls levelComplete and levelFailure. It owns the three parts it runs: the
// in-game display (the puzzle's host, with the iris), the level details and the how-to board.
//
// Its work is split by topic: Interface3D_build.cpp builds the trees, Interface3D_view.cpp
// holds the camera, picking and the widgets' names, Interface3D_gl.cpp the GL resources and
// drawing, Interface3D_screens.cpp the input and the per-frame screen machine with the menus,
// Interface3D_play.cpp the level select, play, pause and results, Interface3D_results.cpp the
// scoring and the debrief, Interface3D_notices.cpp the notices of what the game could not do
// with the player's files; InGameDisplay, LevelDetails and HowtoBoard hold the parts.
class Interface3D {
 public:
  // Which screen the per-frame handler runs; the codes are the game's own.
  enum class Screen : int32_t {
    Quitting = -1,
    MainMenu = 0,
    HowtoPageOne = 1,
    HowtoPageTwo = 2,
    HowtoPageThree = 4,
    OptionsScreen = 3,
    LevelSelect = 5,
    ChallengeMenu = 6,
    Playing = 7,
    Result = 8,
    Paused = 9,
  };

  // The root trees, drawn, updated and picked in this order.
  static constexpr int32_t RootCount = 18;
  // Slots for sounds played after a delay (the debrief's turns and chimes).
  static constexpr int32_t DelayedSoundCount = 6;

  // Builds every widget from the services' asset library, the fonts in the preferences'
  // language, the animation table and the trees, and sets up the camera for a 4:3 window until
  // setViewport gives the real one. A missing asset is reported by the library and leaves that
  // part empty; a missing font by the font, and its texts stay blank.
  explicit Interface3D(const InterfaceServices& services);
  Interface3D(const Interface3D&) = delete;
  Interface3D& operator=(const Interface3D&) = delete;

  // The puzzle flow that plays the levels (borrowed; null for none), made after the interface
  // because its puzzles report to the in-game display.
  void setPuzzleFlow(PuzzleFlow* flow) { services_.puzzleFlow = flow; }

  // The window's drawing area: the camera's aspect and the pick's pixel scale follow it.
  void setViewport(const platform::Viewport& viewport);
  // After a GL context was made: the viewport, the projection, the level list's and the
  // canvases' textures, the dials turned to the preferences and the sound volumes set from
  // them. Needs a current GL context.
  void initGraphics(const platform::Viewport& viewport);
  // Frees the textures of the level list and the canvases before the GL context goes.
  void releaseGraphics();
  // Loads the interface's camera into GL (unless the typed commands turned the shader effects
  // on) and draws the 18 roots in order with the typed commands' drawing switches; canvases whose
  // text changed are written first. Needs a current GL context.
  void draw(int32_t pass);
  // The widget under the window pixel x, y (from the viewport's top left), which also becomes
  // the hover widget; null when none. A pressed or dragged slider stays the hover widget.
  UIWidget* pick(int32_t x, int32_t y);

  // Takes a window message first: presses wait as the pending click for update, a
  // double-click marks the press it follows, moves and releases go to the widget under the
  // cursor. True when the message was used up.
  bool handleInput(uint32_t message, uint64_t wParam, int64_t lParam);
  // One frame: the level list's texts, the HUD's award tracking, the roots, the delayed sounds,
  // the current screen's handler with its pending click, and the buttons made ready again.
  void update(int32_t elapsedMs);
  // True while clicks must wait (an animation that blocks input is running, a solved puzzle is
  // finishing, the level list may not be touched).
  bool isBusy(uint32_t message) const;
  // Called at start-up once the splash has closed: the title and the menu board come in.
  void showTitle();

  // The iris has shut over a solved puzzle that is still loaded: the result is scored and
  // recorded and its board comes in.
  void levelComplete();
  // A failed puzzle has been unloaded: the attempt is recorded and the failure board comes in.
  void levelFailure();
  // The puzzle asked for could not be loaded: logged, and the player is taken back to the
  // level select with the iris open rather than left before a shut iris.
  void levelLoadFailed();
  // Asks the main loop for the level's puzzle, the level select going out and the display
  // coming in for the game mode.
  void startLevel(int32_t index);
  // Asks for the level's puzzle again from the pause screen; level -1 is the puzzle named by its
  // file that is no level of the list.
  void restartLevel(int32_t index);
  // Interface3D_namedPuzzle.cpp: the developer's way in (TARN_PUZZLE). Plays the puzzle file in
  // Inventor mode from the title's place, as the level select's Play would: as the level of the
  // list whose puzzle it is, else as no level (-1), whose result is shown and not recorded.
  // Nothing without the game flow.
  void startNamedPuzzle(const std::string& puzzleFile);

  // The player's progress changed from outside (a typed command opened every level): the
  // list and the details are written again.
  void markProgressChanged();
  // The Time-challenge limit changed from outside (a typed command): a Time challenge in play
  // runs to it, and the level select's awards panels give it.
  void challengeTimeLimitChanged(int32_t seconds);

  // Interface3D_notices.cpp: the level's plate over the board.
  // Shows the played level's name and goal on the plate for LevelCardMs; nothing for a puzzle
  // that is no level of the list.
  void showLevelCard();
  // What the plate shows now; SolvedShown once the solved sign has been up its while, so the
  // rest of the finish shows the machine uncovered.
  enum class PlateShows { Nothing, LevelCard, Solved, SolvedShown };
  PlateShows plateShows() const { return plateShows_; }
  // How long the level card stays up unless a click, a key or a move puts it away first, ms.
  static constexpr int32_t LevelCardMs = 6000;
  // How long the solved sign stays over the board at the win, ms.
  static constexpr int32_t SolvedSignMs = 2500;

  // The in-game display, the puzzle's host; the level details; the how-to board.
  InGameDisplay& display() { return display_; }
  const InGameDisplay& display() const { return display_; }
  LevelDetails& details() { return details_; }
  // The Inventor's hint, searched a slice each frame of play.
  HintSearch& hint() { return hint_; }
  HowtoBoard& howto() { return howto_; }
  // The widget under the cursor, drawn highlighted, and the widget whose press or animation
  // started last; each null when none.
  const WidgetContext& widgetContext() const { return widgetContext_; }

  // Set when the player quit from the main menu; the main loop then ends.
  bool quitRequested() const { return quit_; }
  // Set when the player left a puzzle; the main loop unloads it and clears the request.
  bool unloadRequested() const { return unload_; }
  void clearUnloadRequest() { unload_ = false; }

  Screen screen() const { return screen_; }
  // The list index of the level played or paused, -1 in the menus.
  int32_t currentLevel() const { return currentLevel_; }
  // Every widget, for the tests and tools that look at or click them.
  InterfaceWidgets& widgets() { return widgets_; }
  const InterfaceWidgets& widgets() const { return widgets_; }
  // The widget of a name such as "title.play" or "hud.pause" (the groups and members of
  // InterfaceWidgets); null for an unknown name.
  UIWidget* namedWidget(std::string_view name);
  // Where a widget shows in the viewport, pixels from its top left: the middle of the side of
  // its collision mesh's (or mesh's) box that faces the eye, as placed now; none for a widget
  // that is hidden or on a hidden or collapsed board, without a mesh or outside the view.
  std::optional<std::array<int32_t, 2>> screenPosition(const UIWidget& widget) const;
  // The box a widget's mesh covers in the viewport as placed now, pixels from its top left:
  // left, top, right and bottom of its bounds' eight corners, not clipped to the viewport; none
  // for a widget that is hidden or on a hidden or collapsed board, without a mesh, or with a
  // corner at or behind the eye.
  std::optional<std::array<float, 4>> screenBox(const UIWidget& widget) const;
  const WidgetCamera& camera() const { return camera_; }
  const std::array<UIWidget*, RootCount>& roots() const { return roots_; }

 private:
  // The world matrix of the widget as the shown trees place it; none when it is hidden or in
  // no root.
  std::optional<Matrix4> shownWorldMatrix(const UIWidget& widget) const;
  // A press that waits for the screen's handler, and whether it is the second of a
  // double-click.
  struct PendingClick {
    UIWidget* widget = nullptr;
    uint64_t wParam = 0;
    int64_t lParam = 0;
    bool doubleClick = false;
  };
  // A sound waiting for its time; id -1 is an empty slot.
  struct DelayedSound {
    int32_t soundId = -1;
    int32_t remainingMs = 0;
  };

  // Interface3D_screens.cpp: the machine and the menus.
  // Delivers the pending click to its widget as a press when it is not busy (as a double-click
  // is, if it is one) and its widget is one of the accepted; clears it unless busy.
  void dispatchPendingClick(std::initializer_list<UIWidget*> accepted);
  void runScreen();
  void handleMainMenu();
  void handleChallengeMenu();
  void handleHowtoPage(Screen page);
  void handleOptions();
  void recycleButtons();
  void updateDelayedSounds(int32_t elapsedMs);
  void showMenu();
  void hideMenu();
  // The player has at least one star: the Challenge button is not locked.
  void updateChallengeButton();
  // What the screens swap in from the asset library, looked up on first use so that a name
  // the library lacks is reported once; null for each one missing.
  struct ScreenAssets {
    Animation* entryFirstIntro = nullptr;
    Animation* menuFirstIntro = nullptr;
    Material* buttonRound = nullptr;
    Material* buttonLocked = nullptr;
    Mesh* challengeFailTime = nullptr;
    Mesh* challengeFailMoves = nullptr;
    Mesh* awardsTime = nullptr;
    Mesh* awardsMoves = nullptr;
  };
  const ScreenAssets& screenAssets();
  // The challenge buttons at 800 ms: the mode, the clock, the boards of that challenge.
  void enterChallenge(GameMode mode);
  // Play or a challenge button at 800 ms: the level select comes in for the game mode.
  void enterLevelSelect();

  // Interface3D_keys.cpp: the keyboard and a controller on the menus.
  // A key-down or button press with its lParam: the bindings' action for the screen (in play
  // only the pause; the board takes the rest); true when the screen used it.
  bool handleKey(uint64_t code, int64_t lParam);
  // The buttons and dials the focus moves among on this screen, in order: only those that show
  // and, for the Challenge button, that are not locked.
  std::vector<UIWidget*> focusOrder();
  // The focus (the hover widget, drawn highlighted) steps along the order, round at its ends;
  // with no focus there yet it takes the first.
  void moveFocus(int32_t step);
  // The hover widget when it is one of the order, else null.
  UIWidget* focusedWidget();
  // A press of the widget as a click on it makes one, taken by the screen's next update.
  void pressWidget(UIWidget& widget);
  // One of the options' dials turned a step (-1 left, 1 right) as a click at that value would
  // turn it; false for no dial of the options or while input must wait.
  bool turnDial(UIWidget& widget, int32_t step);
  // The level list's selection moved a row, clamped to the list, and scrolled into view.
  void selectRow(int32_t step);
  // What Escape or B presses on this screen (Start only on the pause screen); null where there
  // is no way back (the title, play, a result without a Back).
  UIWidget* backWidget(bool pause);

  // Interface3D_play.cpp: the level select, play, pause and the result boards.
  void handleLevelSelect();
  void handlePlaying();
  void handlePaused();
  void handleResult();
  // Back to the level select from a result or a quit: the stars counter rolled up, the row
  // selected, the board in.
  void returnToLevelSelect(int32_t row);
  // Records the unfinished attempt and saves it, the notice saying so when it cannot be saved.
  void recordAttempt(UIWidgetCanvas& notice);
  // After a puzzle that did not load: the display out, the iris open, the level select in.
  void leaveFailedLoad();

  // Interface3D_notices.cpp: the notices on the boards.
  // Every board's notice canvas and every one-line canvas of words on the boards, all of the
  // label's size.
  std::array<UIWidgetCanvas*, 11> notices();
  // Writes the string of the key on the notice, centred, one canvas line per line of the
  // string, with the detail in place of a "%s", in the font (the notices' pale lettering when
  // null); a key the library lacks leaves the notice blank after the library's warning.
  void writeNotice(UIWidgetCanvas& notice, std::string_view key, std::string_view detail = {},
                   const CustomFont* font = nullptr);
  // Saves the progress; when it cannot be saved the notice says so (the log says why), and
  // when it can the notice is blank again.
  void saveProgress(UIWidgetCanvas& notice);
  // Writes the lines on the canvas, centred, from the top, in the font (the notices' pale
  // lettering when null), each shrunk to fit the width (canvas pixels) when wider.
  void writeWords(UIWidgetCanvas& canvas, const std::vector<std::string>& lines,
                  const CustomFont* font, int32_t fitWidth);
  // Under the display's counters: the hint found no solution, while it says so.
  void showHintNotice();
  // Once a frame: the level card goes once its time is up, a move is made or play is left; a
  // solved puzzle shows the solved sign (the puzzle rings the win's chime) until the result.
  void updateLevelPlate(int32_t elapsedMs);
  // A click or a key but the screenshot key puts the level card away; the solved sign stays.
  void dismissLevelCard(uint32_t message, uint64_t wParam);
  // Takes whatever the plate shows away.
  void hideLevelPlate();
  // On the title: the progress file was found damaged, and the path of its copy; nothing when
  // it was whole.
  void writeDamagedProgressNotice();

  // Interface3D_results.cpp: scoring a win, recording it and filling the result boards.
  void scoreAndRecordWin();
  // Writes on the failure board the limit that ran out.
  void writeChallengeLost();
  // Writes the challenge's limit (seconds for the Time challenge, else moves) on both its
  // awards panels.
  void writeChallengeLimit(bool timed, int32_t limit);
  // The debrief's two boards, looked up on first use so that a name the library lacks is
  // reported once; null for each one missing.
  struct DebriefMeshes {
    Mesh* debrief = nullptr;
    Mesh* tripleGold = nullptr;
  };
  const DebriefMeshes& debriefMeshes();

  // The animation of the table (borrowed; null when the library lacks it).
  Animation* animation(UiAnimation which) const { return animationOf(animations_, which); }

  InterfaceServices services_;
  // The hover and focus widgets and the press sound every widget of the trees shares.
  WidgetContext widgetContext_;
  InterfaceWidgets widgets_;
  std::array<UIWidget*, RootCount> roots_{};
  CustomFont font18_;
  CustomFont font18Selected_;
  // The notices' pale lettering, which reads against the dark workshop under the boards.
  CustomFont font18Light_;
  CustomFont fontSymbols_;
  CustomFont font28_;
  UiAnimationTable animations_{};
  InGameDisplay display_;
  HintSearch hint_;
  LevelDetails details_;
  HowtoBoard howto_;
  platform::Viewport viewport_{0, 0, 1024, 768};
  WidgetCamera camera_;

  Screen screen_ = Screen::MainMenu;
  int32_t currentLevel_ = -1;
  // The file of the puzzle named from outside that is no level of the list, for its restart.
  std::string namedPuzzleFile_;
  std::optional<PendingClick> pendingClick_;
  std::array<DelayedSound, DelayedSoundCount> delayedSounds_{};
  std::optional<DebriefMeshes> debriefMeshes_;
  bool quit_ = false;
  bool unload_ = false;
  std::optional<ScreenAssets> screenAssets_;
  // The puzzle asked for did not load; play goes back to the level select.
  bool loadFailed_ = false;
  PlateShows plateShows_ = PlateShows::Nothing;
  // How long the plate has shown what it shows, ms.
  int32_t plateShownMs_ = 0;
};
