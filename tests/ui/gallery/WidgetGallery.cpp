// tarn-widget-gallery: one board holding every kind of interface widget, played through a
// short script (the board comes in, buttons are pressed and fire their timed events, the dial
// turns, the list scrolls, the counters roll, the clock runs, the tune lamps pulse, then the
// board goes and the iris shuts and opens again), for a person to look at. The mouse works as
// in the game: widgets under the cursor are lit, buttons are clicked, the list takes the wheel
// and its slider and knobs are dragged.
//
//   tarn-widget-gallery [--size WxH] [--frames N] [--screenshot FILE.png]
//
// With --frames the gallery plays the script alone (the mouse is not taken) and stops after N
// frames of 20 ms each (game time, not the clock's); with --screenshot it writes the last frame
// drawn as a PNG file first.
#include <GL/glew.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GalleryAssets.h"
#include "app/GLWindow.h"
#include "app/GlState.h"
#include "app/Screenshot.h"
#include "assets/AssetLibrary.h"
#include "assets/CustomFont.h"
#include "core/Log.h"
#include "core/ProcessObjects.h"
#include "platform/WindowMessages.h"
#include "platform/sdl/SdlWindow.h"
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
#include "ui/WidgetContext.h"
#include "ui/WidgetPick.h"

// The display, bus and GL driver libraries keep allocations until the process ends; the leak
// check of a sanitizer build is for our code. The sanitizer runtime looks this name up.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libX11.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:swrast_dri.so\n"
         "leak:libLLVM\n"
         "leak:libSDL2\n";
}

namespace {

// Game time per frame, ms, and the length of one round of the script.
constexpr int32_t FrameMs = 20;
constexpr int32_t ScriptMs = 7000;

struct Options {
  int32_t width = 800;
  int32_t height = 600;
  std::optional<int32_t> frames;
  std::optional<std::string> screenshot;
};

std::optional<Options> readOptions(int argc, char** argv) {
  Options options;
  for (int index = 1; index < argc; ++index) {
    const std::string word = argv[index];
    const bool hasValue = index + 1 < argc;
    if (word == "--size" && hasValue &&
        std::sscanf(argv[index + 1], "%dx%d", &options.width, &options.height) == 2) {
      ++index;
    } else if (word == "--frames" && hasValue) {
      options.frames = std::atoi(argv[++index]);
    } else if (word == "--screenshot" && hasValue) {
      options.screenshot = argv[++index];
    } else {
      std::fprintf(stderr, "usage: %s [--size WxH] [--frames N] [--screenshot FILE.png]\n",
                   argv[0]);
      return std::nullopt;
    }
  }
  return options;
}

// A label under a widget: a canvas of 128 x 24 texels on a 1.6 by 0.3 panel.
struct Label {
  UIWidgetCanvas canvas;
  const char* text = "";
};

// Every widget of the gallery, looked up and placed as the interface builds its trees.
class Gallery {
 public:
  Gallery(AssetLibrary& library, const GalleryFiles& files) : library_(library) {
    font_.set(files.fontImage, files.fontMap, false);
    selectedFont_.set(files.selectedFontImage, files.fontMap, false);
    build();
    for (UIWidget* root : roots()) {
      root->attachContext(&context_);
    }
  }

  // The roots in drawing, update and picking order.
  std::array<UIWidget*, 2> roots() { return {&board_, &iris_}; }

  // The GL textures of the text widgets, and their texts, made with each GL context.
  void initGraphics() {
    title_.createTexture(352, 44);
    writeCanvas(title_, "EVERY WIDGET ON ONE BOARD", 176, 8);
    for (Label& label : labels_) {
      label.canvas.createTexture(128, 24);
      writeCanvas(label.canvas, label.text, 64, 2);
    }
    list_.createTexture(256, 512, 256);
  }
  void releaseGraphics() {
    title_.releaseTexture();
    for (Label& label : labels_) {
      label.canvas.releaseTexture();
    }
    list_.releaseTexture();
  }

  // One frame of the script at game time now (ms since the start), then every root's update.
  void update(int32_t now, bool mouseMoved) {
    play(now % ScriptMs, mouseMoved);
    for (UIWidget* root : roots()) {
      root->update(FrameMs, false);
    }
    recycleButtons();
  }

