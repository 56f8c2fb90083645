#pragma once

#include <array>

#include "ui/UIWidgetButton.h"
#include "ui/UIWidgetCanvas.h"
#include "ui/UIWidgetClock.h"
#include "ui/UIWidgetCounter.h"
#include "ui/UIWidgetFrame.h"
#include "ui/UIWidgetIris.h"
#include "ui/UIWidgetKnob.h"
#include "ui/UIWidgetMesh.h"
#include "ui/UIWidgetScroller2Col.h"
#include "ui/UIWidgetSlider.h"
#include "ui/UIWidgetTuneIndicator.h"

// Every widget of the interface, grouped by the board or panel that holds it. The interface
// owns them all by value and links them into its root trees once, at start-up; nothing is
// created later.

// The title board with the logo and the menu board: its front (Play, Challenge, How to play,
// Options, Quit) and, turned to its back, the challenge menu.
struct TitleWidgets {
  UIWidgetFrame titleBoard;
  UIWidgetFrame menuBoard;
  // T, A, R, N.
  std::array<UIWidgetFrame, 7> logoLetters;
  UIWidgetButton play;
  UIWidgetButton challenge;
  UIWidgetButton howto;
  UIWidgetButton options;
  UIWidgetButton quit;
  UIWidgetButton challengeBack;
  UIWidgetButton timeChallenge;
  UIWidgetButton moveChallenge;
  // The progress file was damaged, and where its copy is; blank otherwise.
  UIWidgetCanvas notice;
};

// The how-to frame: its two-sided board of pages one and two, and the keys board of page three
// that hangs in its place.
struct HowtoWidgets {
  UIWidgetFrame frame;
  UIWidgetFrame board;
  UIWidgetButton backPageOne;
  UIWidgetButton next;
  UIWidgetButton backPageTwo;
  UIWidgetButton previous;
  UIWidgetButton nextPageTwo;
  UIWidgetCanvas pageOne;
  UIWidgetCanvas pageTwo;
  UIWidgetFrame keysBoard;
  UIWidgetButton backPageThree;
  UIWidgetButton previousPageThree;
  UIWidgetCanvas pageThree;
  // Gold, silver and bronze time awards beside the stars they give.
  std::array<UIWidgetMesh, 3> smallAwards;
  std::array<UIWidgetMesh, 6> stars;
};

// The drawing area of the options board's sound notice, texels, and the string it shows.
inline constexpr int32_t SoundNoticeWidth = 224;
inline constexpr int32_t SoundNoticeHeight = 48;
inline constexpr const char* NoSoundKey = "strNoSound";

// The options frame and board.
struct OptionsWidgets {
  UIWidgetFrame frame;
  UIWidgetFrame board;
  UIWidgetButton back;
  UIWidgetKnob musicVolume;
  UIWidgetKnob effectsVolume;
  UIWidgetKnob resolution;
  UIWidgetKnob displayMode;
  // The switch between the steam colours alone and the colours with their marks.
  UIWidgetKnob colourShapes;
  // The line saying the game plays without sound, shown only when it does.
  UIWidgetCanvas soundNotice;
};

// The level-select board.
struct LevelSelectWidgets {
  UIWidgetFrame board;
  UIWidgetButton back;
  UIWidgetButton play;
  UIWidgetCounter stars;
  UIWidgetSlider slider;
  UIWidgetScroller2Col list;
  UIWidgetKnob scrollUp;
  UIWidgetKnob scrollDown;
  UIWidgetMesh overlay;
  // A level did not start, or an attempt was not saved; blank otherwise.
  UIWidgetCanvas notice;
};

// One Inventor details pair (A or B): the details panel, whose two-sided inner board shows the
// level's name and description in front and its thresholds and records behind, and the awards
// panel with the level's awards and stars.
struct InventorDetailsWidgets {
  UIWidgetFrame panel;
  UIWidgetFrame innerBoard;
  UIWidgetCanvas title;
  UIWidgetCanvas description;
  UIWidgetCanvas thresholds;
  UIWidgetCounter bestTime;
  UIWidgetCounter bestMoves;
  UIWidgetFrame awardsPanel;
  // Completion, time, moves.
  std::array<UIWidgetMesh, 3> largeAwards;
  std::array<UIWidgetMesh, 10> stars;
};

// What the two Inventor pairs share: the flip buttons, the six small awards of the thresholds
// side and the two overlays.
struct SharedInventorDetailsWidgets {
  UIWidgetButton frontFlip;
  UIWidgetButton backFlip;
  // Time bronze, silver, gold, then moves bronze, silver, gold.
  std::array<UIWidgetMesh, 6> smallAwards;
  UIWidgetMesh detailsOverlay;
  UIWidgetMesh awardsOverlay;
};

