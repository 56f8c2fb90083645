#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Image.h"
#include "MeshBuilder.h"

// The interface's and HUD's art. Units are the interface's: the camera looks along +z from
// z = -10, +x right and +y up as seen; a face toward the player faces -z. A board's back side is
// seen after a turn of pi about x, so what stands at (x, y) on the back shows at (x, -y).

// The words the boards carry, in one language: the interface's labels.
struct BoardWords {
  std::string play, challenge, howToPlay, options, quit, back, next, previous, timeChallenge,
      moveChallenge, chooseChallenge, music, effects, window, fullScreen, stars, records, bestTime,
      bestMoves, time, moves, continueLabel, challengeWon, outOfTime, outOfMoves, retry, restart,
      resume, pause, preview, nextAward, undo, hint, colours, colourMarks;
};

// The languages whose words the generator knows, by their folder under data/loc/.
const std::vector<std::string>& boardLanguages();
// The words of the language (English for one it does not know).
const BoardWords& boardWords(const std::string& language);

// A line of lettering on a board: its anchor in board units as seen on its side, its height
// (of the capitals) and how it stands on the anchor. fitText, when set, is the English label
// laid out in the same place: the lettering shrinks to stay within a little over its width.
struct BoardLabel {
  std::string text;
  float x = 0.0f;
  float y = 0.0f;
  float capHeight = 0.26f;
  int align = 0;  // 0 left, 1 centre, 2 right
  std::string fitText;
};

// A round socket painted under a button or a dial: centre and radius, as seen on its side.
struct BoardSocket {
  float x = 0.0f;
  float y = 0.0f;
  float radius = 0.3f;
};

// A dark recess painted on a side (counter windows, the list's window, slots), as seen.
struct BoardRecess {
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;
};

// A small ink drawing on a board's paper, explaining a rule: centred at (x, y) as seen, about
// 1.8 wide and 2 high.
enum class SketchKind {
  SlidingTile,
  MeshingGears,
  SteamPipe,
  ChimeHammer,
  ChallengeClock,
  ArrowKeys,
  TakeBackKey,
  GamePad
};
struct BoardSketch {
  SketchKind kind = SketchKind::SlidingTile;
  float x = 0.0f;
  float y = 0.0f;
};

// Paints a field on a board's side: the box in board units it lies in, its signed distance
// (negative inside, in board units) and its colour.
using BoardFill =
    std::function<void(float x0, float y0, float x1, float y1,
                       const std::function<float(float x, float y)>& distance, Colour colour)>;
// Draws the sketch with the fill.
void paintSketch(const BoardSketch& sketch, const BoardFill& fill);

// A block of a board: a rectangle in the board's xy plane between two depths.
struct BoardSlab {
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;
  float frontZ = -0.1f;
  float backZ = 0.1f;
};

// What one side of a board shows, as seen.
struct BoardSide {
  std::vector<BoardLabel> labels;
  std::vector<BoardSocket> sockets;
  std::vector<BoardRecess> recesses;
  // Fine scale marks round a dial: centre, radius, from angle a0 to a1 (radians from up,
  // counter-clockwise as seen), in this many steps.
  struct Scale {
    float x, y, radius, a0, a1;
    int steps;
  };
  std::vector<Scale> scales;
  // Paper panels, as seen, painted under everything else of the side: where small text or a
  // sketch must read clearly against the grain.
  std::vector<BoardRecess> papers;
  std::vector<BoardSketch> sketches;
};

// A board: its blocks, and the regions of its picture that its front and back faces show.
// Faces toward the player take the front region, faces away the back region (or plain wood
// when back is -1), and the edges brass.
struct BoardSpec {
  std::vector<BoardSlab> slabs;
  int frontRegion = 0;
  int backRegion = -1;
  BoardSide front;
  BoardSide back;
};

// A board picture: regions stacked from the top, each showing one side of a board, over a strip
// of patches that other pieces on the same material take their colours from.
struct BoardPicture {
  int width = 1024;
  int height = 1024;
  int regions = 1;
};

