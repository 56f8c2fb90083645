#pragma once

class AssetLibrary;
class Interface3D;
class ParticleManager;
class PuzzleFlow;

// The holders of the game that own GL resources and are drawn each frame, borrowed from the
// program's start-up and filled in as they are made; each may be null (the frame benchmark
// draws a puzzle with no interface).
struct GraphicsHolders {
  AssetLibrary* assets = nullptr;
  ParticleManager* particles = nullptr;
  Interface3D* interface3D = nullptr;
  // The puzzle flow whose loaded puzzle is drawn.
  const PuzzleFlow* puzzles = nullptr;
};
