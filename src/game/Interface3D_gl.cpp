// Interface3D: the GL resources made with each context (the level list's and the panels'
// text textures), the dials set from the preferences, and drawing the root trees.
#include <GL/glew.h>

#include <numbers>

#include "audio/SoundManager.h"
#include "core/Preferences.h"
#include "core/TypedCommands.h"
#include "game/Interface3D.h"

namespace {

// The level list's texture: its drawing area and the part of it in view.
constexpr int32_t ListWidth = 256;
constexpr int32_t ListHeight = 512;
constexpr int32_t ListVisibleHeight = 256;

// The drawing areas of the details panels' canvases.
struct CanvasSize {
  int32_t width;
  int32_t height;
};
constexpr CanvasSize TitleCanvas = {352, 44};
// The level's plate: its name over up to five lines of its goal.
constexpr CanvasSize PlateCanvas = {352, 160};
constexpr CanvasSize DescriptionCanvas = {280, 210};
// The debrief's words: the label's width and scale, six lines of the notices' 20 pixels.
constexpr CanvasSize DebriefWordsCanvas = {352, 264};
constexpr CanvasSize ThresholdsCanvas = {320, 240};

// A volume dial's angle for a volume from 0 to 1.
float volumeAngle(float volume) {
  return (0.5f - volume) * 1.45f;
}

// The resolution dial's angle for the setting: 640 x 480 left, 800 x 600 up, 1024 x 768 right.
float resolutionAngle(int32_t resolution) {
  switch (resolution) {
    case 1:
      return 0.0f;
    case 2:
      return -0.6f;
    default:
      return 0.6f;
  }
}

void loadCamera(const WidgetCamera& camera) {
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(camera.projection.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(camera.view.data());
}

}  // namespace

void Interface3D::initGraphics(const platform::Viewport& viewport) {
  setViewport(viewport);
  // The fixed light set up after this takes its place from the interface's view.
  loadCamera(camera_);

  widgets_.levelSelect.list.createTexture(ListWidth, ListHeight, ListVisibleHeight);
  for (InventorDetailsWidgets& pair : widgets_.inventorDetails) {
    pair.title.createTexture(TitleCanvas.width, TitleCanvas.height);
    pair.description.createTexture(DescriptionCanvas.width, DescriptionCanvas.height);
    pair.thresholds.createTexture(ThresholdsCanvas.width, ThresholdsCanvas.height);
  }
  for (UIWidgetCanvas* notice : notices()) {
    notice->createTexture(TitleCanvas.width, TitleCanvas.height);
  }
  widgets_.debrief.words.createTexture(DebriefWordsCanvas.width, DebriefWordsCanvas.height);
  widgets_.levelPlate.text.createTexture(PlateCanvas.width, PlateCanvas.height);

  const Preferences* preferences = services_.preferences;
  if (preferences == nullptr) {
    return;
  }
  widgets_.options.musicVolume.setAngle(volumeAngle(preferences->musicVolume), 0);
  widgets_.options.effectsVolume.setAngle(volumeAngle(preferences->effectsVolume), 0);
  if (SoundManager* sound = services_.sounds) {
    sound->setMusicVolume(preferences->musicVolume);
    sound->setEffectsVolume(preferences->effectsVolume);
  }
  widgets_.options.resolution.setAngle(resolutionAngle(preferences->resolution), 0);
  constexpr float QuarterTurn = std::numbers::pi_v<float> / 2.0f;
  widgets_.options.displayMode.setAngle(preferences->fullscreen ? -QuarterTurn : QuarterTurn, 0);
  widgets_.options.colourShapes.setAngle(preferences->colourShapes ? -QuarterTurn : QuarterTurn, 0);
}

void Interface3D::releaseGraphics() {
  widgets_.levelSelect.list.releaseTexture();
  for (InventorDetailsWidgets& pair : widgets_.inventorDetails) {
    pair.title.releaseTexture();
    pair.description.releaseTexture();
    pair.thresholds.releaseTexture();
  }
  for (UIWidgetCanvas* notice : notices()) {
    notice->releaseTexture();
  }
  widgets_.debrief.words.releaseTexture();
  // The how-to pages are freed while their board is away; should the context go while they
  // are still held, their names must not be deleted later in the next context.
  widgets_.howto.pageOne.releaseTexture();
  widgets_.howto.pageTwo.releaseTexture();
  widgets_.howto.pageThree.releaseTexture();
  widgets_.options.soundNotice.releaseTexture();
  widgets_.levelPlate.text.releaseTexture();
}

void Interface3D::draw(int32_t pass) {
  const DrawSettings settings =
      services_.typedCommands != nullptr ? services_.typedCommands->drawSettings() : DrawSettings{};
  if (!settings.shaderEffects) {
    loadCamera(camera_);
  }
  // Text written since the last frame, or lost with the last context, goes into the textures
  // before they are drawn.
  for (InventorDetailsWidgets& pair : widgets_.inventorDetails) {
    for (UIWidgetCanvas* canvas : {&pair.title, &pair.description, &pair.thresholds}) {
      canvas->writeLines();
    }
  }
  widgets_.howto.pageOne.writeLines();
  widgets_.howto.pageTwo.writeLines();
  widgets_.howto.pageThree.writeLines();
  for (UIWidgetCanvas* notice : notices()) {
    notice->writeLines();
  }
  widgets_.debrief.words.writeLines();
  widgets_.options.soundNotice.writeLines();
  widgets_.levelPlate.text.writeLines();
  const Matrix4 parent = identity();
  for (UIWidget* root : roots_) {
    if (root != nullptr) {
      root->draw(pass, parent, camera_, settings);
    }
  }
}
