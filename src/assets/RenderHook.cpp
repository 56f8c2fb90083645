/*
 * Accepts the drawing state and discards it; the cast marks the parameter as deliberately unused.
 */
#include "assets/RenderHook.h"

void renderHook(const RenderHookState& state) {
  static_cast<void>(state);
}
