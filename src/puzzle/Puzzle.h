#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Animation.h"
#include "assets/Material.h"
#include "assets/Mesh.h"
#include "assets/Occluder.h"
#include "assets/Texture.h"
#include "core/TokenReader.h"
#include "math/Matrix4.h"
#include "math/Vector3.h"
#include "mechanisms/BoardSpace.h"
#include "mechanisms/FinishAction.h"
#include "mechanisms/FinishCondition.h"
#include "mechanisms/GadgetReference.h"
#include "mechanisms/GadgetServices.h"
#include "mechanisms/NetworkBoard.h"
#include "mechanisms/StrikeEvents.h"
#include "mechanisms/Tile.h"
#include "mechanisms/TuneNotes.h"
#include "platform/WindowGeometry.h"
#include "puzzle/PuzzlePlayState.h"
#include "puzzle/PuzzleRules.h"

class CustomFont;
class GadgetChime;
class GadgetGauge;
class PuzzleHost;
struct ConditionContext;
class SoundManager;

// A target space of a position goal and the tile wanted on it.
struct GoalMark {
  // The index of the target board space.
  int32_t space = -1;
  // The index of the tile the goal wants there.
  int32_t tile = -1;
  bool operator==(const GoalMark&) const = default;
};

// One level of the game: the board of spaces, the tiles on it with their gadgets, the goals,
// the finish sequence, the camera, and the puzzle's own meshes, textures, materials,
// animations and occluders, all read from one puzzle file.
class Puzzle : public StrikeEvents {
 public:
  // The path of the credits puzzle, whose finish sequence is timed by its scroller's text.
  static constexpr std::string_view CreditsPath = "data/puzzles/credits.puzzle";

  Puzzle();
  Puzzle(const Puzzle&) = delete;
  Puzzle& operator=(const Puzzle&) = delete;
  ~Puzzle() override;

  // The one sound manager (borrowed) that reads the puzzle's SOUND blocks and that the puzzle,
  // its networks and its gadgets play every sound through; set before load. Null = silent.
  void setSoundManager(SoundManager* soundManager);
  // The libraries (borrowed) the puzzle's gadgets and materials look names up in, and the
  // particle manager (borrowed) its pipes and gauges vent through and its steam levels are
  // read from; set before load. Null ones find nothing and vent nothing.
  void setGadgetServices(const GadgetServices& services) { gadgetServices_ = services; }

  // Reads the puzzle file at the path (relative to the working folder), places the tiles for
  // the rules' game mode, keeps the rules for play and wires everything; with the shader
  // effects on its meshes keep their normals and its materials find their cube maps. False
  // after logging the step that failed; the puzzle is then incomplete and the caller destroys
  // it.
  bool load(std::string_view path, const PuzzleRules& rules = {}, bool shaderEffects = false);

  // The rules the puzzle was loaded with, and the time limit as a typed word changed it since.
  const PuzzleRules& rules() const { return rules_; }
  // A typed word changed the Time challenge's limit during play: from now on the puzzle fails
  // when the clock shows the new one.
  void setTimeLimit(int32_t seconds) { rules_.timeLimitSeconds = seconds; }

  // Makes this puzzle a copy of the loaded one as it stands, without reading its file again:
  // its board, tiles and gadgets, goals, finish sequence, animations, occluders, camera, sound
  // manager, host and play state, every link re-pointed into this puzzle. The meshes,
  // textures and materials stay the loaded puzzle's, shared read-only (this puzzle's own lists
  // are emptied), so the loaded puzzle must outlive the copy. Tiles, gadgets and goals this
  // puzzle already holds in the same places and of the same kinds (an earlier copy of the same
  // puzzle) are overwritten in place, the vents of its pipes released first. The loaded
  // puzzle must not have been played or drawn: its pipes vent nothing and its scrollers have
  // made no text textures.
  void copyFrom(const Puzzle& loaded);

