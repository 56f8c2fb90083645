// Interface art: the boards and panels of the menus, their overlays, the title's letters and
// the debrief prisms. Every board's children stand where the interface places them; the
// boards' pictures carry the labels beside the buttons, the sockets the buttons sit in and the
// windows of the counters and the list.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "ImageDraw.h"
#include "MeshShapes.h"
#include "UIArt.h"

namespace {

const std::string MeshFolder = "data/meshes/ui/";

// The first word of a label and the rest, for two-line lettering under a narrow space.
std::pair<std::string, std::string> splitFirstWord(const std::string& text) {
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) {
    return {text, ""};
  }
  return {text.substr(0, space), text.substr(space + 1)};
}

BoardLabel label(const std::string& text, float x, float y, float capHeight = 0.26f,
                 int align = 0) {
  return {text, x, y, capHeight, align, {}};
}

// The title board: the logo letters of "TARN VEE" stand on it at y 0.21, from x -3.43 to 3.43.
BoardSpec entryBoard() {
  BoardSpec board;
  board.slabs = {{-4.35f, -0.85f, 4.35f, 1.25f, -0.25f, 0.15f}};
  return board;
}

// The main menu: five buttons on the front at x -1.65; the challenge side behind.
BoardSpec menuBoard(const BoardWords& words) {
  BoardSpec board;
  board.slabs = {{-2.9f, -2.3f, 2.9f, 2.3f, -0.62f, 0.62f}};
  board.frontRegion = 0;
  board.backRegion = 1;
  const std::vector<std::pair<std::string, float>> front = {{words.play, 1.585f},
                                                            {words.challenge, 0.825f},
                                                            {words.howToPlay, -0.145f},
                                                            {words.options, -0.915f},
                                                            {words.quit, -1.68f}};
  for (const auto& [text, y] : front) {
    board.front.labels.push_back(label(text, -1.15f, y, 0.3f));
    board.front.sockets.push_back({-1.65f, y, 0.36f});
  }
  // The back as seen after the flip: Back low on the left, the two challenges high.
  board.back.labels.push_back(label(words.back, -0.75f, -1.75f, 0.3f));
  board.back.sockets.push_back({-1.25f, -1.75f, 0.36f});
  for (const auto& [text, x] : std::vector<std::pair<std::string, float>>{
           {words.timeChallenge, -2.32f}, {words.moveChallenge, 0.65f}}) {
    const auto [first, rest] = splitFirstWord(text);
    board.back.labels.push_back(label(first, x + 0.46f, rest.empty() ? 1.53f : 1.68f, 0.2f));
    if (!rest.empty()) {
      board.back.labels.push_back(label(rest, x + 0.46f, 1.38f, 0.2f));
    }
    board.back.sockets.push_back({x, 1.53f, 0.36f});
  }
  board.back.labels.push_back(label(words.chooseChallenge, 0.0f, 0.05f, 0.26f, 1));
  return board;
}

// The how-to board hangs from the rail: page one in front, page two behind.
BoardSpec howtoBoard(const BoardWords& words) {
  BoardSpec board;
  board.slabs = {{-4.0f, -3.1f, 4.0f, 3.2f, -0.62f, 0.62f}};
  board.frontRegion = 0;
  board.backRegion = 1;
  // Next and Previous a little smaller than Back, so that the longer of them keeps clear of the
  // board's rim.
  board.front.labels = {label(words.back, -2.75f, -2.49f), label(words.next, 2.17f, -2.49f, 0.23f)};
  board.front.sockets = {{-3.14f, -2.49f, 0.32f}, {1.78f, -2.49f, 0.32f}};
  board.back.labels = {label(words.back, -2.75f, -2.49f),
                       label(words.previous, -0.21f, -2.49f, 0.23f),
                       label(words.next, 2.17f, -2.49f, 0.23f)};
  board.back.sockets = {{-3.14f, -2.49f, 0.32f}, {-0.6f, -2.49f, 0.32f}, {1.78f, -2.49f, 0.32f},
                        {-3.0f, 0.8f, 0.26f},    {-3.0f, 0.25f, 0.26f},  {-3.0f, -0.3f, 0.26f}};
  // The pages' texts stand in three columns 2.386 apart over y -2.2 to 0.3, on paper so that
  // they read clearly; above each a sketch shows what it tells. Page two's first column holds
  // two texts and the awards between them on one sheet.
  const float column = 2.386f;
  const float halfWidth = 0.98f;
  const BoardRecess textPaper{-halfWidth, -2.26f, halfWidth, 0.36f};
  const BoardRecess sketchPaper{-halfWidth, 0.5f, halfWidth, 2.95f};
  const float sketchY = 1.72f;
  auto shifted = [](BoardRecess paper, float x) {
    return BoardRecess{paper.x0 + x, paper.y0, paper.x1 + x, paper.y1};
  };
  for (float x : {-column, 0.0f, column}) {
    board.front.papers.push_back(shifted(textPaper, x));
    board.front.papers.push_back(shifted(sketchPaper, x));
  }
  board.front.sketches = {{SketchKind::SlidingTile, -column, sketchY},
                          {SketchKind::MeshingGears, 0.0f, sketchY},
                          {SketchKind::SteamPipe, column, sketchY}};
  board.back.papers.push_back({-column - halfWidth, textPaper.y0, -column + halfWidth, 2.95f});
  for (float x : {0.0f, column}) {
    board.back.papers.push_back(shifted(textPaper, x));
    board.back.papers.push_back(shifted(sketchPaper, x));
  }
  board.back.sketches = {{SketchKind::ChimeHammer, 0.0f, sketchY},
                         {SketchKind::ChallengeClock, column, sketchY}};
  return board;
}

