#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "assets/AssetLibrary.h"
#include "assets/StringLibrary.h"
#include "core/Preferences.h"
#include "core/TypedCommands.h"
#include "game/GameContent.h"
#include "game/GameFlow.h"
#include "game/Interface3D.h"
#include "game/LevelList.h"
#include "game/PlayerProgress.h"
#include "support/ProcessObjectsFixture.h"

// The game around the interface, as start-up makes it: the preferences (the defaults), the
// string library, the typed commands and the game's content start-up over the build tree's
// assembled data folder (the asset library, the particle manager, the level list with the
// expansion packs, the player progress of the test's own data folder, the game flow's record
// and the interface); no sound manager. The test runs in the build tree's top folder, which is a
// game folder, and the interface is made for a 1024 x 768 window. Used by the fixtures below and by
// the GL tests, which set it up inside their GL fixture.
class InterfaceGame {
 public:
  // The width and height of the window the interface is made for.
  static constexpr int32_t ViewportWidth = 1024;
  static constexpr int32_t ViewportHeight = 768;
  static constexpr platform::Viewport Viewport = {0, 0, ViewportWidth, ViewportHeight};

  // Makes every object and the interface, after the process-wide objects were cleared; fails
  // the test when the build has not assembled the data folder.
  void setUp();
  // Takes the interface and the objects away and goes back to the folder the test started in.
  void tearDown();

  Interface3D& ui() { return *content_->interface3D; }
  // What the interface is made with: the objects above as start-up hands them over, without a
  // sound manager or a puzzle flow. A test changes them, then makes the interface again.
  InterfaceServices& services() { return content_->interfaceServices; }
  // Makes the interface again from the services as they are now (after a test has changed the
  // level list, the progress or the preferences); the old one goes first.
  void remakeInterface();

  Preferences& preferences() { return *preferences_; }
  StringLibrary& strings() { return *strings_; }
  AssetLibrary& assets() { return *assets_; }
  // The level list the game reads; null when it could not be read or was taken away.
  LevelList* levelList() { return services().levels; }
  PlayerProgress& progress() { return *content_->playerProgress; }
  GameFlow& gameFlow() { return *gameFlow_; }
  TypedCommands& typedCommands() { return *typedCommands_; }

 private:
  std::filesystem::path previousFolder_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<TypedCommands> typedCommands_;
  std::unique_ptr<StringLibrary> strings_;
  std::unique_ptr<AssetLibrary> assets_;
  std::unique_ptr<GameFlow> gameFlow_;
  std::optional<GameContent> content_;
};

// For tests that play the interface as the player would: clicks are sent where the named
// widget shows, as the window procedure hands them on, and the game time passes in frames.
class InterfaceTest : public ProcessObjectsTest {
 protected:
  static constexpr int32_t ViewportWidth = InterfaceGame::ViewportWidth;
  static constexpr int32_t ViewportHeight = InterfaceGame::ViewportHeight;
  // The game time of a frame, ms.
  static constexpr int32_t FrameMs = 16;

  void SetUp() override;
  void TearDown() override;

  Interface3D& ui() { return game_.ui(); }
  void remakeInterface() { game_.remakeInterface(); }
  InterfaceGame& game() { return game_; }

  // The widget of the name (see Interface3D::namedWidget); fails the test for an unknown name.
  UIWidget* widget(std::string_view name);
  // Where the named widget shows, pixels from the window's top left; fails the test with the
  // reason when it does not show (an unknown name, hidden, on a board that is away, off the
  // window, or without a mesh).
  std::optional<std::array<int32_t, 2>> positionOf(std::string_view name);

  // A left click on the named widget as the player makes one: the cursor moves there, the
  // button goes down, one frame passes, the button comes up. Fails the test, sending nothing,
  // when the widget does not show, and when another widget lies in front of it there. True
  // when the click was sent on the widget.
  bool click(std::string_view name);
  // A double click on the named widget as the window's messages bring one: down, frame, up,
  // down and double-click, frame, up.
  bool doubleClick(std::string_view name);
  // The cursor moves onto the named widget (no button held).
  bool moveTo(std::string_view name);
  // A window message at the pixel, through the interface's input.
  bool send(uint32_t message, uint64_t wParam, int32_t x, int32_t y);

  // Lets the game time pass in frames of 16 ms (the last one shorter), updating the interface
  // each frame.
  void advance(int32_t milliseconds);

  Preferences& preferences() { return game_.preferences(); }
  StringLibrary& strings() { return game_.strings(); }
  AssetLibrary& assets() { return game_.assets(); }
  LevelList* levelList() { return game_.levelList(); }
  InterfaceServices& services() { return game_.services(); }
  PlayerProgress& progress() { return game_.progress(); }
  GameFlow& gameFlow() { return game_.gameFlow(); }
  TypedCommands& typedCommands() { return game_.typedCommands(); }

 private:
  InterfaceGame game_;
};
