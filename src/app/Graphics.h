#pragma once

// Creates the GL resources of every holder that exists: the asset library's textures and the
// particle textures. Runs after the first context is made and after every re-creation.
void initGraphics();

// Releases those GL resources before the context goes away.
void releaseGraphics();
