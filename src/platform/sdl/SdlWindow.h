#pragma once

#include <memory>

#include "platform/Window.h"

namespace platform {

// The game window over SDL2 with an OpenGL compatibility context. Starts SDL's video when
// made; a window whose video could not start fails every creation.
std::unique_ptr<Window> makeSdlWindow();

}  // namespace platform