// Page three, the keys and controller buttons, on a board of its own that hangs in the how-to
// board's place: three cards as on page one, with Back and Previous.
BoardSpec howtoKeysBoard(const BoardWords& words) {
  BoardSpec board;
  board.slabs = {{-4.0f, -3.1f, 4.0f, 3.2f, -0.62f, 0.62f}};
  board.frontRegion = 2;
  board.front.labels = {label(words.back, -2.75f, -2.49f),
                        label(words.previous, 2.17f, -2.49f, 0.23f)};
  board.front.sockets = {{-3.14f, -2.49f, 0.32f}, {1.78f, -2.49f, 0.32f}};
  const float column = 2.386f;
  const float halfWidth = 0.98f;
  for (float x : {-column, 0.0f, column}) {
    board.front.papers.push_back({x - halfWidth, -2.26f, x + halfWidth, 0.36f});
    board.front.papers.push_back({x - halfWidth, 0.5f, x + halfWidth, 2.95f});
  }
  const float sketchY = 1.72f;
  board.front.sketches = {{SketchKind::ArrowKeys, -column, sketchY},
                          {SketchKind::TakeBackKey, 0.0f, sketchY},
                          {SketchKind::GamePad, column, sketchY}};
  return board;
}

// The options: two volume dials, the resolution dial, the display-mode switch, the switch
// between colours alone and colours with the steam marks, and Back.
BoardSpec optionsBoard(const BoardWords& words) {
  BoardSpec board;
  board.slabs = {{-3.4f, -2.75f, 3.45f, 1.3f, -0.5f, 0.3f}};
  BoardSide& side = board.front;
  side.labels = {label(words.music, -1.6f, 0.8f, 0.24f, 1),
                 label(words.effects, 1.6f, 0.8f, 0.24f, 1),
                 label(words.back, -0.33f, -2.16f),
                 label(words.window, -2.22f, -0.76f, 0.16f, 2),
                 label(words.fullScreen, -1.2f, -0.76f, 0.16f, 0),
                 label(words.colours, -2.22f, -1.45f, 0.16f, 2),
                 label(words.colourMarks, -1.2f, -1.45f, 0.16f, 0),
                 label("640\u00d7480", 1.02f, -0.98f, 0.14f, 2),
                 label("800\u00d7600", 1.55f, -0.83f, 0.14f, 1),
                 label("1024\u00d7768", 2.08f, -0.98f, 0.14f, 0)};
  side.sockets = {{-1.6f, -0.02f, 0.5f},  {1.6f, -0.02f, 0.5f},   {1.55f, -1.45f, 0.36f},
                  {-1.7f, -0.76f, 0.28f}, {-1.7f, -1.45f, 0.28f}, {-0.72f, -2.16f, 0.32f}};
  side.scales = {{-1.6f, -0.02f, 0.56f, -0.725f, 0.725f, 10},
                 {1.6f, -0.02f, 0.56f, -0.725f, 0.725f, 10},
                 {1.55f, -1.45f, 0.4f, -0.6f, 0.6f, 2},
                 {-1.7f, -0.76f, 0.3f, -0.5f * Pi, 0.5f * Pi, 1}};
  return board;
}

