#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "assets/Asset.h"
#include "core/TokenReader.h"
#include "math/Matrix4.h"
#include "math/Quaternion.h"
#include "math/Vector3.h"
#include "mechanisms/Gadget.h"

class CopiedBoard;
class GadgetPipe;
class Material;
class Mesh;

// The power state of a tile, driven by the gear train passes.
struct TilePower {
  // This engine tile is running.
  bool engineRunning = false;
  // ENGINESPEED of the tile's engine gear, radians per second; 0 = not an engine.
  float engineSpeed = 0.0f;
  // Milliseconds before a steam-started engine begins to ease up.
  int32_t startDelayMs = 0;
  // The engine tile that drives this tile; null = none.
  class Tile* driver = nullptr;
  // This tile's speed as a multiple of its driver's speed.
  float ratio = 0.0f;
  // Current angular speed, radians per second.
  float speed = 0.0f;
  // Current spin angle, radians; on a hammer's tile the hammer's swing.
  float angle = 0.0f;
  // Radians still to be added by the alignment turn.
  float pendingTurn = 0.0f;
  // Milliseconds left of the alignment turn.
  int32_t turnTimeLeftMs = 0;
  // engineRunning and the hold flag as the previous ease step saw them.
  bool lastRunning = false;
  bool lastHold = false;
  // Milliseconds left of the engine speed ease.
  int32_t easeTimeLeftMs = 0;
};

// One piece of a puzzle board: it stands on a board space and carries a stack of gadgets that
// share its location, orientation and spin angle, like one shaft.
class CustomFont;

class Tile : public Asset {
 public:
  // Duration of a slide to the next space, and of each half of a bump, in milliseconds.
  static constexpr uint32_t SlideMs = 150;
  static constexpr uint32_t BumpHalfMs = 75;
  // The most gadget slots a tile may have.
  static constexpr int32_t MaxLayers = 256;

  Tile() = default;
  Tile(const Tile&) = delete;
  Tile& operator=(const Tile&) = delete;

  // Reads one tile section (POSITION, LAYERCOUNT, an optional NAME, then one GADGET block per
  // slot). False with "Expected POSITION while loading Tile\n", "Expected LAYERCOUNT while
  // loading Tile\n", "Expected GADGET while loading Tile\n", "Unrecognized gadget type:
  // %s\n", or a line for a negative or absurd LAYERCOUNT; a gadget block with errors does not
  // fail the tile. The gadgets are read with the services: their library names looked up, the
  // pipes and gauges venting through the particle manager.
  bool load(TokenReader& reader, const GadgetServices& services);

  // Resolves the MESHID and MATERIAL names of gadgets that have no mesh or material yet against
  // the puzzle's own lists: "-1" is none, digits an index within the list, an empty name the
  // first entry, otherwise the first entry of that name. False when some name was not found;
  // each such name is logged ("The mesh '%s' could not be found for this tile.\n", "The
  // material '%s' could not be found for this tile.\n") and leaves its gadget without it.
  bool resolveReferences(std::span<Mesh> meshes, std::span<Material> materials);

  // The gadget index of the first gear with a nonzero engine speed, or nothing.
  std::optional<int32_t> findEngineGear() const;

  // The gadget index of the first pipe (not a gauge) that is a steam source, or nothing.
  std::optional<int32_t> findSourcePipe() const;

  // The first pipe or gauge on the given layer, or null.
  GadgetPipe* findPipeByLayer(int32_t layer) const;

  // Resolves every pipe's layer links on this tile; a layer without a pipe logs "WARNING in
  // LayerConnect: Failed to find pipe at tile %d, layer %d" and its link stays null.
  void resolveLayerLinks(int32_t tileIndex);

  // Resolves the STEAMPOWER links of gears and balloons and the chimes of hammers among all
  // tiles; a link to anything but a gauge is logged and left empty.
  void wireGadgets(std::span<const std::unique_ptr<Tile>> tiles);