  // True once the goals held and the finish sequence began.
  bool solved() const { return solved_; }
  // True once a challenge ran out of time or moves.
  bool failed() const { return failed_; }
  // True when one of the goals is a tune to play on the chimes.
  bool hasPlayTune() const { return hasPlayTune_; }
  // How many note indicators the tune goals need: one per note of each, 0 when they have more
  // than the display's six.
  int32_t tuneIndicatorCount() const { return tuneIndicatorCount_; }
  // The tune goals' notes for the display, goal after goal, each in the order of play: while
  // the preview plays, the notes it has sounded are Played and the rest wait; once solved all
  // are Played; otherwise as the player's strikes played them (see tuneNotes).
  std::vector<TuneNote> tuneNotesShown() const;
  // CAMERA: where the camera stands.
  Vector3 eye() const { return eye_; }
  // LOOKAT: the point the camera looks at.
  Vector3 lookAt() const { return lookAt_; }
  // CAMERAROTATE's turn about the vertical, radians.
  float yaw() const { return yaw_; }
  // CAMERAROTATE's tilt, radians.
  float pitch() const { return pitch_; }
  // BACKGROUND: the name of the picture behind the board; nothing before a load.
  const std::optional<std::string>& background() const { return background_; }

  // The board spaces in file order; a move changes which tile stands on each.
  std::vector<BoardSpace>& boardSpaces() { return boardSpaces_; }
  // The board spaces in file order.
  const std::vector<BoardSpace>& boardSpaces() const { return boardSpaces_; }
  // The tiles in file order.
  const std::vector<std::unique_ptr<Tile>>& tiles() const { return tiles_; }
  // The goals in file order.
  const std::vector<std::unique_ptr<FinishCondition>>& conditions() const { return conditions_; }
  // The steps of the finish sequence in file order.
  const std::vector<std::unique_ptr<FinishAction>>& actions() const { return actions_; }
  // The engine gears, found when the puzzle was wired.
  const std::vector<GadgetReference>& engines() const { return engines_; }
  // The pipes where steam starts, found when the puzzle was wired.
  const std::vector<GadgetReference>& steamSources() const { return steamSources_; }
  // Every gauge of the board (borrowed), found when the puzzle was wired.
  const std::vector<GadgetGauge*>& gauges() const { return gauges_; }
  // The puzzle's own meshes, in file order.
  std::vector<Mesh>& models() { return models_; }
  // The puzzle's own textures, in file order.
  std::vector<Texture>& textures() { return textures_; }
  // The puzzle's own materials, in file order.
  std::vector<Material>& materials() { return materials_; }
  // The puzzle's animations, in file order; finish actions name them by index.
  std::vector<Animation>& animations() { return animations_; }
  // The boxes that hide gadgets behind them from drawing.
  const std::vector<Occluder>& occluders() const { return occluders_; }

  // Recomputes steam and power across the board after a load, a move or a taken-back move, and
  // places the sources' marks where their tiles now stand; sets jammed (never clears it) when
  // gear trains conflict.
  void recomputeNetworks(bool& jammed);
  // The meshing test between the tiles on two board spaces; the test-only form gives no drive
  // and is what the connection sounds use. False for a space outside the board or empty.
  bool gearsMesh(int32_t fromSpace, int32_t toSpace, bool& jammed, int32_t& teethA, int32_t& teethB,
                 bool testOnly);
  // True when pipes on the same layer of the two spaces' tiles face each other in the
  // direction (0 left, 1 right, 2 up, 3 down); false for a space outside the board or empty.
  bool pipesJoin(int32_t fromSpace, int32_t toSpace, int32_t direction) const;
  // Switches every pipe's and gauge's emitters to the steam of the last recompute, then sets
  // the hiss and fire levels from the particle manager (when both exist).
  void refreshSteam();
  // The puzzle-wide leak count of the last steam pass.
  int32_t leakCount() const { return networkTotals_.leakCount; }
  // Engines started and gears newly driven by the last recompute.
  int32_t newlyTurningLinks() const { return networkTotals_.newlyTurningLinks; }