// The level select: the list's window with its slider and knobs, the stars counter, Back, Play.
BoardSpec selectBoard(const BoardWords& words) {
  BoardSpec board;
  board.slabs = {{-2.1f, -3.2f, 2.2f, 2.45f, -0.05f, 0.45f}};
  BoardSide& side = board.front;
  side.labels = {label(words.back, -1.33f, -2.665f, 0.22f),
                 label(words.play, 0.45f, -2.665f, 0.22f),
                 label(words.stars, -0.42f, 1.95f, 0.24f, 2)};
  side.sockets = {{-1.73f, -2.665f, 0.32f}, {0.055f, -2.665f, 0.32f}};
  side.recesses = {{-1.65f, -1.87f, 1.45f, 1.23f},
                   {1.7f, -1.85f, 1.84f, 1.21f},
                   {-0.22f, 1.76f, 0.82f, 2.14f},
                   {1.76f, 1.05f, 1.94f, 1.45f},
                   {1.76f, -2.09f, 1.94f, -1.69f}};
  return board;
}

// The Inventor details inner board: title and description in front; thresholds, records and
// the small medals behind.
BoardSpec detailsBoard(const BoardWords& words) {
  BoardSpec board;
  board.slabs = {{-5.45f, -2.4f, -1.35f, 2.15f, -0.52f, 0.5f}};
  board.frontRegion = 0;
  board.backRegion = 1;
  board.front.labels = {label(words.records, -3.72f, -1.9f, 0.22f)};
  board.front.sockets = {{-4.125f, -1.9f, 0.3f}};
  board.back.labels = {label(words.back, -3.82f, -1.85f, 0.22f),
                       label(words.bestTime, -4.33f, 1.32f, 0.155f, 1),
                       label(words.bestMoves, -2.32f, 1.32f, 0.155f, 1)};
  board.back.sockets = {{-4.215f, -1.85f, 0.3f}};
  for (float x : {-4.94f, -3.0f}) {
    for (float y : {-1.02f, -0.47f, 0.08f}) {
      board.back.sockets.push_back({x, y, 0.25f});
    }
  }
  board.back.recesses = {{-4.9f, 0.66f, -3.76f, 1.08f}, {-2.73f, 0.66f, -1.91f, 1.08f}};
  return board;
}

BoardSpec detailsChallengeBoard() {
  BoardSpec board;
  board.slabs = {{-5.45f, -0.9f, -1.35f, 3.0f, -0.52f, 0.3f}};
  board.frontRegion = 2;
  return board;
}

BoardSpec awardsBoard() {
  BoardSpec board;
  board.slabs = {{-5.45f, -3.3f, -1.35f, -1.3f, -0.55f, 0.1f}};
  for (int i = 0; i < 3; ++i) {
    board.front.sockets.push_back({static_cast<float>(i - 1) * 1.25f - 3.4f, -1.99f, 0.45f});
  }
  return board;
}

BoardSpec awardsChallengeBoard(const std::string& title, int region) {
  BoardSpec board;
  board.slabs = {{-5.45f, -3.15f, -1.35f, -1.0f, -0.55f, 0.1f}};
  board.frontRegion = region;
  // The title centred between the medal's socket and the board's right rim.
  board.front.labels = {label(title, -2.64f, -1.45f, 0.18f, 1)};
  board.front.sockets = {{-4.33f, -1.75f, 0.45f}};
  board.front.recesses = {{-2.87f, -2.42f, -2.29f, -1.98f}};
  return board;
}

