#pragma once

// Draws a rectangle of the window, in the pixels of an orthographic projection already loaded,
// at the depth, as a strip of its four corners from client-side arrays: the background, the
// splash picture and the fade's veil. With textured set, the texture runs from 0 at the left
// to 1 at the right and from 0 at the top edge to textureBottom at the bottom edge (the
// texture's first row at the top). The arrays it enables are disabled again.
void drawWindowQuad(float left, float bottom, float width, float height, float depth, bool textured,
                    float textureBottom = 1.0f);
