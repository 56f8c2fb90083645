#pragma once

#include <cstdint>

#include "app/FrameClock.h"
#include "app/FramePacer.h"
#include "app/WindowProcedure.h"
#include "platform/Window.h"

class FrameRenderer;
class GameGraphics;
class Interface3D;
class Preferences;
class PuzzleHandOff;
class SoundManager;

// The preferences a window is made from.
struct WindowSettings {
  int32_t resolution = 0;  // the Resolution choice, as in Preferences
  bool fullscreen = false;
};

// The main loop: it paces the frames to the display (FramePacer) from its start and again for
// each window it makes; one pass per frame re-creates the window when the options asked for it,
// measures the frame time, loads the puzzle the game flow asked for once the interface's iris
// has shut, unloads a solved, failed or abandoned one and tells the interface, draws, ticks the
// sound, takes the window's messages and presents the frame, until a quit message arrives or
// the player quits from the interface's menu.
class MainLoop {
 public:
  // Borrows the window, made with the settings given, the procedure its messages go to, the
  // frame clock, the graphics of every holder (made again with the window) and the frame
  // renderer.
  MainLoop(platform::Window& window, WindowProcedure& procedure, FrameClock& clock,
           GameGraphics& graphics, FrameRenderer& renderer, WindowSettings windowSettings = {})
      : window_(window),
        procedure_(procedure),
        clock_(clock),
        graphics_(graphics),
        renderer_(renderer),
        windowSettings_(windowSettings),
        pacer_(window, clock) {}

  // The hand-off that loads and unloads the game flow's puzzles each pass (borrowed); without
  // one no puzzle is loaded.
  void setPuzzleHandOff(PuzzleHandOff* handOff) { handOff_ = handOff; }
  // The interface whose display the frame moves on and whose quit ends the loop (borrowed);
  // without one nothing but the scene is run.
  void setInterface(Interface3D* interface3D) { interface_ = interface3D; }
  // The sound manager ticked once a pass and hushed while the window is made again (borrowed);
  // null for none.
  void setSoundManager(SoundManager* sounds) { sounds_ = sounds; }

  // Runs passes from now until a quit message is taken, the interface asks to quit, or no
  // window can be made again; the quit message's exit status, 0 in the other cases.
  int32_t run();

  // One pass; false when it took a quit message, whose status exitStatus() then gives, when the
  // interface asked to quit (before anything is drawn; the status is 0), or when the window
  // could be made neither with the new settings nor with the previous ones ("ERROR: Unable to
  // recreate OpenGL window.\n"; the status is then 0).
  bool runPass();

  // The status of the quit message the loop ended on; 0 before.
  int32_t exitStatus() const { return exitStatus_; }
  // The frame time of the last pass, ms; 0 in the pass that loaded a puzzle.
  uint32_t frameTimeMs() const { return frameTimeMs_; }
  // How the frames are paced to the display.
  const FramePacer& pacer() const { return pacer_; }

 private:
  // Makes the window again with the preferences, or with the previous settings when those
  // fail ("Warning: Going back to the previous window settings.\n"); false when both fail.
  bool recreateWindow();
  bool createWindow(const Preferences& preferences);
  // Hands every waiting message to the window procedure; false at a quit message.
  bool takeMessages();

  platform::Window& window_;
  WindowProcedure& procedure_;
  FrameClock& clock_;
  GameGraphics& graphics_;
  FrameRenderer& renderer_;
  WindowSettings windowSettings_;
  FramePacer pacer_;
  PuzzleHandOff* handOff_ = nullptr;
  Interface3D* interface_ = nullptr;
  SoundManager* sounds_ = nullptr;
  uint32_t frameTimeMs_ = 0;
  int32_t exitStatus_ = 0;
};