  // The window's mouse, as the interface takes it.
  void onMouse(const platform::WindowMessage& message, const WidgetCamera& camera,
               const platform::Viewport& viewport) {
    if (message.message == platform::WM_MOUSEMOVE || message.message == platform::WM_LBUTTONDOWN) {
      const int32_t x = platform::lowWord(message.lParam) - viewport.x;
      const int32_t y = platform::highWord(message.lParam) - viewport.y;
      const auto all = roots();
      UIWidget* hovered = pickWidgets(all, camera.rayThrough(x, y, viewport)).widget;
      // A frame is never the hover widget, and a slider held down keeps the cursor.
      if (hovered != nullptr && hovered->getType() == WidgetType::Frame) {
        hovered = nullptr;
      }
      UIWidget* previous = context_.hoverWidget;
      const bool sliderHeld =
          previous == &slider_ && (slider_.getState() == UIWidgetSlider::Pressed ||
                                   slider_.getState() == UIWidgetSlider::Dragging);
      context_.hoverWidget = sliderHeld ? previous : hovered;
    }
    if (message.message == platform::WM_MOUSEWHEEL) {
      list_.wheel(platform::highWord(static_cast<int64_t>(message.wParam)) / 120);
    } else if (context_.hoverWidget != nullptr) {
      context_.hoverWidget->onMouse(message.message, message.wParam, message.lParam);
    }
  }

 private:
  // Looks the widget's assets up and puts it into the board's next slot.
  void add(UIWidget& widget, WidgetAssetNames names) {
    lookUpWidgetAssets(widget, library_, names);
    board_.setChild(nextChild_++, &widget);
  }

  void build() {
    lookUpWidgetAssets(board_, library_, {"meshBoard", "matBoard", nullptr});
    board_.setIntro(library_.findAnimation("animBoardIntro"));
    board_.setExtro(library_.findAnimation("animBoardExtro"));
    board_.placement().setPosition({0, 0, 0.5f});
    board_.setChildCount(31);

    add(title_, {"meshTitle", nullptr, nullptr});
    title_.transform().setPosition({0, 3.25f, 0});

    Animation* push = library_.findAnimation("animButtonPush");
    Animation* release = library_.findAnimation("animButtonRelease");
    for (UIWidgetButton* button : {&buttonA_, &buttonB_}) {
      add(*button, {"meshButton", "matButton", "meshButtonColl"});
      button->setAnimations(push, release);
    }
    buttonA_.placement().setPosition({-4.35f, 1.9f, 0});
    buttonB_.placement().setPosition({-3.35f, 1.9f, 0});

    add(knob_, {"meshKnob", "matKnob", "meshKnobColl"});
    knob_.transform().setPosition({-1.9f, 1.9f, 0});

    add(groove_, {"meshSliderGroove", "matDark", nullptr});
    groove_.transform().setPosition({-0.55f, 1.9f, 0});
    add(slider_, {"meshSliderTab", "matBrass", "meshSliderTrack"});
    slider_.placement().setPosition({-0.55f, 1.9f, 0});
    slider_.setTrack({0, 0.75f, 0}, {0, -0.75f, 0});
    slider_.setValue(0.0f);

    add(clockFace_, {"meshClockFace", "matClock", nullptr});
    clockFace_.transform().setPosition({1.0f, 1.9f, 0});
    add(clock_, {"meshClockHand", "matDark", nullptr});
    clock_.transform().setPosition({1.0f, 1.9f, 0});
    clock_.setLimit(10);
    clock_.setCounting(true);

    add(list_, {"meshList", "matParchment", nullptr});
    list_.transform().setPosition({3.5f, 1.55f, 0});
    list_.setFonts(&font_, &selectedFont_);
    list_.setSecondFont(&selectedFont_);
    list_.setKnobs(&listUp_, &listDown_);
    list_.setSlider(&slider_);
    add(listUp_, {"meshListKnob", "matKnob", nullptr});
    listUp_.transform().setPosition({4.95f, 2.45f, 0});
    add(listDown_, {"meshListKnob", "matKnob", nullptr});
    listDown_.transform().setPosition({4.95f, 0.65f, 0});
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"GEAR BENCH", "***"},    {"STEAM BENCH", "**"}, {"TWO WHEELS", "*"},
        {"THE LONG PIPE", ""},    {"CHIME TUNE", "***"}, {"HAMMER TIME", ""},
        {"BALLOON RISE", "*"},    {"SIGN WRITER", ""},   {"CLOCKWORK", "**"},
        {"BRASS AND WALNUT", ""}, {"THE WORKSHOP", "*"}, {"LAST LIGHT", ""},
        {"CREDITS", ""}};
    list_.setRowCount(static_cast<int32_t>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
      list_.setRowText(static_cast<int32_t>(row), rows[row].first);
      list_.setSecondText(static_cast<int32_t>(row), rows[row].second);
    }
    list_.setSelectedRow(1);