// One challenge details pair (C or D): the panel shows the title and description canvases of
// the Inventor pair of the same letter (A for C, B for D), the awards panel the challenge best.
struct ChallengeDetailsWidgets {
  UIWidgetFrame panel;
  UIWidgetFrame awardsPanel;
  UIWidgetMesh largeAward;
  UIWidgetCounter best;
  std::array<UIWidgetMesh, 3> stars;
  // The challenge's limit, the seconds or the moves it allows, under its name.
  UIWidgetCanvas limit;
};

// What the two challenge pairs share: the two overlays.
struct SharedChallengeDetailsWidgets {
  UIWidgetMesh detailsOverlay;
  UIWidgetMesh awardsOverlay;
};

// One debrief prism in its holder: the holder plays the turns, the prism is preset to the
// award held before. The completion prism uses the first award and the first three stars.
struct DebriefPrismWidgets {
  UIWidgetFrame holder;
  UIWidgetFrame prism;
  // Bronze, silver, gold (the completion prism: its one award).
  std::array<UIWidgetMesh, 3> awards;
  // One, two, then three stars, by face.
  std::array<UIWidgetMesh, 6> stars;
};

// The Inventor result board.
struct DebriefWidgets {
  UIWidgetFrame board;
  UIWidgetButton continueButton;
  UIWidgetCounter time;
  UIWidgetCounter moves;
  DebriefPrismWidgets completion;
  DebriefPrismWidgets timePrism;
  DebriefPrismWidgets movesPrism;
  UIWidgetMesh tripleGoldStar;
  // The run was helped by a hint or a taken-back move; blank otherwise. One line, where the
  // triple-gold star stands on the tall board, which a helped run never earns.
  UIWidgetCanvas helpNote;
  // The result was not saved; blank otherwise.
  UIWidgetCanvas notice;
  // The win in words over the board: each award and how near the next, a new best, the stars.
  UIWidgetCanvas words;
};

// The boards of a won and of a failed challenge.
struct ChallengeResultWidgets {
  UIWidgetFrame successBoard;
  UIWidgetMesh successAward;
  UIWidgetButton successContinue;
  std::array<UIWidgetMesh, 3> successStars;
  UIWidgetFrame failureBoard;
  UIWidgetButton failureBack;
  UIWidgetButton failureRetry;
  // The result was not saved; blank otherwise.
  UIWidgetCanvas successNotice;
  UIWidgetCanvas failureNotice;
  // The won challenge's time or moves against its limit; the limit that ran out.
  UIWidgetCanvas successWords;
  UIWidgetCanvas failureWords;
};

// The in-game display: the frame of shafts and wheels that swings in from the top with the
// Inventor counters and award wheels or the challenge clock, the pause button and the quit
// frame with Restart, Quit, Preview, the Inventor's Undo and Hint and the tune indicators.
struct HudWidgets {
  UIWidgetFrame root;
  UIWidgetMesh swingArm;
  UIWidgetFrame driveWheel;
  UIWidgetFrame upperShaft;
  UIWidgetFrame timerFrame;
  UIWidgetFrame counterFrame;
  UIWidgetFrame clockFrame;
  UIWidgetFrame lowerShaft;
  UIWidgetFrame quitFrame;
  UIWidgetFrame pauseFrame;
  UIWidgetFrame pauseButtonFrame;
  UIWidgetFrame counterweight;
  UIWidgetCounter timeCounter;
  UIWidgetCounter nextTimeThreshold;
  UIWidgetKnob timeAwardWheel;
  UIWidgetCounter moveCounter;
  UIWidgetCounter nextMovesThreshold;
  UIWidgetKnob moveAwardWheel;
  UIWidgetClock clockHand;
  UIWidgetButton pause;
  UIWidgetButton resume;
  UIWidgetButton restart;
  UIWidgetButton quit;
  UIWidgetButton preview;
  // Take back a move and light the tile to click next; in Inventor mode only.
  UIWidgetButton undo;
  UIWidgetButton hint;
  std::array<UIWidgetTuneIndicator, 6> tuneIndicators;
  // Under the counters: the hint found no solution within its search; blank otherwise.
  UIWidgetCanvas hintNotice;
};

// The level's plate at the top of the view, over the board: it names the level and its goal
// for a few seconds as the level opens, and says the level is solved at the win. It is never
// picked, so play goes on under it; hidden otherwise.
struct LevelPlateWidgets {
  UIWidgetFrame root;
  UIWidgetMesh plate;
  UIWidgetCanvas text;
};

// Every widget of the interface.
struct InterfaceWidgets {
  TitleWidgets title;
  UIWidgetIris iris;
  LevelSelectWidgets levelSelect;
  DebriefWidgets debrief;
  // A, B.
  std::array<InventorDetailsWidgets, 2> inventorDetails;
  SharedInventorDetailsWidgets sharedInventorDetails;
  HowtoWidgets howto;
  ChallengeResultWidgets challengeResult;
  // C, D.
  std::array<ChallengeDetailsWidgets, 2> challengeDetails;
  SharedChallengeDetailsWidgets sharedChallengeDetails;
  HudWidgets hud;
  LevelPlateWidgets levelPlate;
  OptionsWidgets options;
};
