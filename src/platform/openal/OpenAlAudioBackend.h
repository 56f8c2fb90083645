#pragma once

#include <memory>

#include "platform/AudioBackend.h"

namespace platform {

// The game's sound device over OpenAL Soft: one source per playback buffer. A sound's buffer
// is one OpenAL buffer; a music stream's buffer is a block of memory read out a short stretch
// ahead of the play position, so what the game writes into a half it has left is heard when
// the position comes round to it.
std::unique_ptr<AudioBackend> createOpenAlBackend();

}  // namespace platform
