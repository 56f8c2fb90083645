/*
 * Builds the game's objects and interface over the build tree's data, and plays the interface
 * through window messages and timed frames. The setup goes from preferences and strings to the
 * loaded content and then the interface, and teardown releases them in the reverse order. The
 * input helpers share one path: a widget's name becomes a screen position, which is packed into a
 * message and handed to the interface's input handler. Game time passes only through the frame
 * loop at the end, which the clicks also use between press and release.
 */
#include "game/InterfaceFixture.h"

#include <algorithm>
#include <string>

#include "platform/WindowMessages.h"

void InterfaceGame::setUp() {
  // The game opens its data by paths from the game folder; the build tree's top is one.
  previousFolder_ = std::filesystem::current_path();
  // The previous folder is stored first, since the relative data path loaded below resolves
  // against the new one.
  std::filesystem::current_path(TARN_BINARY_DIR);

  preferences_ = std::make_unique<Preferences>();
  typedCommands_ = std::make_unique<TypedCommands>();
  strings_ = std::make_unique<StringLibrary>();
  assets_ = std::make_unique<AssetLibrary>();
  gameFlow_ = std::make_unique<GameFlow>();
  processObjects().preferences = preferences_.get();

  ASSERT_TRUE(strings_->load(preferences_->localPath("data/loc/%s/stringLibrary.txt")));
  content_.emplace();
  loadGameContent(*content_,
                  {.assets = *assets_,
                   .gameFlow = *gameFlow_,
                   .preferences = *preferences_,
                   .strings = strings_.get(),
                   .typedCommands = typedCommands_.get()},
                  {.interface = false});
  // A failed assertion returns from here at once, so no interface is made without the asset
  // library.
  ASSERT_TRUE(content_->assetLibraryRead) << "the build has not assembled its data";
  remakeInterface();
}

void InterfaceGame::tearDown() {
  // The content goes first because it was loaded with references to the objects released after it.
  content_.reset();
  gameFlow_.reset();
  assets_.reset();
  strings_.reset();
  typedCommands_.reset();
  preferences_.reset();
  // The path is still empty if setUp never ran, and then there is no folder to go back to.
  if (!previousFolder_.empty()) {
    std::filesystem::current_path(previousFolder_);
  }
}

void InterfaceGame::remakeInterface() {
  content_->makeInterface();
  // The viewport is given to each new interface, before any widget position is asked for.
  ui().setViewport(Viewport);
}

void InterfaceTest::SetUp() {
  ProcessObjectsTest::SetUp();
  game_.setUp();
}

void InterfaceTest::TearDown() {
  game_.tearDown();
  ProcessObjectsTest::TearDown();
}

UIWidget* InterfaceTest::widget(std::string_view name) {
  UIWidget* found = ui().namedWidget(name);
  if (found == nullptr) {
    ADD_FAILURE() << "the interface has no widget named \"" << name << "\"";
  }
  return found;
}

std::optional<std::array<int32_t, 2>> InterfaceTest::positionOf(std::string_view name) {
  const UIWidget* found = widget(name);
  if (found == nullptr) {
    return std::nullopt;
  }
  auto position = ui().screenPosition(*found);
  if (!position) {
    ADD_FAILURE() << "\"" << name
                  << "\" is not on screen (hidden, on a board that is away or collapsed, "
                     "outside the window, or without a mesh)";
  }
  return position;
}

bool InterfaceTest::send(uint32_t message, uint64_t wParam, int32_t x, int32_t y) {
  return ui().handleInput(message, wParam, platform::packLowHigh(x, y));
}

bool InterfaceTest::moveTo(std::string_view name) {
  const auto position = positionOf(name);
  if (!position) {
    return false;
  }
  send(platform::WM_MOUSEMOVE, 0, (*position)[0], (*position)[1]);
  return true;
}

namespace {

// What a widget is called in a failure message when it has no name at hand.
std::string describe(const UIWidget* widget) {
  if (widget == nullptr) {
    return "nothing";
  }
  return "a widget of type " + std::to_string(static_cast<int32_t>(widget->getType()));
}

}  // namespace

bool InterfaceTest::click(std::string_view name) {
  const auto position = positionOf(name);
  if (!position) {
    return false;
  }
  const auto [x, y] = *position;
  send(platform::WM_MOUSEMOVE, 0, x, y);
  UIWidget* wanted = ui().namedWidget(name);
  // The move just sent sets the hover widget, so a different one here means that something else
  // takes the cursor at that pixel.
  if (ui().widgetContext().hoverWidget != wanted) {
    ADD_FAILURE() << "\"" << name << "\" shows at (" << x << ", " << y
                  << ") but the cursor there is on " << describe(ui().widgetContext().hoverWidget);
    return false;
  }
  send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, x, y);
  advance(FrameMs);
  send(platform::WM_LBUTTONUP, 0, x, y);
  return true;
}

bool InterfaceTest::doubleClick(std::string_view name) {
  if (!click(name)) {
    return false;
  }
  // The position is looked up again because the first click let a frame pass and may have moved or
  // hidden the widget.
  const auto position = positionOf(name);
  if (!position) {
    return false;
  }
  const auto [x, y] = *position;
  send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, x, y);
  send(platform::WM_LBUTTONDBLCLK, platform::MK_LBUTTON, x, y);
  advance(FrameMs);
  send(platform::WM_LBUTTONUP, 0, x, y);
  return true;
}

void InterfaceTest::advance(int32_t milliseconds) {
  while (milliseconds > 0) {
    // For example, 40 ms run as frames of 16, 16 and 8; zero or a negative time updates nothing.
    const int32_t frame = std::min(milliseconds, FrameMs);
    ui().update(frame);
    milliseconds -= frame;
  }
}