  // Takes every value of the other tile and of its gadgets, for a copy of its board: a slot
  // holding a gadget of the same kind is overwritten in place, any other gets a new gadget.
  // The links still lead into the other board until relink. The emitters this tile's pipes
  // vent through are released first; the other tile's pipes must vent nothing, and neither
  // tile's scrollers may have made their text textures.
  void copyFrom(const Tile& other);
  // Re-points the driving tile and every gadget's links into the copied board.
  void relink(const CopiedBoard& board);

  // Starts a 150 ms slide from where the tile is to the given orientation and location.
  void slideTo(const Quaternion& orientation, Vector3 location);

  // Starts a bump: half way toward the given place in 75 ms and back in another 75 ms.
  void bumpToward(const Quaternion& orientation, Vector3 location);

  // Advances the alignment turn and the slide, then updates the gadgets with the tile matrix
  // (parent x location x orientation).
  void update(const Matrix4& parent, int32_t elapsedMs);

  // Draws the gadgets that have a mesh and are not hidden; gears and hammers turn with the
  // tile's angle about their own Y axis.
  void draw(bool mainPass, const Matrix4& parent, bool highlight, const GadgetView& view) const;

  // Makes, or releases, the text textures of the tile's scrollers, which write their text with
  // the font (borrowed; null = a font given earlier stays): the puzzle calls these when its
  // graphics resources are made or released. Drawing and these two are defined with the GL
  // code (tarn_mechanisms_gl).
  void createScrollerTextures(const CustomFont* textFont = nullptr);
  // Releases the text textures of the tile's scrollers.
  void deleteScrollerTextures();

  // The distance along the ray to the nearest gadget hit, or -1 when none is hit.
  float pickDistance(Vector3 origin, Vector3 direction) const;

  // The placement of a gadget of this tile relative to the tile.
  Matrix4 gadgetMatrix(const Gadget& gadget) const;

  // The index of the board space the tile stands on; -1 = none.
  int32_t position() const { return position_; }
  // Sets the index of the board space the tile stands on; -1 = none.
  void setPosition(int32_t position) { position_ = position; }
  // Where the tile is drawn now, mid-slide included.
  Vector3 location() const { return location_; }
  // How the tile faces now, mid-slide included.
  const Quaternion& orientation() const { return orientation_; }
  // Puts the tile at once where a board space holds it, without animation.
  void place(const Quaternion& orientation, Vector3 location);
  // True while a slide or a bump is running.
  bool isSliding() const { return slide_.durationMs[0] != 0; }

  // LAYERCOUNT: the number of gadget slots.
  int32_t layerCount() const { return static_cast<int32_t>(gadgets_.size()); }
  // The gadgets in file order; an entry may be null.
  const std::vector<std::unique_ptr<Gadget>>& gadgets() const { return gadgets_; }
  // The gadget at the index, or null when the index is outside the slots or the slot is empty.
  Gadget* gadget(int32_t index) const;

  // The puzzle's hover stamp when the tile was last marked as moving with the hovered tile;
  // -1 never marked.
  int32_t highlightMark() const { return highlightMark_; }
  // Marks the tile with the puzzle's hover stamp.
  void setHighlightMark(int32_t mark) { highlightMark_ = mark; }

  // The tile's drive, turn and engine state, written by the power pass.
  TilePower power;

 private:
  struct Slide {
    Vector3 startLocation[2];
    Vector3 endLocation[2];
    Quaternion startOrientation[2];
    Quaternion endOrientation[2];
    // 0 = no animation in that phase.
    uint32_t durationMs[2] = {0, 0};
    uint32_t elapsedMs = 0;
  };

  // Reads the gadget blocks, the first opening with the word already read, which the reading
  // moves on. The word is taken by reference: an optional view handed over whole would be
  // written in halves and read back at once, which the processor cannot forward.
  bool readGadgets(TokenReader& reader, std::optional<std::string_view>& word,
                   const GadgetServices& services);
  std::unique_ptr<Gadget> createGadget(std::string_view type);
  void advanceSlide(int32_t elapsedMs);

  // copyFrom takes every member below, and the public power.
  int32_t position_ = -1;
  Vector3 location_;
  Quaternion orientation_;
  std::vector<std::unique_ptr<Gadget>> gadgets_;
  int32_t highlightMark_ = -1;
  Slide slide_;
};
