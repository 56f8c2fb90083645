#pragma once

#include "platform/WindowGeometry.h"

// Pushes the GL projection and model-view matrices and loads a projection in the viewport's
// pixels (x from 0 at the left edge, y from 0 at the bottom edge, depth from -1 to 1) and an
// identity model-view matrix, leaving the model-view matrix current: what the background, the
// splash picture and the fade's veil are drawn in. Always succeeds.
void pushWindowPixelProjection(const platform::Viewport& viewport);

// Pops the two matrices pushWindowPixelProjection pushed, leaving the model-view matrix
// current. Always succeeds.
void popWindowPixelProjection();

// Draws a rectangle of the window, in the pixels of pushWindowPixelProjection, at the depth, as
// a strip of its four corners from client-side arrays: the background, the splash picture and
// the fade's veil. With textured set, the texture runs from 0 at the left to 1 at the right and
// from 0 at the top edge to textureBottom at the bottom edge (the texture's first row at the
// top). The arrays it enables are disabled again.
void drawWindowQuad(float left, float bottom, float width, float height, float depth, bool textured,
                    float textureBottom = 1.0f);