// The debrief: counters on the top bar, the three prisms in the well, Continue on the bottom
// bar (lower, under the triple-gold star, in the triple-gold variant).
BoardSpec debriefBoard(const BoardWords& words, bool tripleGold) {
  BoardSpec board;
  const float bottom = tripleGold ? -3.05f : -2.0f;
  board.slabs = {{-2.9f, bottom, 2.9f, 1.75f, 0.6f, 0.85f},
                 {-2.9f, 0.85f, 2.9f, 1.75f, -1.5f, 0.6f},
                 {-2.9f, bottom, 2.9f, -1.05f, -1.5f, 0.6f},
                 {-2.9f, -1.05f, -2.6f, 0.85f, -1.5f, 0.6f},
                 {2.6f, -1.05f, 2.9f, 0.85f, -1.5f, 0.6f}};
  board.frontRegion = tripleGold ? 1 : 0;
  const float continueY = tripleGold ? -2.6f : -1.5f;
  // The counters' names stand over them on the top bar.
  // Between the counters and the top rim, descenders and all.
  board.front.labels = {label(words.time, 0.0f, 1.538f, 0.14f, 1),
                        label(words.moves, 1.55f, 1.538f, 0.14f, 1),
                        label(words.continueLabel, -0.52f, continueY, 0.24f)};
  board.front.sockets = {{-0.96f, continueY, 0.3f}};
  board.front.recesses = {{-0.57f, 0.9f, 0.57f, 1.34f}, {1.14f, 0.9f, 1.96f, 1.34f}};
  return board;
}

BoardSpec challengeSuccessBoard(const BoardWords& words) {
  BoardSpec board;
  board.slabs = {{-2.2f, -2.0f, 2.2f, 1.6f, -1.62f, -1.2f}};
  board.frontRegion = 2;
  board.front.labels = {label(words.challengeWon, 0.0f, 1.18f, 0.3f, 1),
                        label(words.continueLabel, -0.52f, -1.33f, 0.24f)};
  board.front.sockets = {{0.0f, 0.2f, 0.45f}, {-0.96f, -1.33f, 0.3f}};
  return board;
}

BoardSpec challengeFailBoard(const BoardWords& words, bool moves) {
  BoardSpec board;
  board.slabs = {{-2.7f, -1.75f, 2.5f, 1.4f, -0.55f, -0.1f}};
  board.frontRegion = moves ? 4 : 3;
  board.front.labels = {label(moves ? words.outOfMoves : words.outOfTime, -0.1f, 0.55f, 0.36f, 1),
                        label(words.back, -1.44f, -1.1f), label(words.retry, 0.78f, -1.1f)};
  board.front.sockets = {{-1.83f, -1.1f, 0.3f}, {0.39f, -1.1f, 0.3f}};
  return board;
}

// The pictures, their sizes and regions.
const BoardPicture EntryPicture{1024, 512, 1};
const BoardPicture MenuPicture{1024, 1024, 2};
const BoardPicture HowtoPicture{1024, 2048, 3};
const BoardPicture OptionsPicture{1024, 1024, 1};
const BoardPicture SelectPicture{1024, 1024, 1};
const BoardPicture DetailsPicture{1024, 1024, 3};
const BoardPicture AwardsPicture{1024, 1024, 3};
const BoardPicture DebriefPicture{1024, 2048, 5};

// A frame of four bars round the rectangle, at depth z: the overlays' bezels.
MeshBuilder bezel(float x0, float y0, float x1, float y1, float z, float bar) {
  MeshBuilder mesh;
  const float depth = 0.06f;
  const Bevel bevel{0.015f, 1};
  const float w = x1 - x0 + 2.0f * bar;
  const float h = y1 - y0;
  MeshBuilder top = roundedBox({w, bar, depth}, bevel);
  mesh.append(top, translation(0.5f * (x0 + x1), y1 + 0.5f * bar, z));
  mesh.append(top, translation(0.5f * (x0 + x1), y0 - 0.5f * bar, z));
  MeshBuilder side = roundedBox({bar, h, depth}, bevel);
  mesh.append(side, translation(x0 - 0.5f * bar, 0.5f * (y0 + y1), z));
  mesh.append(side, translation(x1 + 0.5f * bar, 0.5f * (y0 + y1), z));
  pinToPatch(mesh, BrassPatch);
  return mesh;
}

