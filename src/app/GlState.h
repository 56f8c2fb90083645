#pragma once

#include "platform/WindowGeometry.h"

// Sets the GL viewport and the default projection: a 45 degree perspective at the viewport's
// aspect from 0.1 to 100, and an identity model-view matrix.
void setupProjection(const platform::Viewport& viewport);

// The fixed GL state every frame starts from: back faces culled with clockwise front faces,
// smooth shading, black clear colour, depth test LEQUAL. Always true.
bool initGLState();