  // Once per frame: keeps the camera angles in range; then cools down after a move, plays a
  // step of the tune preview, runs the finish sequence, closes the iris after a failure or
  // takes the next click as a move; eases the engines, turns and updates the tiles, checks
  // the challenge and moves the occluders with the camera.
  void update(const Matrix4& cameraRotation, int32_t elapsedMs);
  // Queues a click on the tile (-1 = no tile) and notes the time of it; a third click while
  // two wait is dropped.
  void click(int32_t tile);
  // Takes back the newest move of an Inventor game: its tiles slide back to where they stood,
  // the networks and the steam are recomputed as after any move, the host counts it as a move
  // (so the counter shows every move made and the awards stay honest) and the win becomes a
  // helped one. False, with nothing changed, in a challenge, once solved or failed, while a
  // slide runs or a click waits, or when no move is left to take back (Puzzle_takeBack.cpp).
  bool takeBackMove();
  // Lights the tile as the one a hint says to click next (-1 = none), as the hover highlight
  // lights tiles, until the next move or taken-back move; the win becomes a helped one. False,
  // with nothing lit, in a challenge, once solved or failed, or for a tile that is not on the
  // board.
  bool showHint(int32_t tile);
  // Cuts a running finish sequence short: the iris closes at once and the audio fades out.
  // Nothing unless the puzzle is solved and a host is there.
  void skipFinish();
  // Starts the tune preview of a puzzle with a tune goal, or stops a running one.
  void toggleTunePreview();
  // Fails a time or move challenge whose limit is reached; nothing once solved or failed or
  // without a host.
  void checkChallenge();
  // Solves the puzzle when it has goals and all of them hold, and starts its ending; nothing
  // once solved or failed.
  void checkFinished();
  // The first gadget on the layer of the tile standing on the space; null outside the board,
  // on an empty space or when no gadget of the tile has that layer.
  Gadget* gadgetOnLayer(int32_t space, int32_t layer) const override;
  // A chime sounded: the host marks its note and the goals are checked at once.
  void chimeStruck(const GadgetChime& chime) override;
  // The game flow the puzzle reports moves, its end and its notes to (borrowed); null = none.
  void setHost(PuzzleHost* host) { host_ = host; }
  // The click queue, cooldowns, finish clock and tune preview as they stand.
  const PuzzlePlayState& playState() const { return play_; }
  // Milliseconds since the puzzle was solved or failed.
  int32_t finishTime() const { return play_.finishTimeMs; }
  // Where the finish sequence has moved the whole board this frame.
  const Matrix4& finishTransform() const { return play_.finishTransform; }

  // The camera's vertical field of view on a 4:3 or wider viewport, degrees; a taller one keeps
  // the horizontal field of that 4:3 view instead.
  float fieldOfView() const { return fieldOfView_; }
  // Fills projection, view and cameraRotation from CAMERA, LOOKAT, the camera angles and the
  // viewport's aspect (field of view 45 degrees, near 0.5, far 30, x mirrored). A viewport
  // without width or height keeps the projection it had.
  void computeCameraMatrices(const platform::Viewport& viewport);
  // The tile under the window pixel (relative to the viewport origin), or -1: none is hit, the
  // one hit stands off the board or on a space it can never leave, the puzzle is solved or
  // failed, or the viewport is empty. Updates the hovered tile and, when it changes, the
  // highlight of the tiles a click would move.
  int32_t pick(int32_t x, int32_t y, const platform::Viewport& viewport);
  // True when the index is a tile marked in the current hover group or the one a hint lit;
  // never once the puzzle is solved or failed.
  bool isHighlighted(int32_t tile) const;
  // The target spaces of the position goals that do not hold yet, each with the tile wanted
  // there, in goal order; of an "or" goal the group with the most goals holding (the first of
  // equals) is marked. References outside the tiles or the board mark nothing.
  std::vector<GoalMark> goalMarks() const;
  // The tile the last pick found, or -1.
  int32_t hoveredTile() const { return play_.hoveredTile; }
  // Grows with every change of the hovered tile and every move; tiles marked with its
  // current value are highlighted.
  int32_t hoverStamp() const { return play_.hoverStamp; }
  // Makes the tile (-1 for none) the hovered one, as a pick finding it would: a new one lights
  // the tiles its click would move and leans them the way they would slide. A tile that stands
  // off the board or on a space it can never leave, or any tile once the puzzle is solved or
  // failed, leaves none hovered.
  void hoverTile(int32_t tile);
  // The keyboard's tile cursor: the hovered tile moves to the nearest tile that can be hovered
  // the way the window's x and y steps (-1, 0 or 1 each) point, as the board shows in the
  // viewport now; with none hovered yet it starts on a tile that would move, nearest the
  // viewport's middle. Stays where it is when none lies that way. Returns the hovered tile.
  int32_t moveTileCursor(int32_t stepX, int32_t stepY, const platform::Viewport& viewport);

