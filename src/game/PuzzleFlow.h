#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mechanisms/GadgetServices.h"
#include "puzzle/PuzzleRules.h"

class AssetLibrary;
struct DrawSettings;
class ParticleManager;
class Puzzle;
class PuzzleGraphics;
class PuzzleHost;
class SoundDevice;
class SoundManager;
class StringLibrary;

// Which tile stands on each board space (tile index, -1 = empty), in space order.
using BoardLayout = std::vector<int32_t>;

// What the puzzle flow plays a puzzle through, all borrowed: the sound manager, the device the
// puzzle's sounds are made on, the particle manager, the game's drawing, the libraries the
// puzzle's gadgets name things in and the drawing switches its meshes and materials are read
// with. Each may be null; what it would do is then left out (no drawing settings: the
// defaults).
struct PuzzleServices {
  SoundManager* sounds = nullptr;
  SoundDevice* soundDevice = nullptr;
  ParticleManager* particles = nullptr;
  PuzzleGraphics* graphics = nullptr;
  // The game's main loop runs every pass's frame itself, the one of the pass that loads a
  // puzzle included: its frame rendering updates the puzzle with the camera's rotation and it
  // ticks the sound manager once a pass. A tool leaves it false and the load runs that first
  // frame with no time as the rest of the pass would.
  bool mainLoopRunsFrames = false;
  AssetLibrary* assets = nullptr;
  const StringLibrary* strings = nullptr;
  const DrawSettings* drawSettings = nullptr;

  // What the puzzle's gadgets are read with: the two libraries and the particle manager.
  GadgetServices gadgetServices() const { return {assets, strings, particles}; }
};

// One puzzle loaded and played the way the game's main loop loads and plays it: the load with
// the steps that follow it, the clicks that reach the board and one frame of the per-frame
// update. The game, the simulator, the solver and the inspector all play puzzles through it,
// so what the tools check is what the game runs. The in-game display is the host; whoever
// draws or asks about the loaded puzzle asks the flow for it.
class PuzzleFlow {
 public:
  // The update the main loop runs right after a load, ms.
  static constexpr int32_t LoadUpdateMs = 200;

  // Borrows the display the puzzle reports to and the services it plays through.
  PuzzleFlow(PuzzleHost& host, const PuzzleServices& services);
  // Unloads the puzzle.
  ~PuzzleFlow();
  PuzzleFlow(const PuzzleFlow&) = delete;
  PuzzleFlow& operator=(const PuzzleFlow&) = delete;

  // Loads the puzzle as the main loop does once the iris is shut, after unloading the one
  // before: logs "Loading puzzle %s.\n", reads the file with the rules (or, when a layout is
  // given, puts the tiles on it instead of the mode's start layout), creates its sounds and its
  // graphics, recomputes the networks once, refreshes the steam, resets the display, computes
  // the camera, runs one update of 200 ms, advances the particles by 0, plays the opening
  // sounds and music, lets the display run and, unless the main loop runs its frames itself,
  // runs the first frame with no time. False, with no puzzle loaded and the display left as it
  // was, when the file fails to load ("Error loading puzzle data file %s\n" after the reader's
  // lines) or the layout does not fit.
  bool load(const std::string& path, const PuzzleRules& rules, const BoardLayout* layout = nullptr);
  // Starts over from a copy of a loaded puzzle instead of a read (see Puzzle::copyFrom), with
  // its rules and the tiles on the layout: the puzzle of an earlier load or copy goes (its
  // sounds stopped, the loaded puzzle's sounds kept loaded), then every step of load after the
  // read follows. The loaded puzzle, read with this flow's sound manager and never played,
  // must outlive this flow's puzzle. False, with no puzzle loaded, when the layout does not
  // fit.
  bool loadCopy(const Puzzle& loaded, const BoardLayout& layout);
  // Takes the sound manager back to the state between puzzles, releases the loaded puzzle's
  // graphics and drops it; nothing when none is loaded.
  void unload();
  // Queues a click on a tile, as a left press over it does; on a solved puzzle it cuts the
  // finish short instead. Ignored while the iris is shut or no puzzle is loaded.
  void click(int32_t tile);
  // One pass of the main loop with the frame time: the puzzle update, the particles, the
  // display and the sound manager's tick.
  void frame(int32_t elapsedMs);

  // The tile on each space now; empty without a puzzle.
  BoardLayout layout() const;
  // True once no slide is running and no click waits.
  bool settled() const;
  // The loaded puzzle (borrowed); null before a load or after a failed one.
  Puzzle* puzzle() const { return puzzle_.get(); }
  // The file of the last load that succeeded; empty before one.
  const std::string& path() const { return path_; }
  // The display the puzzle reports to, with its iris.
  PuzzleHost& host() const { return host_; }

 private:
  bool placeLayout(const BoardLayout& layout);
  // The steps of the main loop between a puzzle's read and its first frame.
  void startPlay(const PuzzleRules& rules);

  PuzzleHost& host_;
  PuzzleServices services_;
  std::unique_ptr<Puzzle> puzzle_;
  std::string path_;
};
