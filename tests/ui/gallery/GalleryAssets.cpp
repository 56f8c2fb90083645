// The widget gallery's content: meshes written with the strip writer, TGA images painted
// texel by texel, and the asset library text that names them.
#include "GalleryAssets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "assets/StripWriter.h"
#include "content/TextureFiles.h"

namespace {

using Texel = std::array<uint8_t, 4>;
constexpr float Pi = std::numbers::pi_v<float>;

// Capitals, digits and signs, five columns by seven rows; '#' is ink.
struct GlyphPicture {
  // Lower-case letters have no entry of their own; writeFont turns them into capitals before it
  // looks them up.
  char character;
  // Top row first. Each string needs its full five characters, because inkAt indexes columns 0 to
  // 4 without looking at the length.
  std::array<const char*, 7> rows;
};

// The size is written out, so a new picture means raising 48 as well. A size larger than the list
// would still compile, but the spare entries would have character 0 and null rows, which a lookup
// of character 0 would then hand to inkAt.
constexpr std::array<GlyphPicture, 48> Glyphs = {{
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {':', {".....", "..#..", "..#..", ".....", "..#..", "..#..", "....."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'*', {".....", "..#..", "#.#.#", ".###.", "#.#.#", "..#..", "....."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'/', {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
}};

// Linear search of the table; the pointer returned refers to the constant table itself and so
// stays valid for the whole run.
const GlyphPicture* glyphPicture(char character) {
  for (const GlyphPicture& glyph : Glyphs) {
    if (glyph.character == character) {
      return &glyph;
    }
  }
  // Space and the signs without a picture end here. Both painters test for null and leave the
  // background colour.
  return nullptr;
}

// True where the glyph has ink at (column, row) of its 5 x 7 picture scaled by the factor.
bool inkAt(const GlyphPicture& glyph, int32_t x, int32_t y, int32_t scale) {
  // Integer division rounds towards zero, so with scale 2 an x of -1 would give column 0 and smear
  // the first column into the margin. Callers subtract their margins first and rely on this test
  // for the texels left of and above the picture.
  if (x < 0 || y < 0) {
    return false;
  }
  const int32_t column = x / scale;
  const int32_t row = y / scale;
  // The bounds come before the lookup, so callers may pass texels beyond the picture. For 'A' at
  // scale 2, (4, 0) is column 2 of row 0, ".###.", and has ink; (10, 0) is column 5 and has none.
  return column >= 0 && column < 5 && row >= 0 && row < 7 && glyph.rows[row][column] == '#';
}

// An uncompressed TGA, 24- or 32-bit, rows stored from the top as the game reads them.
void writeTga(const std::filesystem::path& path, int32_t width, int32_t height, bool alpha,
              const std::function<Texel(int32_t x, int32_t y)>& paint) {
  // Four channels per texel whatever the depth asked for; the depth is passed to the encoder along
  // with them.
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<std::size_t>(width * height) * 4);
  // The painter is called once for each texel, left to right and from the top row down, so y grows
  // downwards in the paint functions below.
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const Texel texel = paint(x, y);
      rgba.insert(rgba.end(), texel.begin(), texel.end());
    }
  }
  const std::vector<uint8_t> bytes = encodeTga(width, height, rgba, alpha ? 32 : 24);
  // Binary mode keeps bytes that happen to equal a newline from being translated on platforms that
  // do so. The unnamed stream closes at the end of the statement, so the file is complete when the
  // function returns.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Shared by the rectangles and the fans. The indices in the groups count from 0 in the vertex list
// given here.
void writeStrip(const std::filesystem::path& path, const std::vector<StripVertex>& vertices,
                const std::vector<StripGroup>& groups) {
  const std::vector<uint8_t> bytes = encodeStripFile(1, true, vertices, groups);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

StripVertex vertexAt(float x, float y, float z, float u, float v) {
  StripVertex vertex;
  vertex.position = {x, y, z};
  // The eye looks along +z, so a normal along -z points back at it. The shapes here are flat, so
  // one normal serves every vertex.
  vertex.normal = {0.0f, 0.0f, -1.0f};
  vertex.texCoord = {u, v};
  return vertex;
}

// A rectangle facing the eye, its texture from (u0, v0) at the top left to (u1, v1).
void writeRectangle(const std::filesystem::path& path, float left, float bottom, float right,
                    float top, float z, float u0 = 0.0f, float v0 = 0.0f, float u1 = 1.0f,
                    float v1 = 1.0f) {
  // Vertices 0 to 3 are bottom left, bottom right, top left and top right. The triangles 0-3-1 and
  // 0-2-3 both run clockwise as the eye sees them, which the gallery's GL_CW front face with
  // culling needs. The bottom corners take v1 because v grows downwards while y grows upwards.
  writeStrip(path,
             {vertexAt(left, bottom, z, u0, v1), vertexAt(right, bottom, z, u1, v1),
              vertexAt(left, top, z, u0, v0), vertexAt(right, top, z, u1, v0)},
             {{0, {0, 3, 1, 0, 2, 3}}});
}

// A flat polygon around the origin facing the eye: the radius at each of the corners given by
// the function, the texture laid over it as over a square of side twice the largest radius.
void writeFan(const std::filesystem::path& path, int32_t corners, float largest, float z,
              const std::function<float(int32_t corner)>& radius) {
  // The centre is vertex 0, so corner n is vertex n + 1; the index arithmetic below depends on
  // this.
  std::vector<StripVertex> vertices = {vertexAt(0.0f, 0.0f, z, 0.5f, 0.5f)};
  std::vector<uint16_t> indices;
  for (int32_t corner = 0; corner < corners; ++corner) {
    // Corner 0 lies on the +x axis and the corners run anticlockwise as the eye sees them.
    const float angle = 2.0f * Pi * static_cast<float>(corner) / static_cast<float>(corners);
    const float x = radius(corner) * std::cos(angle);
    const float y = radius(corner) * std::sin(angle);
    // Texture coordinates stay within 0 to 1 as long as no radius exceeds the largest one given.
    // With largest 0.6, a corner at x = 0.6, y = 0 gets (1, 0.5); y is subtracted because v grows
    // downwards.
    vertices.push_back(vertexAt(x, y, z, 0.5f + x / (2.0f * largest), 0.5f - y / (2.0f * largest)));
  }
  // Triangles wound so that the eye sees their front.
  for (int32_t corner = 0; corner < corners; ++corner) {
    // Naming the next corner before the current one turns the anticlockwise ring into clockwise
    // triangles. The remainder closes the ring: with 6 corners, corner 5 gives the triangle 0, 1,
    // 6.
    indices.insert(indices.end(), {0, static_cast<uint16_t>(1 + (corner + 1) % corners),
                                   static_cast<uint16_t>(1 + corner)});
  }
  writeStrip(path, vertices, {{0, indices}});
}

void writeDisc(const std::filesystem::path& path, float radius, float z) {
  // Forty corners of equal radius stand in for a circle, so the largest radius is the radius
  // itself.
  writeFan(path, 40, radius, z, [radius](int32_t) { return radius; });
}

Texel mix(Texel a, Texel b, float share) {
  Texel result{};
  for (std::size_t channel = 0; channel < 4; ++channel) {
    // The difference is taken in int, so a darker second colour gives a negative step instead of
    // wrapping: 200 to 158 at share 0.5 is 200 - 21 = 179. The share has to stay within 0 to 1, or
    // the result may not fit a byte. Alpha is mixed like the colours.
    result[channel] = static_cast<uint8_t>(std::lround(
        static_cast<float>(a[channel]) + static_cast<float>(b[channel] - a[channel]) * share));
  }
  return result;
}

// A repeatable grain from the texel's place, 0 to 1.
float grain(int32_t x, int32_t y) {
  // Unsigned arithmetic wraps by definition, so the same texel gives the same value in every run
  // and the pictures stay repeatable.
  const uint32_t hash = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  // The shift keeps the top eight bits, 0 to 255, and the division makes that 0 to 1 with both
  // ends possible.
  return static_cast<float>((hash * 2654435761u) >> 24) / 255.0f;
}

// The font: cells 12 wide and 20 tall in a 16 x 8 grid, code point c in cell c - 32; the font
// copies rows 3 to 18 of a cell, so the ink (the picture scaled by 2) sits in rows 4 to 17.
void writeFont(const std::filesystem::path& image, const std::filesystem::path& map, Texel ink) {
  constexpr int32_t CellWidth = 12;
  constexpr int32_t CellHeight = 20;
  constexpr int32_t Columns = 16;
  // Six rows of sixteen cells make an image of 192 x 120, which holds codes 32 to 127.
  writeTga(image, CellWidth * Columns, CellHeight * 6, true, [&](int32_t x, int32_t y) {
    // Texel (17, 44) lies in column 1 of row 2, so cell 33, code 65, 'A'. The map written below
    // has to use the same arithmetic, or its rectangles would frame the wrong glyphs.
    const int32_t cell = (y / CellHeight) * Columns + x / CellWidth;
    const auto character = static_cast<char>(cell + 32);
    // Cells of small letters are painted with the capital's picture, so text in either case can be
    // drawn.
    const char shown =
        character >= 'a' && character <= 'z' ? static_cast<char>(character - 32) : character;
    const GlyphPicture* glyph = glyphPicture(shown);
    // The offsets place the 10 x 14 picture at x 1 to 10 and y 4 to 17 of its cell, leaving a
    // clear column on the left as well as on the right. Texel (17, 44) becomes (4, 0) in the
    // picture of 'A', which is ink.
    const bool ink2 = glyph != nullptr && inkAt(*glyph, x % CellWidth - 1, y % CellHeight - 4, 2);
    return ink2 ? ink : Texel{0, 0, 0, 0};
  });
  std::ofstream out(map);
  // The count comes first, then one line per code in ascending order from 0, so a code without a
  // picture must still write its line to keep the later ones in place.
  out << 128 << "\n";
  for (int32_t code = 0; code < 128; ++code) {
    // Glyph 0, the stand-in for anything the font lacks, is the question mark.
    const int32_t cell = code == 0 ? '?' - 32 : code - 32;
    // Codes 1 to 31 have no cell in the image and get an empty rectangle. Code 0 is let through
    // because its cell was replaced above.
    if (code != 0 && (code < 32 || code > 32 + 6 * Columns - 1)) {
      out << "0 0 0 0\n";
      continue;
    }
    // Left, top, right and bottom in texels, the last two one past the cell. 'A' gives "12 40 24
    // 60", and code 0 takes cell 31, "180 20 192 40".
    const int32_t left = (cell % Columns) * CellWidth;
    const int32_t top = (cell / Columns) * CellHeight;
    out << left << " " << top << " " << left + CellWidth << " " << top + CellHeight << "\n";
  }
}

// The counter wheels' digits, 128 x 512: the digit column at u 0.6 to 0.9 (digit d from v d/10
// to (d + 1)/10), the tens of seconds at u 0.1 to 0.4 (0 to 5 and 0 again), and the colon at u
// 0.2 to 0.3 where the colon's window shows, v 0.7 to 0.8.
void writeDigits(const std::filesystem::path& path) {
  constexpr int32_t Width = 128;
  constexpr int32_t Height = 512;
  const Texel ivory = {238, 228, 200, 255};
  const Texel ink = {40, 28, 20, 255};
  writeTga(path, Width, Height, false, [&](int32_t x, int32_t y) {
    // Coordinates are taken at the texel's centre, so v stays below 1 and the row below runs from
    // 0 to 9.
    const float u = (static_cast<float>(x) + 0.5f) / Width;
    const float v = (static_cast<float>(y) + 0.5f) / Height;
    const auto row = static_cast<int32_t>(v * 10.0f);
    // Left edge of the column the texel may belong to. For texels outside both columns the value
    // does not matter, since they return before it is used.
    const float cellLeft = u >= 0.6f ? 0.6f : 0.1f;
    const int32_t digit =
        u >= 0.6f && u < 0.9f ? row : (u >= 0.1f && u < 0.4f && row <= 6 ? row % 6 : -1);
    // This window lies inside the tens column at row 7, where the digit is -1, so it has to be
    // handled before the test for no digit paints it plain.
    if (u >= 0.2f && u < 0.3f && v >= 0.7f && v < 0.8f) {
      // Two dots.
      const float dy = (v - 0.75f) * Height;
      const float dx = (u - 0.25f) * Width;
      // Two squares, centred 11 texels above and below the middle of the window.
      const bool dot =
          std::fabs(dx) < 3.0f && (std::fabs(dy - 11.0f) < 3.0f || std::fabs(dy + 11.0f) < 3.0f);
      return dot ? ink : ivory;
    }
    if (digit < 0) {
      return ivory;
    }
    const GlyphPicture* glyph = glyphPicture(static_cast<char>('0' + digit));
    // The picture scaled by 4 (20 x 28) in the middle of the 38 x 51 cell.
    const auto cellX = static_cast<int32_t>((u - cellLeft) * Width) - 9;
    // The fraction of the row times the cell height of 51.2 texels, less a margin of 12. Texel
    // (90, 70) is in row 1, at cellX 13 - 9 = 4 and cellY 19 - 12 = 7; at scale 4 that is column
    // 1, row 1 of the '1', which is ink.
    const auto cellY =
        static_cast<int32_t>((v * 10.0f - static_cast<float>(row)) * Height / 10.0f) - 12;
    return glyph != nullptr && inkAt(*glyph, cellX, cellY, 4) ? ink : ivory;
  });
}

// The four numbers of a material's AMBIENT or DIFFUSE entry, the fourth fixed at 1: 0.4, 0.3 and
// 0.1 become "0.4 0.3 0.1 1".
std::string colourWords(float red, float green, float blue) {
  std::ostringstream words;
  words << red << " " << green << " " << blue << " 1";
  return words.str();
}

}  // namespace

// Each mesh, texture and material is named in the library text under the name the gallery looks
// up, so renaming one here means renaming it there too. Paths are built from the folder as given;
// a relative folder puts relative paths into the library.
GalleryFiles writeGalleryAssets(const std::filesystem::path& folder) {
  GalleryFiles files;
  const auto at = [&folder](const char* name) { return (folder / name).string(); };

  // Meshes.
  struct MeshFile {
    const char* name;
    std::string path;
  };
  std::vector<MeshFile> meshes;
  // Records the mesh for the library and hands back the path to write it to. Every mesh has to be
  // made through this call: the MODELCOUNT and MODEL blocks below come from the recorded list, so
  // a file written otherwise would not be named there.
  const auto mesh = [&](const char* name) {
    meshes.push_back({name, at(name) + std::string(".strip")});
    return std::filesystem::path(meshes.back().path);
  };
  // A lower z is nearer the eye, so parts meant to lie on the board have a negative z, and stacked
  // parts step further forward: clock face -0.02, hand -0.06. The texture runs 3 times across 10.4
  // units and 2.25 times down 7.8, about 3.47 units a copy both ways, so the wood is not
  // stretched.
  writeRectangle(mesh("meshBoard"), -5.2f, -3.9f, 5.2f, 3.9f, 0.0f, 0.0f, 0.0f, 3.0f, 2.25f);
  writeDisc(mesh("meshButton"), 0.32f, -0.05f);
  // A square reaching 0.34 from the centre, just enclosing the disc of radius 0.32; the gallery
  // names it as the third asset of both buttons.
  writeRectangle(mesh("meshButtonColl"), -0.34f, -0.34f, 0.34f, 0.34f, 0.0f);
  writeDisc(mesh("meshKnob"), 0.5f, -0.05f);
  writeRectangle(mesh("meshKnobColl"), -0.5f, -0.5f, 0.5f, 0.5f, -0.05f);
  writeRectangle(mesh("meshSliderTab"), -0.22f, -0.12f, 0.22f, 0.12f, -0.12f);
  writeRectangle(mesh("meshSliderTrack"), -0.2f, -0.8f, 0.2f, 0.8f, -0.05f);
  writeRectangle(mesh("meshSliderGroove"), -0.05f, -0.85f, 0.05f, 0.85f, -0.02f);
  writeDisc(mesh("meshClockFace"), 0.62f, -0.02f);
  // The origin, not the middle of the blade, is the point to turn about: 0.52 reaches up towards
  // the marks and 0.08 is a short tail. The tip stays inside the face's radius of 0.62.
  writeRectangle(mesh("meshClockHand"), -0.035f, -0.08f, 0.035f, 0.52f, -0.06f);
  writeRectangle(mesh("meshList"), -1.2f, -1.2f, 1.2f, 1.2f, 0.0f);
  writeDisc(mesh("meshListKnob"), 0.2f, -0.05f);
  writeRectangle(mesh("meshCounter"), -0.1125f, -0.15f, 0.1125f, 0.15f, -0.05f, 0.0f, 0.25f, 1.0f,
                 0.75f);
  // Dark plates behind three wheels, and behind four wheels with a colon.
  writeRectangle(mesh("meshCounterPlate3"), -0.18f, -0.21f, 0.66f, 0.21f, -0.02f);
  writeRectangle(mesh("meshCounterPlate4"), -0.18f, -0.21f, 0.98f, 0.21f, -0.02f);
  writeRectangle(mesh("meshTuneBase"), -0.13f, -0.13f, 0.13f, 0.13f, -0.02f);
  writeRectangle(mesh("meshTuneIndicator"), -0.08f, -0.08f, 0.08f, 0.08f, -0.06f);
  writeFan(mesh("meshPlate"), 6, 0.55f, -0.03f, [](int32_t) { return 0.55f; });
  // Twelve teeth: even corners at 0.6, odd ones at 0.45. The number of corners has to be even, or
  // two tips would meet where the ring closes.
  writeFan(mesh("meshCog"), 24, 0.6f, -0.06f,
           [](int32_t corner) { return corner % 2 == 0 ? 0.6f : 0.45f; });
  // 5.6 by 0.7 is 8 to 1, the shape of the title's 352 x 44 canvas, and the label's 1.6 by 0.3
  // matches 128 x 24. Changing one without the other would stretch the letters.
  writeRectangle(mesh("meshTitle"), -2.8f, -0.35f, 2.8f, 0.35f, -0.03f);
  writeRectangle(mesh("meshLabel"), -0.8f, -0.15f, 0.8f, 0.15f, -0.03f);
  writeRectangle(mesh("meshIris"), -1.01f, -0.76f, 1.01f, 0.76f, 0.0f);

  // Textures.
  const Texel oak = {200, 156, 102, 255};
  const Texel darkOak = {158, 112, 66, 255};
  writeTga(at("wood.tga"), 128, 128, false, [&](int32_t x, int32_t y) {
    // Bands across y, about 18 texels apart, bent by the slower wave along x.
    const float wave =
        std::sin(static_cast<float>(y) * 0.35f + 2.5f * std::sin(static_cast<float>(x) * 0.05f));
    // The wave runs from -1 to 1 and the grain from 0 to 1, so the share stays between 0.05 and
    // 0.8, within what mix can take.
    return mix(oak, darkOak, 0.35f + 0.3f * wave + 0.15f * grain(x, y));
  });
  writeTga(at("parchment.tga"), 128, 128, true, [&](int32_t x, int32_t y) {
    // Halving the coordinates gives each block of 2 x 2 texels the same grain, for coarser specks.
    return mix(Texel{242, 232, 204, 255}, Texel{222, 206, 170, 255}, grain(x / 2, y / 2));
  });
  writeTga(at("knob.tga"), 64, 64, false, [&](int32_t x, int32_t y) {
    const float dx = static_cast<float>(x) - 31.5f;
    const float dy = static_cast<float>(y) - 31.5f;
    const float radius = std::sqrt(dx * dx + dy * dy) / 32.0f;
    // The pointer mark, x 30 to 33 and y 3 to 27, so that the knob's turning shows. A negative dy
    // is above the centre, so the mark points up on the unturned knob.
    if (std::fabs(dx) < 2.5f && dy < -4.0f && dy > -29.0f) {
      return Texel{50, 30, 20, 255};
    }
    // The shade deepens from the centre to a share of 0.51 at radius 0.85, then jumps to 0.9 for a
    // dark rim.
    return mix(Texel{236, 196, 96, 255}, Texel{150, 106, 40, 255},
               radius > 0.85f ? 0.9f : radius * 0.6f);
  });
  writeTga(at("clockface.tga"), 128, 128, false, [&](int32_t x, int32_t y) {
    const float dx = static_cast<float>(x) - 63.5f;
    // Turned over, unlike in the knob, so that up is positive. With the arguments of atan2 swapped
    // below, the angle is then 0 at the top and grows clockwise.
    const float dy = 63.5f - static_cast<float>(y);
    const float radius = std::sqrt(dx * dx + dy * dy) / 64.0f;
    // Ten marks, one for each second of a ten-second turn, from twelve o'clock.
    const float angle = std::atan2(dx, dy);
    // The distance in radians to the nearest multiple of 36 degrees; remainder rounds to the
    // nearest, so both sides of a mark count alike.
    const float mark = std::fabs(std::remainder(angle, 2.0f * Pi / 10.0f));
    if (radius > 0.93f) {
      return Texel{90, 60, 30, 255};
    }
    // Angle times radius in texels is a length along the arc, so a mark is about 4 texels wide all
    // the way along. At radius 0.8, one degree off a mark is 0.9 texels and is ink; four degrees
    // is 3.6 and is not.
    if (radius > 0.72f && radius < 0.88f && mark * radius * 64.0f < 2.0f) {
      return Texel{40, 28, 20, 255};
    }
    return Texel{240, 232, 210, 255};
  });
  writeDigits(at("digits.tga"));
  // A brass blade with a dark rim, so that each blade shows where it overlaps the next.
  writeTga(at("blade.tga"), 64, 64, false, [&](int32_t x, int32_t y) {
    // Distance to the nearest border, 0 on the outermost texels, so the rim is two texels wide.
    const int32_t edge = std::min(std::min(x, 63 - x), std::min(y, 63 - y));
    return edge < 2 ? Texel{60, 40, 20, 255}
                    : mix(Texel{170, 130, 70, 255}, Texel{120, 88, 44, 255}, grain(x, y) * 0.5f);
  });

  // The fonts: dark ink, and a red one for the selected row.
  files.fontImage = at("font.tga");
  files.selectedFontImage = at("font-selected.tga");
  // One map serves both images, because the ink colour has no effect on where writeFont puts the
  // cells.
  files.fontMap = at("font.txt");
  writeFont(files.fontImage, files.fontMap, {30, 20, 12, 255});
  writeFont(files.selectedFontImage, folder / "font-selected.txt", {170, 24, 16, 255});

  std::ostringstream library;
  library << "MODELCOUNT " << meshes.size() << "\n";
  for (const MeshFile& file : meshes) {
    library << "MODEL {\n MESH " << file.path << "\n NAME " << file.name << "\n STATIC true\n}\n";
  }
  const std::vector<std::pair<const char*, const char*>> textures = {
      {"texWood", "wood.tga"},       {"texParchment", "parchment.tga"}, {"texKnob", "knob.tga"},
      {"texClock", "clockface.tga"}, {"texDigits", "digits.tga"},       {"texBlade", "blade.tga"}};
  // The textures go in ahead of the materials, whose BASEID lines refer to them by these names.
  library << "TEXTURECOUNT " << textures.size() << "\n";
  for (const auto& [name, file] : textures) {
    library << "TEXTURE {\n TXFILE " << at(file) << "\n NAME " << name << "\n}\n";
  }
  struct MaterialText {
    // The name the gallery looks the material up by.
    const char* name;
    // The name of a texture in the list above, or null for a material of plain colour.
    const char* texture;
    std::string ambient;
    std::string diffuse;
  };
  const std::vector<MaterialText> materials = {
      {"matBoard", "texWood", colourWords(0.45f, 0.45f, 0.45f), colourWords(0.6f, 0.6f, 0.6f)},
      {"matButton", nullptr, colourWords(0.28f, 0.05f, 0.04f), colourWords(0.36f, 0.06f, 0.05f)},
      {"matKnob", "texKnob", colourWords(0.45f, 0.45f, 0.45f), colourWords(0.6f, 0.6f, 0.6f)},
      {"matBrass", nullptr, colourWords(0.4f, 0.3f, 0.1f), colourWords(0.5f, 0.38f, 0.14f)},
      {"matDark", nullptr, colourWords(0.12f, 0.08f, 0.06f), colourWords(0.15f, 0.1f, 0.08f)},
      {"matClock", "texClock", colourWords(0.5f, 0.5f, 0.5f), colourWords(0.55f, 0.55f, 0.55f)},
      {"matParchment", "texParchment", colourWords(0.5f, 0.5f, 0.5f),
       colourWords(0.55f, 0.55f, 0.55f)},
      {"matCounter", "texDigits", colourWords(0.5f, 0.5f, 0.5f), colourWords(0.55f, 0.55f, 0.55f)},
      {"matGold", nullptr, colourWords(0.5f, 0.38f, 0.08f), colourWords(0.5f, 0.4f, 0.1f)},
      {"matLamp", nullptr, colourWords(0.2f, 0.5f, 0.2f), colourWords(0.3f, 0.7f, 0.3f)},
      {"matIris", "texBlade", colourWords(0.4f, 0.4f, 0.4f), colourWords(0.5f, 0.5f, 0.5f)},
  };
  library << "MATERIALCOUNT " << materials.size() << "\n";
  for (const MaterialText& material : materials) {
    library << "MATERIAL {\n NAME " << material.name << "\n AMBIENT " << material.ambient
            << "\n DIFFUSE " << material.diffuse << "\n SPECULAR 0.2 0.2 0.2 1 20\n";
    // A null texture leaves the BASEID line out altogether; streaming the null pointer as text
    // would be undefined.
    if (material.texture != nullptr) {
      library << " BASEID " << material.texture << "\n";
    }
    library << "}\n";
  }
  // The board slides up into view and down out of it; the buttons sink in and come back; the cog
  // turns for ever.
  library << "ANIMATIONCOUNT 5\n"
             "ANIMATION {\n NAME animBoardIntro\n NUMKEYS 2 1\n POSKEY 0 0 -9 0\n"
             " POSKEY 1200 0 0 0\n ROTKEY 0 1 0 0 0\n BLOCKTIME 600\n}\n"
             "ANIMATION {\n NAME animBoardExtro\n NUMKEYS 2 1\n POSKEY 0 0 0 0\n"
             " POSKEY 1000 0 -9 0\n ROTKEY 0 1 0 0 0\n}\n"
             "ANIMATION {\n NAME animButtonPush\n NUMKEYS 2 1\n POSKEY 0 0 0 0\n"
             " POSKEY 120 0 0 0.08\n ROTKEY 0 1 0 0 0\n}\n"
             "ANIMATION {\n NAME animButtonRelease\n NUMKEYS 2 1\n POSKEY 0 0 0 0.08\n"
             " POSKEY 250 0 0 0\n ROTKEY 0 1 0 0 0\n}\n"
             "ANIMATION {\n NAME animCogTurn\n NUMKEYS 1 5\n POSKEY 0 0 0 0\n"
             " ROTKEY 0 1 0 0 0\n ROTKEY 1000 0.7071 0 0 0.7071\n ROTKEY 2000 0 0 0 1\n"
             " ROTKEY 3000 -0.7071 0 0 0.7071\n ROTKEY 4000 -1 0 0 0\n LOOP 0 4000\n}\n";
  files.assetLibrary = folder / "assetLibrary.txt";
  // Written last, when every count and path is known. The unnamed stream closes at the end of the
  // statement, so the caller can load the library as soon as this returns.
  std::ofstream(files.assetLibrary) << library.str();
  return files;
}