// A letter of the title bent from brass rod: the strokes of our own lettering, standing 1.0
// high, centred on its origin. The rod runs on unbroken round a stroke's gentle bends (its arcs
// turn a little at each point) and a ball rounds it off at each end and sharp corner, so the
// letter holds no ball hidden inside its rod.
MeshBuilder logoLetter(char letter) {
  const StrokeGlyph& glyph = strokeGlyph(letter);
  const float height = 1.0f;
  const float radius = 0.075f;
  const int segments = 14;
  // A stroke that turns by more than this at a point (radians) has a corner there.
  const float sharpTurn = 30.0f * Pi / 180.0f;
  MeshBuilder mesh;
  auto place = [&](const std::array<float, 2>& point) {
    return Vector3{(point[0] - 0.5f * glyph.advance) * height, (0.5f - point[1]) * height, 0.0f};
  };
  const MeshBuilder ball = sphere(radius, segments, 8);
  const Outline section = circleOutline(radius, segments);
  const float perimeter =
      static_cast<float>(segments) * 2.0f * radius * std::sin(Pi / static_cast<float>(segments));
  const Vector3 outward{0.0f, 0.0f, 1.0f};
  // The section's first axis square to the direction, in the letter's plane.
  auto across = [](Vector3 direction) { return Vector3{-direction.y, direction.x, 0.0f}; };
  for (const auto& stroke : glyph.strokes) {
    std::vector<Vector3> points;
    for (const auto& point : stroke) {
      const Vector3 placed = place(point);
      if (points.empty() || length(placed - points.back()) >= 1e-4f) {
        points.push_back(placed);
      }
    }
    std::vector<PathFrame> run;
    for (std::size_t index = 0; index < points.size(); ++index) {
      const Vector3& at = points[index];
      const bool first = index == 0;
      const bool last = index + 1 == points.size();
      const Vector3 in = first ? Vector3{} : unit(at - points[index - 1]);
      const Vector3 out = last ? Vector3{} : unit(points[index + 1] - at);
      const bool corner =
          !first && !last && std::acos(std::clamp(dot(in, out), -1.0f, 1.0f)) > sharpTurn;
      if (first || last || corner) {
        mesh.append(ball, translation(at.x, at.y, at.z));
        if (!first) {
          run.push_back({at, across(in), outward, {}});
          mesh.append(sweep(section, run, false, 1.0f / perimeter, 1.0f));
          run.clear();
        }
        if (!last) {
          run.push_back({at, across(out), outward, {}});
        }
        continue;
      }
      // A mitre: the section lies on the bisector, stretched across to keep the rod round.
      const Vector3 tangent = unit(in + out);
      run.push_back({at, across(tangent) * (1.0f / dot(tangent, out)), outward, across(tangent)});
    }
  }
  return mesh;
}

// The debrief prism: four faces round y at 0.76 from the axis, 1.12 wide, with chamfered
// corners; the award of a level stands on each face (rest -z, then +x, +z, -x).
MeshBuilder debriefPrism() {
  const float apothem = 0.76f;
  const float half = 0.56f;
  std::vector<std::array<float, 2>> octagon;
  // Counter-clockwise in the xz plane seen from above (+y), as makeOutline wants in its own
  // x, y; the prism is made along z and stood up.
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float angle = 0.5f * Pi * static_cast<float>(quarter);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (float t : {-half, half}) {
      octagon.push_back({c * apothem - s * t, s * apothem + c * t});
    }
  }
  Extrusion extrusion;
  extrusion.frontZ = -0.8f;
  extrusion.backZ = 0.95f;
  extrusion.frontBevel = {0.04f, 2};
  extrusion.backBevel = {0.04f, 2};
  MeshBuilder prism = extrudeOutline(makeOutline(octagon, 0.3f), extrusion);
  // Made along z with its top at z = -0.8; turned so that the top is +y (z = -0.8 goes to
  // y = 0.8) and the outline's +x, +y become the prism's +x, -z... which rotationX(pi/2) does:
  // (x, y, z) -> (x, -z, y).
  prism.transform(rotationX(0.5f * Pi));
  prism.editVertices([&](MeshVertex& vertex) {
    const Vector3& n = vertex.normal;
    const Vector3& p = vertex.position;
    // The four faces take the framed panel patch, stretched across the face; the rest brass.
    const float faceAcross[4] = {-p.z, p.x, p.z, -p.x};  // faces +x, -z, -x, +z seen from out
    const Vector3 faceNormals[4] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}};
    vertex.u = BrassPatch.u();
    vertex.v = Patch::v;
    for (int face = 0; face < 4; ++face) {
      const Vector3& f = faceNormals[face];
      if (n.x * f.x + n.y * f.y + n.z * f.z > 0.9f) {
        const float across = faceAcross[face];
        vertex.u = PanelPatch.u0 + (0.5f + 0.5f * across / half) * (PanelPatch.u1 - PanelPatch.u0);
        vertex.v = 0.905f + 0.09f * (0.8f - p.y) / 1.75f;
      }
    }
  });
  return prism;
}

