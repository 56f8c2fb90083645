#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/CommandLine.h"
#include "core/GameMode.h"
#include "platform/WindowGeometry.h"

class ToolProcess;

// What a walk over the interface's screens is asked for.
struct ScreenWalkRequest {
  // The window's drawing area.
  platform::Viewport viewport;
  // The screen, by name: "main-menu", "challenge-menu", "howto-one", "howto-two",
  // "howto-three", "options", "level-select", "playing", "paused", "debrief" or "failure".
  std::string screen;
  // The result the debrief shows; none is a win in no time with no move.
  std::optional<WonRun> won;
  // The player's progress file the screens are seen with; none for a new player.
  std::optional<std::string> progress;
  // Names of widgets such as "title.play" (see Interface3D::namedWidget).
  std::vector<std::string> widgets;
};

// Builds the interface as the game does and walks to the screen the way a player does from the
// title: it presses the buttons on the way where they show, plays the first level as the main
// loop would (without its puzzle) and wins or fails it, letting every board come to rest. Then
// it prints one JSON object a line for each widget: where it shows, in pixels from the drawing
// area's top left, with the box its mesh covers there (left, top, right, bottom, which may
// reach past the area's edges), or that it is not shown. Nothing is saved: a progress file is read
// from a copy. False, after an object saying why, for an unknown screen or widget, or when a press
// on the way finds another widget or nothing (a locked button, a screen the progress does not
// open).
bool printWidgetPositions(ToolProcess& process, const ScreenWalkRequest& request);

// Plays the clicks on the puzzle as the game would and prints, before each, where the clicked
// tile shows in the drawing area: a pixel well inside the tile that a press on picks it, where
// the in-game display (as in Inventor mode) shows no widget unless it covers the whole tile
// ("covered" then says so), one JSON object a line with the click's number, the tile, x and y.
// Without clicks it prints every tile of the start layout. False when the puzzle does not load,
// or a clicked tile is not shown.
bool printTilePoints(ToolProcess& process, const platform::Viewport& viewport,
                     const std::string& puzzle, GameMode mode, const std::vector<int32_t>& clicks);

// Looks at each puzzle as it shows in each game mode, from that mode's start layout, beside the
// in-game display of that mode (the display as the walk to play brings it in, with the
// puzzle's tune indicators): over a grid of points a few pixels apart on the front face of
// every tile's block (a tile without one by all its gadgets), of a block on every empty space
// and of the board's frames and signs, prints one JSON object a line with the part of each
// under a widget of the display ("covered"), the part outside the drawing area ("offScreen")
// and the pixels it shows within ("shows"), then the worst of the tiles and spaces and of the
// frames and signs for the puzzle in the mode. False when the walk fails or a puzzle does not
// load.
bool printFraming(ToolProcess& process, const platform::Viewport& viewport,
                  const std::vector<std::string>& puzzles);
