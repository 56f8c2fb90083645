#pragma once

#include "Image.h"

// The painters of every picture the generator makes. Each is a pure function of its arguments
// (fixed seeds inside), so the same call paints the same pixels. Pictures that tile repeat
// seamlessly across their edges.

// The woods of the tiles and frames: their light and dark wood colours and how the grain runs.
struct WoodStyle {
  Colour light;
  Colour dark;
  float rings = 9.0f;   // growth rings across the picture (a whole number, so it tiles)
  float wobble = 1.2f;  // how far the rings wander
  float fibre = 0.25f;  // strength of the fine streaks along the grain
  float pores = 0.15f;  // strength of the small dark pores
  uint32_t seed = 1;
};

WoodStyle walnutWood();
WoodStyle oakWood();
WoodStyle cherryWood();
WoodStyle mapleWood();
WoodStyle ebonyWood();

// A plank of wood, the grain running along u, tiling.
Image paintWood(const WoodStyle& style, int size);
// The face of a fixed tile: ebonised wood framed by a riveted iron band, the band's iron on the
// picture's top edge (where the bolts take their colour).
Image paintFixedTile(int size);
// One square of the board: dark stained oak with a brass line inlaid near its edge; tiling, so a
// board of squares shows a grid of inlay.
Image paintBoardSquare(int size);

// Metals, tiling: polished and worn brass, dark iron, copper, and the pale paint of pipes that
// their materials tint with the steam colours.
Image paintBrass(int size, bool worn);
Image paintIron(int size);
// Polished silver, tiling: stars and the resolution dial.
Image paintSilver(int size);
Image paintCopper(int size);
Image paintPipeMetal(int size);
// The machine picture: brass, iron, walnut and copper in its four quarters.
Image paintMachineAtlas(int size);

// A gauge: the cream enamel dial with its scale, and, when hasBand, a band of the colour of
// steam it wants; flat brass in the top left corner and black in the top right.
Image paintGaugeFace(int size, Colour band, bool hasBand);

// The pale fabric of balloons, its seams across v, tiling.
Image paintBalloonFabric(int size);
// The paper of scrolling signs: tiling up and down, its left and right edges torn (alpha).
Image paintParchment(int size);

// Puzzle backgrounds: square, the 4:3 picture in the top three quarters.
Image paintWorkshopWall(int size);
Image paintNightSky(int size);
Image paintBrassRoom(int size);
Image paintBlueprint(int size);

// Particle sprites, drawn on a quad spun about its centre: a soft white puff of steam (the
// game tints it) and a flame that the game darkens with age.
Image paintSteamPuff(int size);
Image paintFireFlare(int size);

// The title picture shown while the game starts.
Image paintSplash(int size);
