#pragma once

// The measures every piece of puzzle art agrees on, in board units (neighbouring spaces one
// unit apart). A tile's frame: +x right, +y up, -z toward the viewer, as the game shows it.
//
// - A tile block's front face lies at z = 0; the block reaches back to TileBackZ.
// - Gadgets stand in front of the block: a puzzle places them with TRANSLATE (gears at
//   z = -0.06 on their first layer, 0.1 further forward per layer; pipes and gauges at -0.12).
// - Gears and hammers turn about their local y axis, so their meshes lie in the xz plane with
//   the face that shows on +y; a puzzle stands them up with ROTATE 1 0 0 -1.5707963, which
//   turns +y toward the viewer and +z up.
// - Pipes, gauges, chimes, balloons, signs and scenery are made standing: they face -z.
namespace layout {

inline constexpr float TileSize = 0.94f;
inline constexpr float TileBackZ = 0.32f;
inline constexpr float TileBevel = 0.05f;

inline constexpr float BoardFrontZ = 0.33f;
inline constexpr float BoardThickness = 0.06f;
// The front of a square that is no space: raised from the board well toward the tiles' faces.
inline constexpr float FillerFrontZ = 0.12f;

inline constexpr float GearThickness = 0.06f;
inline constexpr float PegRadius = 0.3f;  // distance of the pegs from the gear's axle

inline constexpr float PipeRadius = 0.075f;
inline constexpr float FlangeRadius = 0.105f;
inline constexpr float PipeEnd = 0.495f;  // where an opening's flange ends, at the tile's side

inline constexpr float GaugeRadius = 0.31f;

}  // namespace layout
