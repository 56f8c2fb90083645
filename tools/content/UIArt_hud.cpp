// Interface art: the HUD, a frame of shafts and wheels that swings in from the left edge and
// carries the counters and the award wheels, or the challenge clock, the pause plate and the
// quit plate. The pieces stand where the HUD places them, each in its parent's frame.
#include <cmath>
#include <string>

#include "Catalogue.h"
#include "GearShape.h"
#include "MeshShapes.h"
#include "UIArt.h"
#include "math/Quaternion.h"

namespace {

const std::string MeshFolder = "data/meshes/hud/";

// A rod of the radius from a to b with rounded ends.
MeshBuilder rodBetween(Vector3 a, Vector3 b, float radius) {
  const Vector3 along = b - a;
  const float length = std::sqrt(dot(along, along));
  MeshBuilder rod = cylinder(radius, 0.0f, length, 16, {0.3f * radius, 2});
  const Vector3 direction = unit(along);
  const Vector3 up{0.0f, 1.0f, 0.0f};
  Vector3 axis = cross(up, direction);
  const float sine = std::sqrt(dot(axis, axis));
  const float angle = std::atan2(sine, dot(up, direction));
  Matrix4 turn = identity();
  if (sine > 1e-6f) {
    turn = rotationMatrix(quaternionFromAxisAngle(unit(axis), angle));
  } else if (dot(up, direction) < 0.0f) {
    turn = rotationX(Pi);
  }
  MeshBuilder placed;
  placed.append(rod, product(translation(a.x, a.y, a.z), turn));
  return placed;
}

// A boss: a short cylinder about z, facing the player.
MeshBuilder boss(Vector3 centre, float radius, float depth) {
  MeshBuilder hub = cylinder(radius, -0.5f * depth, 0.5f * depth, 24, {0.2f * depth, 2});
  MeshBuilder placed;
  placed.append(hub, product(translation(centre.x, centre.y, centre.z), rotationX(-0.5f * Pi)));
  return placed;
}

MeshBuilder swingArm() {
  MeshBuilder mesh;
  const Vector3 pivot{0.0f, 0.0f, 0.0f};
  const Vector3 wheel{0.6956f, 0.066f, -0.4656f};
  const Vector3 hub{0.1598f, -1.2368f, -0.5951f};
  mesh.append(rodBetween(pivot, wheel, 0.07f));
  mesh.append(rodBetween(pivot, hub, 0.08f));
  mesh.append(boss(pivot, 0.16f, 0.2f));
  mesh.append(boss(wheel, 0.1f, 0.16f));
  mesh.append(boss(hub, 0.12f, 0.16f));
  return mesh;
}

MeshBuilder driveWheel() {
  Extrusion extrusion;
  extrusion.frontZ = -0.05f;
  extrusion.backZ = 0.05f;
  extrusion.frontBevel = {0.015f, 2};
  extrusion.backBevel = {0.01f, 1};
  extrusion.uvScale = 0.9f;
  MeshBuilder wheel = extrudeOutline(makeOutline(gearOutline(0.5f, 24), 0.5f), extrusion);
  wheel.append(boss({0.0f, 0.0f, -0.05f}, 0.12f, 0.12f));
  return wheel;
}

// The upper shaft: from its boss the rod steps back before the plates and the challenge clock
// (whose face spans x 1.07 to 3.07 on the shaft) and runs behind them to the pin at its end, so
// it never crosses the clock's face like a third hand.
MeshBuilder upperShaft() {
  const Vector3 pin{3.3679f, 0.0843f, 0.0369f};
  constexpr float Behind = 0.35f;
  const Vector3 stepBack{0.9f, 0.0225f, Behind};
  const Vector3 behindPin{pin.x, pin.y, pin.z + Behind};
  MeshBuilder mesh = rodBetween({0.0f, 0.0f, 0.0f}, stepBack, 0.06f);
  mesh.append(rodBetween(stepBack, behindPin, 0.06f));
  mesh.append(rodBetween(behindPin, pin, 0.06f));
  mesh.append(boss({0.0f, 0.0f, 0.0f}, 0.18f, 0.22f));
  mesh.append(boss(pin, 0.1f, 0.2f));
  return mesh;
}

MeshBuilder lowerShaft() {
  const Vector3 quit{3.1522f, -3.6893f, -0.0691f};
  const Vector3 pause{1.8788f, -4.761f, -0.3809f};
  const Vector3 branch{1.6f, -1.8726f, -0.0351f};
  MeshBuilder mesh = rodBetween({0.0f, 0.0f, 0.0f}, quit, 0.065f);
  mesh.append(rodBetween(branch, pause, 0.055f));
  mesh.append(boss({0.0f, 0.0f, 0.0f}, 0.18f, 0.22f));
  mesh.append(boss(branch, 0.09f, 0.16f));
  mesh.append(boss(quit, 0.1f, 0.2f));
  return mesh;
}

// A bracket from a frame's pin at its origin to its plate.
MeshBuilder bracket(Vector3 to) {
  MeshBuilder mesh = rodBetween({0.0f, 0.0f, 0.0f}, to, 0.05f);
  mesh.append(boss({0.0f, 0.0f, 0.0f}, 0.09f, 0.16f));
  return mesh;
}

BoardLabel smallLabel(const std::string& text, float x, float y, float capHeight) {
  return {text, x, y, capHeight, 0, {}};
}

// The timer plate above the upper shaft's end: time counter, next-time counter, time wheel.
BoardSpec timerPlate(const BoardWords& words) {
  BoardSpec plate;
  plate.slabs = {{-2.4f, 0.06f, -0.05f, 1.78f, -0.32f, -0.12f}};
  plate.front.labels = {smallLabel(words.time, -1.27f, 1.561f, 0.12f),
                        smallLabel(words.nextAward, -1.27f, 0.895f, 0.11f)};
  plate.front.recesses = {{-1.27f, 1.04f, -0.13f, 1.42f}, {-1.27f, 0.37f, -0.13f, 0.75f}};
  plate.front.sockets = {{-1.9f, 0.82f, 0.4f}};
  return plate;
}

// The counter plate below it: move counter, next-moves counter, moves wheel.
BoardSpec counterPlate(const BoardWords& words) {
  BoardSpec plate;
  plate.slabs = {{-2.4f, -1.78f, -0.05f, -0.06f, -0.32f, -0.12f}};
  plate.front.labels = {smallLabel(words.nextAward, -1.25f, -0.76f, 0.11f),
                        smallLabel(words.moves, -1.25f, -1.53f, 0.13f)};
  plate.front.recesses = {{-1.25f, -0.61f, -0.67f, -0.23f}, {-1.25f, -1.29f, -0.67f, -0.91f}};
  plate.front.sockets = {{-1.88f, -0.8f, 0.4f}};
  return plate;
}

// The quit plate: Preview and the tune's indicators in front (the Preview variant) or plain
// wood, and in Inventor mode Undo and Hint along its top (the help variants); Restart and Quit
// behind, shown when the plate turns over for the pause. It is no wider than its buttons and
// their names, so that in play it keeps to the left edge; the Preview variant adds a bar to
// the right for the tune's indicators.
BoardSpec quitPlate(const BoardWords& words, bool preview, bool help) {
  BoardSpec plate;
  plate.slabs = {{-2.45f, -1.05f, 0.1f, 1.15f, -0.62f, 0.62f}};
  if (preview) {
    plate.slabs.push_back({0.1f, 0.45f, 2.45f, 1.15f, -0.62f, 0.62f});
  }
  // Each front has its own region; a help variant shares the back of the plate of its size,
  // for their backs differ only in size.
  plate.frontRegion = (preview ? 1 : 0) + (help ? 4 : 0);
  plate.backRegion = preview ? 3 : 2;
  if (preview) {
    plate.front.labels = {smallLabel(words.preview, -1.56f, -0.67f, 0.2f)};
    plate.front.sockets = {{-1.947f, -0.67f, 0.3f}};
    plate.front.recesses = {{0.3f, 0.62f, 2.3f, 0.98f}};
  }
  // The two buttons share the row above Preview, one at each end with its name towards the
  // middle, as small as the counters' names.
  if (help) {
    plate.front.labels.push_back(smallLabel(words.undo, -1.62f, 0.7f, 0.11f));
    plate.front.labels.push_back({words.hint, -0.66f, 0.7f, 0.11f, 2, {}});
    plate.front.sockets.push_back({-2.0f, 0.7f, 0.3f});
    plate.front.sockets.push_back({-0.28f, 0.7f, 0.3f});
  }
  plate.back.labels = {smallLabel(words.restart, -1.56f, 0.7f, 0.2f),
                       smallLabel(words.quit, -1.56f, -0.67f, 0.2f)};
  plate.back.sockets = {{-1.94f, 0.7f, 0.3f}, {-1.94f, -0.67f, 0.3f}};
  return plate;
}

// The pause plate, turning over on its pins to show Resume.
BoardSpec pausePlate(const BoardWords& words) {
  BoardSpec plate;
  plate.slabs = {{-1.1f, -0.32f, 0.65f, 0.32f, -0.1f, 0.1f}};
  plate.frontRegion = 0;
  plate.backRegion = 1;
  plate.front.labels = {smallLabel(words.pause, -0.37f, 0.0f, 0.14f)};
  plate.front.sockets = {{-0.72f, 0.0f, 0.28f}};
  plate.back.labels = {smallLabel(words.resume, -0.37f, 0.0f, 0.14f)};
  plate.back.sockets = {{-0.72f, 0.0f, 0.28f}};
  return plate;
}

// The plates of each picture, in its regions' order.
std::vector<BoardSpec> timerPlates(const BoardWords& words) {
  return {timerPlate(words)};
}
std::vector<BoardSpec> counterPlates(const BoardWords& words) {
  return {counterPlate(words)};
}
std::vector<BoardSpec> quitPlates(const BoardWords& words) {
  return {quitPlate(words, false, false), quitPlate(words, true, false),
          quitPlate(words, false, true), quitPlate(words, true, true)};
}
std::vector<BoardSpec> pausePlates(const BoardWords& words) {
  return {pausePlate(words)};
}

const BoardPicture PlatePicture{512, 512, 1};
const BoardPicture QuitPicture{1024, 2048, 6};
const BoardPicture PausePicture{512, 512, 2};

// The pause plate's yoke: a stem from the lower shaft's branch and two posts carrying the
// plate's pins at (0, 1.115, -0.5).
MeshBuilder pauseYoke() {
  MeshBuilder mesh = bracket({0.0f, 0.7f, -0.5f});
  mesh.append(rodBetween({-1.25f, 0.7f, -0.5f}, {0.8f, 0.7f, -0.5f}, 0.05f));
  for (float x : {-1.22f, 0.77f}) {
    mesh.append(rodBetween({x, 0.7f, -0.5f}, {x, 1.115f, -0.5f}, 0.045f));
    MeshBuilder pin = boss({0.0f, 0.0f, 0.0f}, 0.07f, 0.12f);
    mesh.append(pin, product(translation(x, 1.115f, -0.5f), rotationY(0.5f * Pi)));
  }
  pinToPatch(mesh, BrassPatch);
  return mesh;
}

// The counterweight: an iron bob hanging on a rod behind the quit plate, from a pivot boss.
MeshBuilder counterweight() {
  MeshBuilder mesh = boss({0.0f, 0.0f, 0.75f}, 0.12f, 0.16f);
  mesh.append(rodBetween({0.0f, 0.0f, 0.75f}, {0.0f, -1.1f, 0.75f}, 0.04f));
  MeshBuilder bob = lathe(makeProfile({{0.0f, -0.3f},
                                       {0.16f, -0.28f},
                                       {0.27f, -0.12f},
                                       {0.27f, 0.05f},
                                       {0.18f, 0.22f},
                                       {0.06f, 0.3f},
                                       {0.0f, 0.3f}},
                                      0.5f),
                          28);
  mesh.append(bob, translation(0.0f, -1.35f, 0.75f));
  return mesh;
}

// The challenge clock: an enamel face centred where the hand pivots, a brass bezel and the
// bracket to the pin. The face's picture maps the square round it; its corners are brass, and
// the bezel and bracket take that corner.
MeshBuilder clockFace() {
  const float cx = -1.3f;
  const float cy = -0.03f;
  const float radius = 1.0f;
  MeshBuilder face = disc(radius, 64, 0.02f, true);
  face.transform(translation(cx, cy, 0.0f));
  MeshBuilder rim = torusArc({cx, cy, 0.0f}, radius + 0.02f, 0.06f, 0.0f, 2.0f * Pi, 64, 10);
  rim.append(bracket({cx + radius, cy, 0.0f}));
  MeshBuilder back = disc(radius + 0.05f, 48, 0.06f, false);
  back.transform(translation(cx, cy, 0.0f));
  rim.append(back);
  pinTexture(rim, 0.02f, 0.02f);
  face.append(rim);
  return face;
}

void addPlate(Catalogue& catalogue, const std::string& name, const std::string& file,
              const BoardSpec& plate, const BoardPicture& picture, Vector3 bracketTo) {
  catalogue.addMesh(name, MeshFolder + file, [plate, picture, bracketTo] {
    MeshBuilder mesh = boardMesh(plate, picture);
    if (bracketTo.x != 0.0f || bracketTo.y != 0.0f || bracketTo.z != 0.0f) {
      MeshBuilder arm = bracket(bracketTo);
      pinToPatch(arm, BrassPatch);
      mesh.append(arm);
    }
    return mesh;
  });
}

}  // namespace

