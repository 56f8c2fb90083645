#include "app/FrameRenderer.h"

#include <GL/glew.h>

#include "app/GlState.h"
#include "app/GraphicsHolders.h"
#include "app/PuzzleBackground.h"
#include "app/ScreenFade.h"
#include "assets/ParticleManager.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "game/Interface3D.h"
#include "game/PuzzleFlow.h"
#include "math/Matrix4.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleHost.h"

void FrameRenderer::render(const platform::Viewport& viewport, PuzzleHost* display,
                           int32_t elapsedMs) {
  const bool shaderEffects = settings_.shaderEffects;
  // The window may have been resized since the last frame.
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  clearFrame();
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  Puzzle* puzzle = holders_.puzzles != nullptr ? holders_.puzzles->puzzle() : nullptr;
  ParticleManager* particles = holders_.particles;
  if (puzzle != nullptr && display != nullptr && !display->irisShut()) {
    puzzle->computeCamera(viewport, shaderEffects);
    puzzle->update(puzzle->cameraRotation(), elapsedMs);
    if (particles != nullptr) {
      particles->update(static_cast<uint32_t>(elapsedMs));
    }
    background_.drawBackground(viewport);
    puzzle->computeCamera(viewport, shaderEffects);
    if (!shaderEffects) {
      glMatrixMode(GL_MODELVIEW);
      glMultMatrixf(puzzle->finishTransform().data());
    }
    const Preferences* preferences = processObjects().preferences;
    puzzle->draw(product(puzzle->cameraRotation(), puzzle->finishTransform()), viewport,
                 shaderEffects, preferences != nullptr && preferences->colourShapes);
  }
  // While a puzzle is shown its steam thus moves on twice a frame, as the game has always
  // shown it.
  if (particles != nullptr) {
    particles->update(static_cast<uint32_t>(elapsedMs));
    particles->draw(identity());
  }
  if (display != nullptr) {
    display->advance(elapsedMs);
  }
  // The interface is drawn over whatever the scene left in the depth buffer, so it is always
  // in front of the puzzle.
  if (holders_.interface3D != nullptr) {
    glClear(GL_DEPTH_BUFFER_BIT);
    holders_.interface3D->draw(1);
  }
  fade_.draw(viewport);
}