// The how-to and options frame: a brass rail across the top of the view on two brackets,
// behind the boards that hang from it.
MeshBuilder howtoRail() {
  MeshBuilder mesh;
  MeshBuilder rail = cylinder(0.08f, -4.7f, 4.7f, 20, {0.03f, 2});
  mesh.append(rail, product(translation(0.0f, 3.75f, 1.0f), rotationZ(-0.5f * Pi)));
  for (float x : {-4.4f, 4.4f}) {
    mesh.append(roundedBox({0.22f, 0.5f, 0.6f}, {0.04f, 2}), translation(x, 3.75f, 1.25f));
  }
  for (float x : {-3.0f, 3.0f}) {
    // The hooks the board hangs from.
    mesh.append(torusArc({x, 3.62f, 1.0f}, 0.16f, 0.035f, 0.0f, 2.0f * Pi, 20, 8));
  }
  pinToPatch(mesh, BrassPatch);
  return mesh;
}

// Every board of one picture, for one language.
std::vector<BoardSpec> menuBoards(const BoardWords& words) {
  return {menuBoard(words)};
}
std::vector<BoardSpec> howtoBoards(const BoardWords& words) {
  return {howtoBoard(words), howtoKeysBoard(words)};
}
std::vector<BoardSpec> optionsBoards(const BoardWords& words) {
  return {optionsBoard(words)};
}
std::vector<BoardSpec> selectBoards(const BoardWords& words) {
  return {selectBoard(words)};
}
std::vector<BoardSpec> detailsBoards(const BoardWords& words) {
  return {detailsBoard(words), detailsChallengeBoard()};
}
std::vector<BoardSpec> awardsBoards(const BoardWords& words) {
  return {awardsBoard(), awardsChallengeBoard(words.timeChallenge, 1),
          awardsChallengeBoard(words.moveChallenge, 2)};
}
std::vector<BoardSpec> debriefBoards(const BoardWords& words) {
  return {debriefBoard(words, false), debriefBoard(words, true), challengeSuccessBoard(words),
          challengeFailBoard(words, false), challengeFailBoard(words, true)};
}

Image paintBoards(const BoardPicture& picture, const std::vector<BoardSpec>& boards) {
  std::vector<const BoardSpec*> pointers;
  for (const BoardSpec& board : boards) {
    pointers.push_back(&board);
  }
  return paintBoardPicture(picture, pointers);
}

void addLocalizedBoards(Catalogue& catalogue, const std::string& name, const std::string& file,
                        const BoardPicture& picture,
                        std::vector<BoardSpec> (*boards)(const BoardWords&)) {
  catalogue.addLocalizedDds(
      name, "ui/" + file,
      [picture, boards](const std::string& language) {
        return paintBoards(picture, fittedBoards(boards, language));
      },
      DxtFormat::Dxt1, boardLanguages());
}

}  // namespace

std::vector<LetteredBoards> interfaceLetteredBoards(const std::string& language) {
  return {{"menu", fittedBoards(menuBoards, language)},
          {"howto", fittedBoards(howtoBoards, language)},
          {"options", fittedBoards(optionsBoards, language)},
          {"select", fittedBoards(selectBoards, language)},
          {"details", fittedBoards(detailsBoards, language)},
          {"awards", fittedBoards(awardsBoards, language)},
          {"debrief", fittedBoards(debriefBoards, language)}};
}

