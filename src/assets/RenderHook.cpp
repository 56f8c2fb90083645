/*
 * Reports the process-wide shader effects flag and discards handed-over drawing state.
 */
#include "assets/RenderHook.h"

#include "core/ProcessObjects.h"

bool shaderEffectsOn() {
  return processObjects().shaderEffects;
}

void renderHook(const RenderHookState& state) {
  static_cast<void>(state);
}