// The rows of region r of a picture with n regions run over v from regionTop to regionBottom;
// the strip below them, from v = PatchStripTop, holds the patches.
inline constexpr float PatchStripTop = 0.9f;
float regionTop(int region, int regions);
float regionBottom(int region, int regions);
// Patches of the strip: plain walnut, polished brass, a dark recess and a walnut panel framed
// in brass (the debrief prisms' faces), each as the u range it takes and a point inside it.
struct Patch {
  float u0, u1;
  float u() const { return 0.5f * (u0 + u1); }
  static constexpr float v = 0.95f;
};
inline constexpr Patch WalnutPatch = {0.02f, 0.23f};
inline constexpr Patch BrassPatch = {0.27f, 0.48f};
inline constexpr Patch DarkPatch = {0.52f, 0.73f};
inline constexpr Patch PanelPatch = {0.77f, 0.98f};

// The board's extent in x and y: the box round its blocks.
struct BoardExtent {
  float x0, y0, x1, y1;
};
BoardExtent boardExtent(const BoardSpec& board);

// The board's blocks as a mesh with its faces' texture coordinates on the picture's regions.
MeshBuilder boardMesh(const BoardSpec& board, const BoardPicture& picture);
// Sets texture coordinates on a mesh that rides on a board picture: faces toward the player on
// the patch given, the rest brass.
void pinToPatch(MeshBuilder& mesh, const Patch& patch);

// Gives each label of the boards the text of the label at the same place in the English boards
// (the same boards built with the English words) to fit within; labels the English boards lack
// stay as they are.
void fitLabelsToEnglish(std::vector<BoardSpec>& boards, const std::vector<BoardSpec>& english);
// The boards built with the language's words, their labels fitted to the English ones.
std::vector<BoardSpec> fittedBoards(std::vector<BoardSpec> (*boards)(const BoardWords& words),
                                    const std::string& language);

// The box a label's lettering takes on its side as painted, in board units as seen: from the
// foot of its descenders to the top of its capitals, shrunk as a translation is; an empty box at
// the anchor when the typeface cannot be read.
BoardRecess labelBox(const BoardLabel& label);
// The plain wood a label keeps round it, in board units: from the brass rim of the block it
// stands on, from recesses, papers and other labels; and from the gilt ring of a socket, which
// a button's name stands close beside.
struct LabelMargins {
  float edge = 0.0f;
  float socket = 0.0f;
};
// Each label of the board that does not keep its margins clear of its room (a label may stand
// wholly on a paper); one line each, naming the label and what it crowds. Empty when every
// label keeps clear.
std::vector<std::string> crowdedLabels(const BoardSpec& board, const LabelMargins& margins);

// Every board and plate of the interface and the in-game display that carries lettering, as the
// generator paints them in the language, each set under its picture's name.
struct LetteredBoards {
  std::string picture;
  std::vector<BoardSpec> boards;
};
std::vector<LetteredBoards> interfaceLetteredBoards(const std::string& language);
std::vector<LetteredBoards> hudLetteredBoards(const std::string& language);

// The picture of the boards that share it, region by region; a side of a board appears in the
// region its board names. Lettering is drawn from the serif typeface.
Image paintBoardPicture(const BoardPicture& picture, const std::vector<const BoardSpec*>& boards);

// The pictures of the smaller pieces.
// The digit wheels: digits 0-9 down the column at u 0.6-0.9 (digit d in v d/10 to (d+1)/10), the
// seconds' tens 0-5 and 0 again down the column at u 0.1-0.4, the colon at u 0.2-0.3 and v 0.7
// to 0.8, and blank rows below; dark is the HUD's next-award style.
Image paintCounterDigits(int width, int height, bool dark);
// The award wheels' faces: gold at the top, silver at the right, bronze at the bottom and
// nothing at the left, for the time or the moves awards.
Image paintAwardWheel(int size, bool moves);
// The challenge clock's faces: the Time face (seconds) or the Move face (ten moves).
Image paintClockFace(int size, bool moves);
// A medal's face: kind 0 completion, 1 time, 2 moves; metal 0 bronze, 1 silver, 2 gold.
Image paintMedal(int size, int kind, int metal);
// One of the symbol font's pictures ("C" to "K"), about 20 pixels across, centred there.
void paintSymbolPicture(Image& image, char letter, float centreX, float centreY);

// The pieces' registration with the catalogue.
class Catalogue;
void addInterfaceBoards(Catalogue& catalogue);
void addInterfaceControls(Catalogue& catalogue);
void addInterfaceHud(Catalogue& catalogue);
void addInterfaceFonts(Catalogue& catalogue);