    const std::array<float, 3> counterRows = {-0.9f, -1.6f, -2.3f};
    std::array<UIWidgetCounter*, 3> counters = {&score_, &time_, &next_};
    for (std::size_t index = 0; index < counters.size(); ++index) {
      add(plates_[index],
          {index == 1 ? "meshCounterPlate4" : "meshCounterPlate3", "matDark", nullptr});
      plates_[index].transform().setPosition({-4.55f, counterRows[index], 0});
      add(*counters[index], {"meshCounter", "matCounter", nullptr});
      counters[index]->transform().setPosition({-4.55f, counterRows[index], 0});
    }
    score_.setup(3, false, false, false);
    time_.setup(4, true, true, false);
    next_.setup(3, false, false, true);

    for (std::size_t index = 0; index < tunes_.size(); ++index) {
      add(tunes_[index], {"meshTuneIndicator", "matLamp", nullptr});
      tunes_[index].setBase(library_.findMesh("meshTuneBase"), library_.findMaterial("matDark"));
      tunes_[index].transform().setPosition({-1.75f + 0.45f * static_cast<float>(index), -1.5f, 0});
    }

    add(plate_, {"meshPlate", "matBrass", nullptr});
    plate_.transform().setPosition({0.75f, -1.5f, 0});

    add(badge_, {"meshCog", "matGold", nullptr});
    badge_.placement().setPosition({2.55f, -1.5f, 0});

    const std::vector<std::pair<const char*, Vector3>> labels = {
        {"BUTTONS", {-3.85f, 0.85f, 0}}, {"KNOB", {-1.9f, 0.85f, 0}},
        {"SLIDER", {-0.55f, 0.85f, 0}},  {"CLOCK", {1.0f, 0.85f, 0}},
        {"LIST", {3.5f, 0.05f, 0}},      {"COUNTERS", {-3.95f, -3.0f, 0}},
        {"TUNE", {-1.3f, -2.3f, 0}},     {"MESH", {0.75f, -2.3f, 0}},
        {"FRAME", {2.55f, -2.3f, 0}}};
    for (std::size_t index = 0; index < labels.size(); ++index) {
      labels_[index].text = labels[index].first;
      add(labels_[index].canvas, {"meshLabel", nullptr, nullptr});
      labels_[index].canvas.transform().setPosition(labels[index].second);
    }

    lookUpWidgetAssets(iris_, library_, {"meshIris", "matIris", nullptr});
    iris_.transform().setPosition({0, 0, 3});
  }

  void writeCanvas(UIWidgetCanvas& canvas, const char* text, int32_t x, int32_t y) {
    const TextTarget target = canvas.bindTarget();
    canvas.clear();
    drawAlignedText(font_, target, x, y, text, 1, 1.0f);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }

  // The script: each step happens in the frame whose time passes its moment.
  void play(int32_t now, bool mouseMoved) {
    const auto at = [now](int32_t moment) { return now >= moment && now < moment + FrameMs; };
    if (at(0)) {
      board_.playIntro(true);
      iris_.open();
      badge_.playCustom(library_.findAnimation("animCogTurn"), false, 0);
      score_.setValue(0);
      time_.setValue(55);
      next_.setValue(100);
      clock_.setValue(0);
      list_.scrollToRow(0);
      knob_.setAngle(0.0f, 0);
    }
    if (at(600)) {
      score_.setTarget(120);
    }
    if (at(800)) {
      knob_.setAngle(1.2f, 1200);
    }
    if (at(1000)) {
      next_.setTarget(219);
    }
    for (int32_t round = 0; round < 2; ++round) {
      for (std::size_t lamp = 0; lamp < tunes_.size(); ++lamp) {
        if (at(900 + 2000 * round + 400 * static_cast<int32_t>(lamp))) {
          tunes_[lamp].pulse();
        }
      }
    }
    if (at(1500)) {
      buttonA_.onMouse(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0);
    }
    if (at(2300)) {
      buttonB_.onMouse(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0);
    }
    if (at(2400)) {
      knob_.setAngle(-1.2f, 1200);
    }
    if (!mouseMoved) {
      // Until the mouse moves, the cursor rests on the second button for a while.
      context_.hoverWidget = now >= 2000 && now < 4000 ? &buttonB_ : nullptr;
    }
    if (at(4200)) {
      board_.playExtro(false);
      iris_.close();
    }
    if (at(5600)) {
      iris_.open();
    }
    // The buttons' timed events: A moves the selection on and adds to the score, B sends the
    // list scrolling down.
    if (buttonA_.timedEvent(0, 100)) {
      list_.setSelectedRow(list_.getSelectedRow() + 1);
    }
    if (buttonA_.timedEvent(1, 800)) {
      score_.setTarget(score_.target() + 25);
    }
    if (buttonB_.timedEvent(0, 100)) {
      list_.wheel(-2);
    }
    buttonB_.timedEvent(1, 800);
  }

  // A button that has played its release and fired its last event is ready for the next press.
  void recycleButtons() {
    for (UIWidgetButton* button : {&buttonA_, &buttonB_}) {
      if (button->getState() == UIWidgetButton::Released && button->hasFired(1)) {
        button->reset();
      }
    }
  }

  AssetLibrary& library_;
  CustomFont font_;
  CustomFont selectedFont_;
  WidgetContext context_;
  UIWidgetFrame board_;
  int32_t nextChild_ = 0;
  UIWidgetCanvas title_;
  std::array<Label, 9> labels_;
  UIWidgetButton buttonA_;
  UIWidgetButton buttonB_;
  UIWidgetKnob knob_;
  UIWidgetMesh groove_;
  UIWidgetSlider slider_;
  UIWidgetMesh clockFace_;
  UIWidgetClock clock_;
  UIWidgetScroller2Col list_;
  UIWidgetKnob listUp_;
  UIWidgetKnob listDown_;
  std::array<UIWidgetMesh, 3> plates_;
  UIWidgetCounter score_;
  UIWidgetCounter time_;
  UIWidgetCounter next_;
  std::array<UIWidgetTuneIndicator, 3> tunes_;
  UIWidgetMesh plate_;
  UIWidgetFrame badge_;
  UIWidgetIris iris_;
};