  // The player may turn the camera this far from looking straight at the board, radians, in
  // yaw and in pitch: never so far that the board shows edge-on or its back.
  static constexpr float CameraTurnLimit = 1.0f;
  // Turns the camera by the steps (radians): yaw wraps into [0, 2pi] and pitch stays within
  // [-pi/2, pi/2], and neither turns further out than CameraTurnLimit from straight on (an
  // angle already beyond it, as a puzzle may start, only turns back toward it).
  void turnCamera(float yawStep, float pitchStep);
  // The camera back at the angles the puzzle started with.
  void resetCamera();
  // The camera's projection, as the last computeCameraMatrices made it.
  const Matrix4& projection() const { return projection_; }
  // The mirrored look-at view of CAMERA and LOOKAT, as the last computeCameraMatrices made it.
  const Matrix4& view() const { return view_; }
  // The turn of the board by the camera angles (pitch after yaw), as the last
  // computeCameraMatrices made it; the parent matrix of the tiles' update and draw.
  const Matrix4& cameraRotation() const { return cameraRotation_; }

  // computeCameraMatrices, then, unless shader effects are on, loads projection and view into
  // GL's projection and model-view matrices. Needs a current GL context; this and the three
  // below are defined with the GL code (tarn_puzzle_gl).
  void computeCamera(const platform::Viewport& viewport, bool shaderEffects);
  // Draws every tile (pass 1, the parent matrix, highlighted when in the hover group, which
  // leans the way it would slide), the marks of the goals not met yet, then computeCamera
  // again, so that what follows draws with the plain camera. With the colour shapes on, pipes
  // and gauges show their steam colours' marks.
  void draw(const Matrix4& parent, const platform::Viewport& viewport, bool shaderEffects,
            bool colourShapes = false);
  // Creates the tiles' scroller textures, written with the text font (borrowed; null = none
  // given), and loads every puzzle texture; false when one failed (logged by the texture),
  // drawing still goes on without it.
  bool createGraphics(const CustomFont* textFont = nullptr);
  // Releases the scroller textures and the puzzle textures' GL objects; a later createGraphics
  // makes them anew.
  void releaseGraphics();

  // The nameplate's lettering area, which maps onto the plate's face, and the room left at
  // each end of the name, texels.
  static constexpr int32_t NameplateAreaWidth = 208;
  static constexpr int32_t NameplateAreaHeight = 40;
  static constexpr int32_t NameplateMargin = 12;
  // Where the level's name is written in the nameplate's lettering area: the pen's start, the
  // spacing scale that fits it between the margins (never below the font's least), its width.
  struct NameplateLettering {
    int32_t x = 0;
    int32_t y = 0;
    float scale = 1.0f;
    int32_t width = 0;
  };
  // The lettering of a level's name in the font, centred in the area.
  static NameplateLettering nameplateLettering(const CustomFont& font, std::string_view name);

