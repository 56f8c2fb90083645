/*
 * Builds the level surroundings; input lengths 7 and 10 both give mode 1.
 */
#include "FuzzLevel.h"

#include <memory>

#include "platform/AudioBackend.h"

FuzzLevel::FuzzLevel(std::size_t inputSize)
    : device_(std::make_unique<platform::HeadlessAudioBackend>()) {
  rules_.mode = static_cast<GameMode>(inputSize % 3);
  device_.initialize();
}