void addInterfaceBoards(Catalogue& catalogue) {
  const BoardWords& words = boardWords("english");
  auto addBoard = [&](const std::string& name, const std::string& file, const BoardSpec& board,
                      const BoardPicture& picture) {
    catalogue.addMesh(name, MeshFolder + file,
                      [board, picture] { return boardMesh(board, picture); });
  };
  addBoard("meshUIEntry", "entry.strip", entryBoard(), EntryPicture);
  addBoard("meshUIMenu", "menu.strip", menuBoard(words), MenuPicture);
  addBoard("meshUIHowtoMenu", "howtoBoard.strip", howtoBoard(words), HowtoPicture);
  addBoard("meshUIHowtoKeys", "howtoKeys.strip", howtoKeysBoard(words), HowtoPicture);
  addBoard("meshUIOptions", "options.strip", optionsBoard(words), OptionsPicture);
  addBoard("meshUISelect", "select.strip", selectBoard(words), SelectPicture);
  addBoard("meshUIDetails", "details.strip", detailsBoard(words), DetailsPicture);
  addBoard("meshUIDetailsChallenge", "detailsChallenge.strip", detailsChallengeBoard(),
           DetailsPicture);
  addBoard("meshUIAwards", "awards.strip", awardsBoard(), AwardsPicture);
  addBoard("meshUIAwardsTime", "awardsTime.strip", awardsChallengeBoard(words.timeChallenge, 1),
           AwardsPicture);
  addBoard("meshUIAwardsMoves", "awardsMoves.strip", awardsChallengeBoard(words.moveChallenge, 2),
           AwardsPicture);
  addBoard("meshUIDebrief", "debrief.strip", debriefBoard(words, false), DebriefPicture);
  addBoard("meshUIDebriefTripleGold", "debriefTripleGold.strip", debriefBoard(words, true),
           DebriefPicture);
  addBoard("meshChallengeSuccess", "challengeSuccess.strip", challengeSuccessBoard(words),
           DebriefPicture);
  addBoard("meshChallengeFailTime", "challengeFailTime.strip", challengeFailBoard(words, false),
           DebriefPicture);
  addBoard("meshChallengeFailMoves", "challengeFailMoves.strip", challengeFailBoard(words, true),
           DebriefPicture);
  catalogue.addMesh("meshUIRotator", MeshFolder + "debriefPrism.strip", debriefPrism);
  catalogue.addMesh("meshUIHowtoMain", MeshFolder + "howtoRail.strip", howtoRail);

  // Overlays: brass bezels over the windows, drawn last, at the board's origin.
  catalogue.addMesh("meshUISelectAA", MeshFolder + "selectBezel.strip",
                    [] { return bezel(-1.65f, -1.87f, 1.45f, 1.23f, -0.16f, 0.07f); });
  catalogue.addMesh("meshUIDetailsAA", MeshFolder + "detailsBezel.strip",
                    [] { return bezel(-5.38f, -1.58f, -1.42f, 1.38f, -0.58f, 0.05f); });
  catalogue.addMesh("meshUIAwardsAA", MeshFolder + "awardsBezel.strip",
                    [] { return bezel(-5.45f, -3.3f, -1.35f, -1.3f, -0.58f, 0.06f); });
  catalogue.addMesh("meshUIDetailsChallengeAA", MeshFolder + "detailsChallengeBezel.strip",
                    [] { return bezel(-5.38f, -0.63f, -1.42f, 2.33f, -0.58f, 0.05f); });
  catalogue.addMesh("meshUIAwardsChallengeAA", MeshFolder + "awardsChallengeBezel.strip",
                    [] { return bezel(-5.45f, -3.15f, -1.35f, -1.0f, -0.58f, 0.06f); });

  const std::string letters = "TARNVE";
  for (char letter : letters) {
    catalogue.addMesh(std::string("meshUILogo") + letter, MeshFolder + "logo" + letter + ".strip",
                      [letter] { return logoLetter(letter); });
  }

  catalogue.addDds(
      "txUIEntry", "data/textures/ui/entry.dds",
      [] { return paintBoards(EntryPicture, {entryBoard()}); }, DxtFormat::Dxt1);
  addLocalizedBoards(catalogue, "txUIMenu", "menu.dds", MenuPicture, menuBoards);
  addLocalizedBoards(catalogue, "txUIHowto", "howto.dds", HowtoPicture, howtoBoards);
  addLocalizedBoards(catalogue, "txUIOptions", "options.dds", OptionsPicture, optionsBoards);
  addLocalizedBoards(catalogue, "txUISelect", "select.dds", SelectPicture, selectBoards);
  addLocalizedBoards(catalogue, "txUIDetails", "details.dds", DetailsPicture, detailsBoards);
  addLocalizedBoards(catalogue, "txUIAwards", "awards.dds", AwardsPicture, awardsBoards);
  addLocalizedBoards(catalogue, "txUIDebrief", "debrief.dds", DebriefPicture, debriefBoards);
}

void addInterfaceArt(Catalogue& catalogue) {
  addInterfaceBoards(catalogue);
  addInterfaceControls(catalogue);
  addInterfaceHud(catalogue);
  addInterfaceFonts(catalogue);
}
