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
#include "math/Vector3.h"
#include "mechanisms/BoardSpace.h"
#include "mechanisms/FinishAction.h"
#include "mechanisms/FinishCondition.h"
#include "mechanisms/GadgetReference.h"
#include "mechanisms/NetworkBoard.h"
#include "mechanisms/Tile.h"

class GadgetGauge;
class SoundManager;

// One level of the game: the board of spaces, the tiles on it with their gadgets, the goals,
// the finish sequence, the camera, and the puzzle's own meshes, textures, materials,
// animations and occluders, all read from one puzzle file.
class Puzzle {
 public:
  // The path of the credits puzzle, whose finish sequence is timed by its scroller's text.
  static constexpr std::string_view CreditsPath = "data/puzzles/credits.puzzle";

  Puzzle();
  Puzzle(const Puzzle&) = delete;
  Puzzle& operator=(const Puzzle&) = delete;
  ~Puzzle();

  // The sound manager that reads the puzzle's SOUND blocks (borrowed); set before load.
  void setSoundManager(SoundManager* soundManager) { soundManager_ = soundManager; }

  // Reads the puzzle file at the path (relative to the working folder), places the tiles for
  // the current game mode and wires everything. False after logging the step that failed; the
  // puzzle is then incomplete and the caller destroys it.
  bool load(std::string_view path);

  bool solved() const { return solved_; }
  bool failed() const { return failed_; }
  bool hasPlayTune() const { return hasPlayTune_; }
  int32_t tuneIndicatorCount() const { return tuneIndicatorCount_; }
  Vector3 eye() const { return eye_; }
  Vector3 lookAt() const { return lookAt_; }
  // Radians.
  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }
  const std::optional<std::string>& background() const { return background_; }

  std::vector<BoardSpace>& boardSpaces() { return boardSpaces_; }
  const std::vector<BoardSpace>& boardSpaces() const { return boardSpaces_; }
  const std::vector<std::unique_ptr<Tile>>& tiles() const { return tiles_; }
  const std::vector<std::unique_ptr<FinishCondition>>& conditions() const { return conditions_; }
  const std::vector<std::unique_ptr<FinishAction>>& actions() const { return actions_; }
  const std::vector<GadgetReference>& engines() const { return engines_; }
  const std::vector<GadgetReference>& steamSources() const { return steamSources_; }
  const std::vector<GadgetGauge*>& gauges() const { return gauges_; }
  std::vector<Mesh>& models() { return models_; }
  std::vector<Texture>& textures() { return textures_; }
  std::vector<Material>& materials() { return materials_; }
  std::vector<Animation>& animations() { return animations_; }
  const std::vector<Occluder>& occluders() const { return occluders_; }

  // Recomputes steam and power across the board after a load, a move or a taken-back move;
  // sets jammed (never clears it) when gear trains conflict.
  void recomputeNetworks(bool& jammed);
  // The meshing test between the tiles on two board spaces; the test-only form gives no drive
  // and is what the connection sounds use. False for a space outside the board or empty.
  bool gearsMesh(int32_t fromSpace, int32_t toSpace, bool& jammed, int32_t& teethA,
                 int32_t& teethB, bool testOnly);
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

 private:
  bool readHeader(TokenReader& reader);
  bool readCamera(TokenReader& reader);
  bool readBoard(TokenReader& reader);
  bool readConditions(TokenReader& reader);
  bool readActions(TokenReader& reader);
  bool readAssets(TokenReader& reader);
  bool readOptionalSections(TokenReader& reader, std::optional<std::string>& word);
  bool readTiles(TokenReader& reader, const std::optional<std::string>& word);
  bool readPlacement(TokenReader& reader);
  bool wire(std::string_view path);
  void applyCreditsTiming();
  NetworkBoard networkBoard();

  bool solved_ = false;
  bool failed_ = false;
  bool hasPlayTune_ = false;
  int32_t tuneIndicatorCount_ = 0;
  Vector3 eye_{0.0f, 0.0f, -10.0f};
  Vector3 lookAt_{-1.1f, 0.0f, 0.0f};
  // CAMERAROTATE, radians.
  float yaw_ = -0.1f;
  float pitch_ = 0.0f;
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
  // The passes of the steam and leak walks, and what the last recompute found.
  VisitPass visits_;
  NetworkTotals networkTotals_;
};
