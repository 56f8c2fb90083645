// Interface art: the boards' meshes and their pictures. A board is built of walnut blocks; its
// faces toward the player show one region of its picture, stretched so that the region covers
// the board's extent, and the lettering in the region is drawn pre-stretched so that it stands
// true on the board.
#include <algorithm>
#include <cmath>
#include <memory>

#include "Fonts.h"
#include "ImageDraw.h"
#include "MeshShapes.h"
#include "Paint.h"
#include "UIArt.h"

namespace {

// The picture keeps a few texels between regions, so filtering does not bleed across.
constexpr float RegionMargin = 0.004f;
// The brass edging along every block's sides, and the dark inlay line inside it, in board units.
constexpr float RimWidth = 0.09f;
constexpr float InlayWidth = 0.018f;
// The capitals of DejaVu Serif Bold stand this share of the em.
constexpr float CapShare = 0.729f;
// A translated label may take this much of its English label's width, and shrinks to no less
// than this share of its size to stay within it.
constexpr float LabelRoom = 1.1f;
constexpr float SmallestLabelScale = 0.7f;

// Seen coordinates have y upward while pixel rows run down, so row top belongs to y1 and row
// bottom to y0. Both sides keep y0 below y1.
struct SideMap {
  float x0, x1;     // seen x at the region's left and right
  float y0, y1;     // seen y at the region's bottom and top
  int top, bottom;  // pixel rows of the region
};

// The back is seen after the board turns over about its x axis: x stays as it is, y is negated,
// and the two y ends change places. A board from y -3.1 to 3.2 is seen from -3.2 to 3.1 on its
// back.
SideMap sideMap(const BoardExtent& extent, bool back, int region, const BoardPicture& picture) {
  SideMap map;
  map.x0 = extent.x0;
  map.x1 = extent.x1;
  map.y0 = back ? -extent.y1 : extent.y0;
  map.y1 = back ? -extent.y0 : extent.y1;
  const auto height = static_cast<float>(picture.height);
  // The margin comes off both ends, about 4 rows each in a picture 1024 high. regionV in boardMesh
  // must take off the same margin, or the painted sockets and letters shift against the mesh.
  map.top =
      static_cast<int>(std::lround((regionTop(region, picture.regions) + RegionMargin) * height));
  map.bottom = static_cast<int>(
      std::lround((regionBottom(region, picture.regions) - RegionMargin) * height));
  return map;
}

// The share of its size a label is lettered at: a translation may run a little past the English
// label's width, then its face shrinks, but no further than stays readable beside the English
// sizes. The face may be open at any size.
float labelScale(const BoardLabel& label, const FontFace& face) {
  // No English text to fit means the label keeps its full size.
  if (label.fitText.empty()) {
    return 1.0f;
  }
  // Both widths come from the same face, so the ratio does not depend on the size it was opened
  // at.
  const float room = LabelRoom * face.textWidth(decodeUtf8(label.fitText));
  const float width = face.textWidth(decodeUtf8(label.text));
  // If the English label is 100 wide, the room is 110. A translation 137.5 wide is lettered at
  // 0.8; one 220 wide would need 0.5 but is held at 0.7 and so still runs past the room, at 154.
  return width > room ? std::max(SmallestLabelScale, room / width) : 1.0f;
}

// Edges that coincide still count as inside.
bool boxInside(const BoardRecess& inner, const BoardRecess& outer) {
  return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 &&
         inner.y1 <= outer.y1;
}

// The comparisons are strict, so boxes that only share an edge do not meet.
bool boxesMeet(const BoardRecess& first, const BoardRecess& second) {
  return first.x0 < second.x1 && second.x0 < first.x1 && first.y0 < second.y1 &&
         second.y0 < first.y1;
}

// A negative margin shrinks the box, which is how crowdedLabels leaves out the rim.
BoardRecess grown(const BoardRecess& box, float margin) {
  return {box.x0 - margin, box.y0 - margin, box.x1 + margin, box.y1 + margin};
}

// Painted once for each picture and shared by its background, its sides and its patch strip.
struct Materials {
  Image wood;
  Image brass;
};

// Board coordinates go below zero, and a bare cast would round both -0.5 and 0.5 to texel 0,
// doubling a texel at the board's middle. floor keeps the steps even.
Colour sample(const Image& image, float x, float y) {
  return image.wrapped(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

// One side of a board painted into its region.
void paintSide(Image& image, const Materials& materials, const BoardSpec& board, bool back,
               int region, const BoardPicture& picture) {
  const BoardExtent extent = boardExtent(board);
  const SideMap map = sideMap(extent, back, region, picture);
  const BoardSide& side = back ? board.back : board.front;
  // The two scales usually differ, so shapes below are measured in board units and not in pixels.
  // A board 5.8 wide in a picture 1024 wide has about 0.0057 units to a pixel across, whatever its
  // rows come to.
  const float unitsPerPixelX = (map.x1 - map.x0) / static_cast<float>(picture.width);
  const float unitsPerPixelY =
      (map.y1 - map.y0) / static_cast<float>(std::max(1, map.bottom - map.top));
  // The added half samples each pixel at its centre.
  auto seenX = [&](int px) { return map.x0 + (static_cast<float>(px) + 0.5f) * unitsPerPixelX; };
  auto seenY = [&](int py) {
    return map.y1 - (static_cast<float>(py - map.top) + 0.5f) * unitsPerPixelY;
  };
  const Colour dark = rgb(34, 22, 15);
  const Colour inlay = rgb(70, 44, 26);
  for (int py = map.top; py < map.bottom; ++py) {
    for (int px = 0; px < picture.width; ++px) {
      const float x = seenX(px);
      const float y = seenY(py);
      // Wood grain runs along x at about 110 texels of plank per unit.
      Colour colour = sample(materials.wood, x * 110.0f, y * 110.0f + 37.0f * back);
      // The distance from the pixel to the nearest edge of any slab that holds it; where no slab
      // does, it stays huge and the wood stays plain. Slabs may overlap, and the smallest distance
      // wins, so a bar lying over a larger slab gets its own brass edge: 0.05 inside the bar's
      // edge is rim even if the larger slab's edge is 0.85 away.
      float rim = 1e9f;
      for (const BoardSlab& slab : board.slabs) {
        const float sy0 = back ? -slab.y1 : slab.y0;
        const float sy1 = back ? -slab.y0 : slab.y1;
        if (x >= slab.x0 && x <= slab.x1 && y >= sy0 && y <= sy1) {
          rim = std::min(rim, std::min({x - slab.x0, slab.x1 - x, y - sy0, sy1 - y}));
        }
      }
      // The brass runs from 0.8 of its brightness at the slab's edge to 1.15 where it meets the
      // inlay at 0.09; the inlay then ends at 0.108.
      if (rim < RimWidth) {
        const Colour brass = sample(materials.brass, x * 160.0f, y * 160.0f);
        // Rounded toward its outer edge, lit from the upper left.
        colour = shade(brass, 0.8f + 0.35f * rim / RimWidth);
      } else if (rim < RimWidth + InlayWidth) {
        colour = mix(colour, inlay, 0.8f);
      }
      image.set(px, py, colour);
    }
  }
  // The inverse of seenX without the half pixel, as it places edges and not centres: map.x0 gives
  // 0 and map.x1 gives the picture's width.
  auto pixelX = [&](float x) { return (x - map.x0) / unitsPerPixelX; };
  auto pixelY = [&](float y) {
    return static_cast<float>(map.top) + (map.y1 - y) / unitsPerPixelY;
  };
  // Sockets and recesses, drawn as fields in board units so they stay round on the board.
  auto fillBoard = [&](float x0, float y0, float x1, float y1, auto distance, Colour colour) {
    // The box is padded for the soft edge, then clamped to the region's rows so that a shape near
    // the board's border cannot spill into the neighbouring region. The upper y1 gives the first
    // row, since rows run down.
    const int left = std::max(0, static_cast<int>(pixelX(x0)) - 1);
    const int right = std::min(picture.width, static_cast<int>(pixelX(x1)) + 2);
    const int top = std::max(map.top, static_cast<int>(pixelY(y1)) - 1);
    const int bottom = std::min(map.bottom, static_cast<int>(pixelY(y0)) + 2);
    const float pixel = std::max(unitsPerPixelX, unitsPerPixelY);
    for (int py = top; py < bottom; ++py) {
      for (int px = left; px < right; ++px) {
        const float d = distance(seenX(px), seenY(py));
        // The distance is negative inside the shape. Coverage is full half a pixel inside the
        // edge, one half on it and nothing half a pixel outside.
        const float coverage = saturate(0.5f - d / pixel);
        if (coverage > 0.0f) {
          image.blend(px, py, colour, coverage);
        }
      }
    }
  };
  const Colour paper = rgb(236, 222, 190);
  // The order is that of the layers: papers lie under the sketches and also under sockets, which
  // may stand on a sheet, as on the back of the how-to board. Lettering comes last.
  for (const BoardRecess& sheet : side.papers) {
    // The greatest of the four offsets past the sides: negative inside, zero on the edge. Corners
    // stay square.
    auto box = [&](float x, float y) {
      return std::max(std::max(sheet.x0 - x, x - sheet.x1), std::max(sheet.y0 - y, y - sheet.y1));
    };
    // A thin line inside the sheet, from 0.015 to 0.045 in from its edge.
    auto edge = [&](float x, float y) { return std::fabs(box(x, y) + 0.03f) - 0.015f; };
    fillBoard(sheet.x0 - 0.05f, sheet.y0 - 0.05f, sheet.x1 + 0.05f, sheet.y1 + 0.05f, box, paper);
    fillBoard(sheet.x0 - 0.05f, sheet.y0 - 0.05f, sheet.x1 + 0.05f, sheet.y1 + 0.05f, edge,
              rgb(170, 128, 70));
  }
  // fillBoard is generic in its distance, so it is wrapped in one fixed signature for paintSketch.
  // The wrapper refers to this call's locals and must not be kept after it.
  const BoardFill sketchFill = [&](float x0, float y0, float x1, float y1,
                                   const std::function<float(float, float)>& distance,
                                   Colour colour) { fillBoard(x0, y0, x1, y1, distance, colour); };
  for (const BoardSketch& sketch : side.sketches) {
    paintSketch(sketch, sketchFill);
  }
  for (const BoardSocket& socket : side.sockets) {
    // The ring reaches from the hole's radius to 0.05 beyond it: a socket of 0.36 is ringed from
    // 0.36 to 0.41. crowdedLabels counts on the same 0.05.
    const float outer = socket.radius + 0.05f;
    auto ring = [&](float x, float y) {
      return std::fabs(std::hypot(x - socket.x, y - socket.y) - (socket.radius + 0.025f)) - 0.025f;
    };
    auto hole = [&](float x, float y) {
      return std::hypot(x - socket.x, y - socket.y) - socket.radius;
    };
    fillBoard(socket.x - outer, socket.y - outer, socket.x + outer, socket.y + outer, hole, dark);
    fillBoard(socket.x - outer, socket.y - outer, socket.x + outer, socket.y + outer, ring,
              rgb(196, 154, 74));
  }
  for (const BoardRecess& recess : side.recesses) {
    auto box = [&](float x, float y) {
      return std::max(std::max(recess.x0 - x, x - recess.x1),
                      std::max(recess.y0 - y, y - recess.y1));
    };
    // The frame lies within the recess, from its edge to 0.04 inside, so the dark window left is
    // 0.04 narrower on each side.
    auto frame = [&](float x, float y) { return std::fabs(box(x, y) + 0.02f) - 0.02f; };
    fillBoard(recess.x0 - 0.05f, recess.y0 - 0.05f, recess.x1 + 0.05f, recess.y1 + 0.05f, box,
              dark);
    fillBoard(recess.x0 - 0.05f, recess.y0 - 0.05f, recess.x1 + 0.05f, recess.y1 + 0.05f, frame,
              rgb(186, 146, 70));
  }
  for (const BoardSide::Scale& scale : side.scales) {
    // Both ends get a tick, so 10 steps draw 11. There must be at least one step, because the
    // angle is divided by the count.
    for (int step = 0; step <= scale.steps; ++step) {
      const float angle = scale.a0 + (scale.a1 - scale.a0) * static_cast<float>(step) /
                                         static_cast<float>(scale.steps);
      const float length = (step == 0 || step == scale.steps) ? 0.14f : 0.08f;
      // Angles start from straight up and grow counter-clockwise: 0 points to (0, 1), a quarter
      // turn to (-1, 0).
      const float dx = -std::sin(angle);
      const float dy = std::cos(angle);
      const float ax = scale.x + dx * scale.radius;
      const float ay = scale.y + dy * scale.radius;
      const float bx = scale.x + dx * (scale.radius + length);
      const float by = scale.y + dy * (scale.radius + length);
      auto tick = [&](float x, float y) { return segmentDistance(x, y, ax, ay, bx, by) - 0.012f; };
      fillBoard(std::min(ax, bx) - 0.03f, std::min(ay, by) - 0.03f, std::max(ax, bx) + 0.03f,
                std::max(ay, by) + 0.03f, tick, rgb(214, 176, 96));
    }
  }
  // Lettering: gilt, with a dark edge below it as if cut into the wood.
  for (const BoardLabel& label : side.labels) {
    // capHeight is the height of the capitals, while a face is opened by its em: capitals 0.3 high
    // need an em of about 0.41.
    const float emUnits = label.capHeight / CapShare;
    // The face takes its width and height sizes separately, each from its own scale, and this is
    // what stretches the letters. This first face also measures the text for labelScale.
    std::unique_ptr<FontFace> face =
        FontFace::open(Typeface::SerifBold, emUnits / unitsPerPixelX, emUnits / unitsPerPixelY);
    if (!face) {
      continue;
    }
    const std::u32string text = decodeUtf8(label.text);
    const float scale = labelScale(label, *face);
    if (scale < 1.0f) {
      face = FontFace::open(Typeface::SerifBold, scale * emUnits / unitsPerPixelX,
                            scale * emUnits / unitsPerPixelY);
      if (!face) {
        continue;
      }
    }
    // The label's numbers are taken over as they stand, so they must agree with TextAlign and with
    // labelBox, which reads 1 as centred and 2 as ending at x.
    const auto align = static_cast<TextAlign>(label.align);
    // label.y is the middle of the capitals, so a shrunken label stays centred beside its button.
    // Capitals 0.3 high at y 1.585 stand on 1.435 at full size and on 1.465 at scale 0.8.
    const float baseline = pixelY(label.y - 0.5f * scale * label.capHeight);
    drawText(image, *face, text, pixelX(label.x) + 1.0f, baseline + 1.5f, align, dark);
    drawText(image, *face, text, pixelX(label.x), baseline, align, rgb(236, 200, 122));
  }
}

// Fills the strip under the regions from left to right with walnut, brass, dark and the framed
// panel. The tests rely on the patches standing in that order; each patch begins 0.02 before its
// u0, so that filtering at its edge finds its own colour.
void paintPatches(Image& image, const Materials& materials) {
  const int top = static_cast<int>(std::lround(PatchStripTop * static_cast<float>(image.height())));
  const auto width = static_cast<float>(image.width());
  const auto rows = static_cast<float>(image.height() - top);
  for (int py = top; py < image.height(); ++py) {
    for (int px = 0; px < image.width(); ++px) {
      const float u = (static_cast<float>(px) + 0.5f) / width;
      Colour colour = sample(materials.wood, static_cast<float>(px), static_cast<float>(py));
      if (u >= BrassPatch.u0 - 0.02f && u < DarkPatch.u0 - 0.02f) {
        colour = sample(materials.brass, static_cast<float>(px), static_cast<float>(py));
      } else if (u >= DarkPatch.u0 - 0.02f && u < PanelPatch.u0 - 0.02f) {
        colour = rgb(34, 22, 15);
      } else if (u >= PanelPatch.u0 - 0.02f) {
        const float fx = (u - PanelPatch.u0) / (PanelPatch.u1 - PanelPatch.u0);
        const float fy = (static_cast<float>(py - top) + 0.5f) / rows;
        // The share of the way in from the panel's nearest edge, its height being the middle eight
        // tenths of the strip. Below 0.07, and outside the panel too, it is brass; the middle
        // keeps its walnut.
        const float edge = std::min({fx, 1.0f - fx, (fy - 0.1f) / 0.8f, (0.9f - fy) / 0.8f});
        if (edge < 0.07f) {
          colour = sample(materials.brass, static_cast<float>(px), static_cast<float>(py));
        }
      }
      image.set(px, py, colour);
    }
  }
}

}  // namespace

// The regions share the picture above the patch strip equally, counted from 0 at the top. regions
// must not be zero.
float regionTop(int region, int regions) {
  return PatchStripTop * static_cast<float>(region) / static_cast<float>(regions);
}

float regionBottom(int region, int regions) {
  return PatchStripTop * static_cast<float>(region + 1) / static_cast<float>(regions);
}

BoardExtent boardExtent(const BoardSpec& board) {
  // Starts inside out so that the first slab sets all four sides. A board without slabs would stay
  // so, hence each board needs at least one.
  BoardExtent extent{1e9f, 1e9f, -1e9f, -1e9f};
  for (const BoardSlab& slab : board.slabs) {
    extent.x0 = std::min(extent.x0, slab.x0);
    extent.y0 = std::min(extent.y0, slab.y0);
    extent.x1 = std::max(extent.x1, slab.x1);
    extent.y1 = std::max(extent.y1, slab.y1);
  }
  return extent;
}

MeshBuilder boardMesh(const BoardSpec& board, const BoardPicture& picture) {
  MeshBuilder mesh;
  for (const BoardSlab& slab : board.slabs) {
    const float depth = slab.backZ - slab.frontZ;
    // The bevel is 0.06 until a slab is thinner than 0.2, then shrinks with it: a depth of 0.1
    // gets 0.03, and a flat side remains between the two bevels.
    const float bevel = std::min(0.06f, 0.3f * depth);
    MeshBuilder block = roundedBox({slab.x1 - slab.x0, slab.y1 - slab.y0, depth}, {bevel, 2}, 1.0f);
    block.transform(translation(0.5f * (slab.x0 + slab.x1), 0.5f * (slab.y0 + slab.y1),
                                0.5f * (slab.frontZ + slab.backZ)));
    mesh.append(block);
  }
  const BoardExtent extent = boardExtent(board);
  const float width = extent.x1 - extent.x0;
  const float height = extent.y1 - extent.y0;
  auto regionV = [&](int region, float fraction) {
    const float top = regionTop(region, picture.regions) + RegionMargin;
    const float bottom = regionBottom(region, picture.regions) - RegionMargin;
    return top + fraction * (bottom - top);
  };
  mesh.editVertices([&](MeshVertex& vertex) {
    const Vector3& p = vertex.position;
    // The player looks along +z, so front faces have normals toward -z. The limit of 0.5 lets
    // bevel vertices that lean less than 60 degrees from the front take the picture as well.
    if (vertex.normal.z < -0.5f) {
      vertex.u = (p.x - extent.x0) / width;
      vertex.v = regionV(board.frontRegion, (extent.y1 - p.y) / height);
    } else if (vertex.normal.z > 0.5f && board.backRegion >= 0) {
      vertex.u = (p.x - extent.x0) / width;
      // On the back the lowest y is seen at the top, so the fraction is counted from y0, in step
      // with the negated y of sideMap.
      vertex.v = regionV(board.backRegion, (p.y - extent.y0) / height);
    } else if (vertex.normal.z > 0.5f) {
      vertex.u = WalnutPatch.u();
      vertex.v = Patch::v;
    } else {
      vertex.u = BrassPatch.u();
      vertex.v = Patch::v;
    }
  });
  return mesh;
}

// Each vertex gets its patch's single point, so the mesh needs no layout of its own; earlier
// texture coordinates are lost.
void pinToPatch(MeshBuilder& mesh, const Patch& patch) {
  mesh.editVertices([&](MeshVertex& vertex) {
    vertex.u = vertex.normal.z < -0.5f ? patch.u() : BrassPatch.u();
    vertex.v = Patch::v;
  });
}

// Boards and labels are paired by their position alone. Those past the end of the shorter list
// keep the fitText they had.
void fitLabelsToEnglish(std::vector<BoardSpec>& boards, const std::vector<BoardSpec>& english) {
  auto fitSide = [](BoardSide& side, const BoardSide& englishSide) {
    const std::size_t count = std::min(side.labels.size(), englishSide.labels.size());
    for (std::size_t i = 0; i < count; ++i) {
      side.labels[i].fitText = englishSide.labels[i].text;
    }
  };
  const std::size_t count = std::min(boards.size(), english.size());
  for (std::size_t i = 0; i < count; ++i) {
    fitSide(boards[i].front, english[i].front);
    fitSide(boards[i].back, english[i].back);
  }
}

// Builds the boards twice, in the language and in English. For English itself the two texts are
// equal, so its labels never shrink.
std::vector<BoardSpec> fittedBoards(std::vector<BoardSpec> (*boards)(const BoardWords& words),
                                    const std::string& language) {
  std::vector<BoardSpec> sheets = boards(boardWords(language));
  fitLabelsToEnglish(sheets, boards(boardWords("english")));
  return sheets;
}

// Gives the box in the coordinates of the side as seen. It must follow the scale, alignment and
// baseline that paintSide uses, or crowdedLabels would judge a place where the label is not drawn.
BoardRecess labelBox(const BoardLabel& label) {
  // Measured at a size where a pixel is small beside any margin worth checking.
  constexpr float PixelsPerUnit = 400.0f;
  // The share of the em the descenders of DejaVu Serif Bold reach below the baseline.
  constexpr float DescentShare = 0.236f;
  const float emUnits = label.capHeight / CapShare;
  const std::unique_ptr<FontFace> face =
      FontFace::open(Typeface::SerifBold, emUnits * PixelsPerUnit, emUnits * PixelsPerUnit);
  // Without a font the label counts as a point at its own position.
  if (!face) {
    return {label.x, label.y, label.x, label.y};
  }
  const float scale = labelScale(label, *face);
  const float width = scale * face->textWidth(decodeUtf8(label.text)) / PixelsPerUnit;
  const float left = label.align == 1   ? label.x - 0.5f * width
                     : label.align == 2 ? label.x - width
                                        : label.x;
  const float baseline = label.y - 0.5f * scale * label.capHeight;
  const bool descends = label.text.find_first_of("gjpqy,;") != std::string::npos;
  // Only text with one of these descending characters reaches below the baseline: capitals 0.3
  // high then go about 0.097 lower.
  const float foot = descends ? baseline - DescentShare * scale * emUnits : baseline;
  return {left, foot, left + width, baseline + scale * label.capHeight};
}

// Returns one message for each conflict, so a label may appear several times; an empty list means
// that no check failed.
std::vector<std::string> crowdedLabels(const BoardSpec& board, const LabelMargins& margins) {
  std::vector<std::string> crowded;
  auto checkSide = [&](const BoardSide& side, bool back) {
    std::vector<BoardRecess> boxes;
    for (const BoardLabel& label : side.labels) {
      boxes.push_back(labelBox(label));
    }
    for (std::size_t index = 0; index < side.labels.size(); ++index) {
      const BoardRecess box = grown(boxes[index], margins.edge);
      const std::string name = "\"" + side.labels[index].text + "\"";
      // One slab alone must hold the label with its margin, clear of that slab's rim and inlay.
      const bool onBlock =
          std::any_of(board.slabs.begin(), board.slabs.end(), [&](const BoardSlab& slab) {
            const float y0 = back ? -slab.y1 : slab.y0;
            const float y1 = back ? -slab.y0 : slab.y1;
            return boxInside(box, grown({slab.x0, y0, slab.x1, y1}, -RimWidth - InlayWidth));
          });
      if (!onBlock) {
        crowded.push_back(name + " reaches its board's rim");
      }
      for (const BoardSocket& socket : side.sockets) {
        // The socket's gilt ring ends 0.05 outside its hole.
        const BoardRecess near = grown(boxes[index], margins.socket);
        // Clamping the socket's centre to the box gives the box's nearest point. If the centre is
        // inside, the distance is 0 and the label is reported.
        const float nearestX = std::clamp(socket.x, near.x0, near.x1);
        const float nearestY = std::clamp(socket.y, near.y0, near.y1);
        if (std::hypot(nearestX - socket.x, nearestY - socket.y) < socket.radius + 0.05f) {
          crowded.push_back(name + " crowds a socket");
        }
      }
      for (const BoardRecess& recess : side.recesses) {
        if (boxesMeet(box, grown(recess, 0.05f))) {
          crowded.push_back(name + " crowds a recess");
        }
      }
      for (const BoardRecess& paper : side.papers) {
        // A label may lie wholly on a paper or wholly off it; only one that crosses the edge is
        // reported.
        if (boxesMeet(box, grown(paper, 0.05f)) && !boxInside(box, paper)) {
          crowded.push_back(name + " crowds a paper's edge");
        }
      }
      // Starting after index reports each pair once. Only this label's box is grown, so the gap
      // asked for is one margin, not two.
      for (std::size_t other = index + 1; other < side.labels.size(); ++other) {
        if (boxesMeet(box, boxes[other])) {
          crowded.push_back(name + " crowds \"" + side.labels[other].text + "\"");
        }
      }
    }
  };
  checkSide(board.front, false);
  checkSide(board.back, true);
  return crowded;
}

// Wood goes down first, then the sides, then the patches. Each side overwrites its region whole,
// so if two boards name the same region, the later one shows.
Image paintBoardPicture(const BoardPicture& picture, const std::vector<const BoardSpec*>& boards) {
  Materials materials{paintWood(walnutWood(), 512), paintBrass(256, false)};
  Image image(picture.width, picture.height, rgb(90, 60, 40));
  // Regions no board names stay plain wood.
  for (int py = 0; py < picture.height; ++py) {
    for (int px = 0; px < picture.width; ++px) {
      image.set(px, py, sample(materials.wood, static_cast<float>(px), static_cast<float>(py)));
    }
  }
  for (const BoardSpec* board : boards) {
    paintSide(image, materials, *board, false, board->frontRegion, picture);
    // A negative backRegion means that the back has no picture; boardMesh then gives it plain
    // walnut.
    if (board->backRegion >= 0) {
      paintSide(image, materials, *board, true, board->backRegion, picture);
    }
  }
  paintPatches(image, materials);
  return image;
}