 private:
  bool readHeader(TokenReader& reader);
  bool readCamera(TokenReader& reader);
  bool readBoard(TokenReader& reader);
  bool readConditions(TokenReader& reader);
  bool readActions(TokenReader& reader);
  bool readAssets(TokenReader& reader, bool shaderEffects);
  bool readOptionalSections(TokenReader& reader, std::optional<std::string_view>& word);
  bool readTiles(TokenReader& reader, const std::optional<std::string_view>& word);
  bool readPlacement(TokenReader& reader);
  bool wire(std::string_view path, bool shaderEffects);
  void applyCreditsTiming();
  // Sets each steam source's mark over its valve, or on the front of the nearest piece of the
  // board standing in front of the valve, for where the source's tile stands.
  void placeSourceMarks();
  NetworkBoard networkBoard();
  Tile* tileAt(int32_t index) const;
  BoardSpace* spaceAt(int32_t index);
  bool moveTile(int32_t fromSpace, int32_t toSpace, bool bumpBack);
  std::vector<int32_t> tileSpaces() const;
  bool helpAllowed() const;
  void takeNextMove();
  void playConnectionSounds(int32_t start, int32_t direction, int32_t count, int32_t takenBack);
  void stepTunePreview(int32_t elapsedMs);
  bool inTimeMode() const;
  void markHoverGroup();
  // Whether the tile may be the hovered one: it stands on a space it can leave, in a puzzle
  // still in play.
  bool canHover(int32_t tile);
  // Writes the rules' level name into the nameplate's texture when there is a name, a font
  // with its image and the library's nameplate mesh; otherwise the plates stay blank.
  void createNameplateTexture(const CustomFont* font);
  void releaseNameplateTexture();
  // Lays the name on the face of every shown gadget that draws the nameplate mesh.
  void drawNameplate(const Matrix4& parent, const GadgetView& view) const;
  bool inHoverGroup(int32_t tile) const;
  void appendGoalMarks(const FinishCondition& condition, const ConditionContext& context,
                       std::vector<GoalMark>& marks) const;
  void drawGoalMarks(const Matrix4& parent, const GadgetView& view);
  void drawGoalFrame(const Matrix4& placed, const GadgetView& view) const;
  ConditionContext conditionContext() const;
  void runFinishActions(int32_t elapsedMs, Matrix4& board);
  void runFinishAction(FinishAction& action, int32_t t, int32_t elapsedMs, Matrix4& board);
  void runRotate(FinishActionRotate& rotate, int32_t t);
  void runVibrate(const FinishActionVibrate& vibrate, int32_t t, Matrix4& board);
  void runFadeAudio(FinishActionFadeAudio& fade, int32_t t);
  void runHushAudio(FinishActionHushAudio& hush, int32_t t);
  void runAnimation(FinishActionAnimation& attach);
  void runGlobalAnimation(FinishActionGlobalAnim& global, Matrix4& board);
  void runScrollerSpeed(FinishActionScrollerSpeed& change, int32_t t);
  void moveBoard(Matrix4& board, const Matrix4& offset);
  static int32_t randomVariant(int32_t baseSound);
  void playTableSound(int32_t sound) const;

  // copyFrom (Puzzle_copy.cpp) takes every member below, the meshes, textures and materials
  // by sharing the loaded puzzle's.
  PuzzleRules rules_;
  bool solved_ = false;
  bool failed_ = false;
  bool hasPlayTune_ = false;
  int32_t tuneIndicatorCount_ = 0;
  Vector3 eye_{0.0f, 0.0f, -10.0f};
  Vector3 lookAt_{-1.1f, 0.0f, 0.0f};
  // CAMERAROTATE, radians: where the camera is now and where the puzzle started it.
  float yaw_ = -0.1f;
  float pitch_ = 0.0f;
  float startYaw_ = -0.1f;
  float startPitch_ = 0.0f;
  // Degrees.
  float fieldOfView_ = 45.0f;
  Matrix4 projection_;
  Matrix4 view_;
  Matrix4 cameraRotation_;
  std::vector<Occluder> occluders_;
  std::vector<std::unique_ptr<FinishCondition>> conditions_;
  std::vector<std::unique_ptr<FinishAction>> actions_;
  std::vector<BoardSpace> boardSpaces_;
  std::optional<std::string> background_;
  std::vector<std::unique_ptr<Tile>> tiles_;
  std::vector<GadgetReference> steamSources_;
  std::vector<GadgetReference> engines_;
  std::vector<GadgetGauge*> gauges_;
  std::vector<Texture> textures_;
  std::vector<Material> materials_;
  std::vector<Mesh> models_;
  std::vector<Animation> animations_;
  SoundManager* soundManager_ = nullptr;
  GadgetServices gadgetServices_;
  // The brass frame round a goal's mark, from the asset library (borrowed), sought when the
  // first mark is drawn; null when the library lacks it, and the marks go unframed.
  bool goalFrameSought_ = false;
  const Mesh* goalFrameMesh_ = nullptr;
  const Material* goalFrameMaterial_ = nullptr;
  // The library's nameplate mesh (borrowed) and the GL texture the level's name is written in,
  // 0 while there is none; both are found and made with the graphics.
  const Mesh* nameplateMesh_ = nullptr;
  uint32_t nameplateTexture_ = 0;
  // The passes of the steam and leak walks, and what the last recompute found.
  VisitPass visits_;
  NetworkTotals networkTotals_;
  PuzzleHost* host_ = nullptr;
  PuzzlePlayState play_;
};