// The frame drawn so far, rows from the top.
RgbImage readFrame(const platform::Viewport& viewport) {
  RgbImage image;
  image.width = viewport.width;
  image.height = viewport.height;
  std::vector<uint8_t> rows(static_cast<std::size_t>(viewport.width * viewport.height * 3));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGB, GL_UNSIGNED_BYTE,
               rows.data());
  const auto rowBytes = static_cast<std::size_t>(viewport.width * 3);
  for (int32_t row = viewport.height - 1; row >= 0; --row) {
    const auto start =
        rows.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row));
    image.pixels.insert(image.pixels.end(), start, start + static_cast<std::ptrdiff_t>(rowBytes));
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = readOptions(argc, argv);
  if (!options) {
    return 2;
  }
  Log log(Log::Destination::ConsoleOnly);
  ProcessObjects& objects = processObjects();
  objects.log = &log;

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tarn-widget-gallery-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const GalleryFiles files = writeGalleryAssets(folder);

  std::unique_ptr<platform::Window> window = platform::makeSdlWindow();
  if (!createGLWindow(*window, "Tarn Vee widgets", options->width, options->height, 16, false)) {
    std::filesystem::remove_all(folder);
    return 1;
  }
  AssetLibrary library;
  library.load(files.assetLibrary.string());
  library.initGL();
  loadSceneView();
  setupLight();

  int32_t exitStatus = 0;
  {
    Gallery gallery(library, files);
    gallery.initGraphics();
    // A run of a set number of frames plays the script alone, whatever the pointer does, so
    // that its pictures are always the same.
    const bool scripted = options->frames.has_value();
    bool mouseMoved = false;
    bool running = true;
    for (int32_t frame = 0; running && (!options->frames || frame < *options->frames); ++frame) {
      const platform::Viewport viewport = window->viewport();
      const WidgetCamera camera = WidgetCamera::forInterface(viewport);
      while (auto message = window->nextMessage()) {
        if (message->message == platform::WM_QUIT) {
          exitStatus = static_cast<int32_t>(message->wParam);
          running = false;
          break;
        }
        if (message->message == platform::WM_CLOSE) {
          window->postQuit(0);
        } else if (!scripted) {
          mouseMoved = mouseMoved || message->message == platform::WM_MOUSEMOVE;
          gallery.onMouse(*message, camera, viewport);
        }
      }
      if (!running) {
        break;
      }
      gallery.update(frame * FrameMs, mouseMoved);

      clearFrame();
      glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
      glEnable(GL_CULL_FACE);
      glFrontFace(GL_CW);
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      glMatrixMode(GL_PROJECTION);
      glLoadMatrixf(camera.projection.data());
      glMatrixMode(GL_MODELVIEW);
      glLoadMatrixf(camera.view.data());
      for (UIWidget* root : gallery.roots()) {
        root->draw(1, identity(), camera, DrawSettings{});
      }
      const bool last = options->frames && frame + 1 == *options->frames;
      if (last && options->screenshot) {
        glFinish();
        if (!writePng(*options->screenshot, readFrame(viewport))) {
          exitStatus = 1;
        }
      }
      window->present();
    }
    gallery.releaseGraphics();
  }
  library.releaseGL();
  objects = ProcessObjects{};
  killGLWindow(*window);
  std::filesystem::remove_all(folder);
  return exitStatus;
}
