#pragma once

#include "platform/WindowGeometry.h"

// Sets the GL viewport and the default projection: a 45 degree perspective at the viewport's
// aspect from 0.1 to 100, and an identity model-view matrix.
void setupProjection(const platform::Viewport& viewport);

// The fixed GL state every frame starts from: back faces culled with clockwise front faces,
// smooth shading, black clear colour, depth test LEQUAL. Always true.
bool initGLState();

// Loads the GL model-view matrix with the view the game's scenes are lit from: from
// (0, 0, -10) toward the origin, mirrored in x. The interface's camera has this view and loads
// it before the light is set; what draws without the interface loads this instead.
void loadSceneView();

// The one fixed light: light 0 at (-4, 5, -12) in the eye space of the model-view matrix now
// current, white ambient and diffuse, warm specular, with lighting on. GL keeps its position
// from this moment, so the light stays put relative to the camera.
void setupLight();

// Clears the colour buffer to the game's black and the depth buffer, as every frame begins.
void clearFrame();
