#pragma once

// The drawing switches the typed commands set, handed to whatever draws: they hold for the run
// of the program and are never saved.
struct DrawSettings {
  // Materials, meshes, particles and widgets hand their state to the render hook instead of
  // the fixed-function pipeline; meshes keep their normals and materials find their cube maps.
  bool shaderEffects = false;
  // Every particle emitter started takes the fire kind.
  bool fireSwitch = false;
  // The HUD draws its tune indicators.
  bool tuneHints = true;
};