void addInterfaceHud(Catalogue& catalogue) {
  const BoardWords& words = boardWords("english");
  catalogue.addMesh("meshUIHudSwingarm", MeshFolder + "swingArm.strip", swingArm);
  catalogue.addMesh("meshUIHudDrivewheel", MeshFolder + "driveWheel.strip", driveWheel);
  catalogue.addMesh("meshUIHudUpperShaft", MeshFolder + "upperShaft.strip", upperShaft);
  catalogue.addMesh("meshUIHudLowerShaft", MeshFolder + "lowerShaft.strip", lowerShaft);
  addPlate(catalogue, "meshUIHudTimer", "timerPlate.strip", timerPlate(words), PlatePicture,
           {-0.3f, 0.45f, -0.2f});
  addPlate(catalogue, "meshUIHudCounter", "counterPlate.strip", counterPlate(words), PlatePicture,
           {-0.3f, -0.45f, -0.2f});
  catalogue.addMesh("meshUIHudClock", MeshFolder + "clock.strip", clockFace);
  addPlate(catalogue, "meshUIHudQuit", "quitPlate.strip", quitPlate(words, false, false),
           QuitPicture, {});
  addPlate(catalogue, "meshUIHudPreview", "previewPlate.strip", quitPlate(words, true, false),
           QuitPicture, {});
  addPlate(catalogue, "meshUIHudQuitHelp", "quitHelpPlate.strip", quitPlate(words, false, true),
           QuitPicture, {});
  addPlate(catalogue, "meshUIHudPreviewHelp", "previewHelpPlate.strip",
           quitPlate(words, true, true), QuitPicture, {});
  catalogue.addMesh("meshUIHudPause", MeshFolder + "pauseYoke.strip", pauseYoke);
  addPlate(catalogue, "meshUIHudPauseButton", "pausePlate.strip", pausePlate(words), PausePicture,
           {});
  catalogue.addMesh("meshUIHudCounterweight", MeshFolder + "counterweight.strip", counterweight);

  auto addPicture = [&](const std::string& name, const std::string& file,
                        const BoardPicture& picture,
                        std::vector<BoardSpec> (*plates)(const BoardWords&)) {
    catalogue.addLocalizedDds(
        name, "hud/" + file,
        [picture, plates](const std::string& language) {
          const std::vector<BoardSpec> sheets = fittedBoards(plates, language);
          std::vector<const BoardSpec*> pointers;
          for (const BoardSpec& sheet : sheets) {
            pointers.push_back(&sheet);
          }
          return paintBoardPicture(picture, pointers);
        },
        DxtFormat::Dxt1, boardLanguages());
  };
  addPicture("txHudTimer", "timerPlate.dds", PlatePicture, timerPlates);
  addPicture("txHudCounter", "counterPlate.dds", PlatePicture, counterPlates);
  addPicture("txHudQuit", "quitPlate.dds", QuitPicture, quitPlates);
  addPicture("txHudPause", "pausePlate.dds", PausePicture, pausePlates);
}

std::vector<LetteredBoards> hudLetteredBoards(const std::string& language) {
  return {{"timerPlate", fittedBoards(timerPlates, language)},
          {"counterPlate", fittedBoards(counterPlates, language)},
          {"quitPlate", fittedBoards(quitPlates, language)},
          {"pausePlate", fittedBoards(pausePlates, language)}};
}
