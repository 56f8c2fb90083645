#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Window.h"

// Creates the game window at the given client size (the screen's in fullscreen) with its GL
// context, at the position kept in the preferences and with the samples per pixel of their
// Antialiasing (at most 8; fewer, with one log line, when the driver gives fewer), then sets
// the projection and the GL state.
// A fullscreen window that cannot be made falls back to a window. False, with the reason
// logged, when no window with a current context could be made.
bool createGLWindow(platform::Window& window, std::string_view title, int32_t width, int32_t height,
                    int32_t colourBits, bool fullscreen);

// Destroys the context and the window; a context that cannot be released is logged.
void killGLWindow(platform::Window& window);
