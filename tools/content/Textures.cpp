// The pictures of the asset library and the pictures opened by their fixed names.
#include <string>

#include "Catalogue.h"
#include "Paint.h"

namespace {

// The name ends both the material's name and the file's, so changing it changes both.
struct SteamColour {
  const char* name;
  Colour colour;
};

// The steam colours of the rules, by number from 1, with the names their materials use.
const std::vector<SteamColour>& steamColours() {
  // Built on the first call and kept for the whole run, so the reference handed out stays valid.
  // The position carries the number: Orange at index 2 is colour 3, the sum of red 1 and yellow 2.
  static const std::vector<SteamColour> colours = {
      {"Red", rgb(216, 32, 32)},  {"Yellow", rgb(255, 255, 0)}, {"Orange", rgb(255, 128, 0)},
      {"Blue", rgb(64, 64, 255)}, {"Purple", rgb(96, 0, 160)},  {"Green", rgb(96, 192, 96)},
      {"Grey", rgb(64, 64, 64)},  {"Cream", rgb(221, 221, 141)}};
  return colours;
}

}  // namespace

// Registers each material's picture under a "tx" name with its path, a painter and a compression.
// The painters capture what they need by value, so they stay usable after this function's locals
// are gone.
void addMaterialTextures(Catalogue& catalogue) {
  const std::string folder = "data/textures/";
  const std::vector<std::pair<std::string, WoodStyle>> woods = {{"Walnut", walnutWood()},
                                                                {"Oak", oakWood()},
                                                                {"Cherry", cherryWood()},
                                                                {"Maple", mapleWood()}};
  for (const auto& wood : woods) {
    std::string file = wood.first;
    // Lowers the first letter by its ASCII distance, which works only for names that start with a
    // capital A to Z: "Walnut" is written to wood/walnut.dds but keeps its capital in txWalnut.
    file[0] = static_cast<char>(file[0] - 'A' + 'a');
    // A copy for the painter to capture, since the list of woods ends with this function.
    const WoodStyle style = wood.second;
    catalogue.addDds(
        "tx" + wood.first, folder + "wood/" + file + ".dds",
        [style] { return paintWood(style, 512); }, DxtFormat::Dxt1);
  }
  catalogue.addDds(
      "txTileFixed", folder + "wood/tileFixed.dds", [] { return paintFixedTile(512); },
      DxtFormat::Dxt1);
  // Holds no smaller levels, so the joints of the squares are not softened by averaging.
  catalogue.addDds(
      "txBoard", folder + "wood/boardSquare.dds", [] { return paintBoardSquare(256); },
      DxtFormat::Dxt1, DdsLevels::FirstOnly);
  // The plain and the worn brass share one painter and differ only in its flag, so a change to
  // paintBrass reaches both.
  catalogue.addDds(
      "txBrass", folder + "metal/brass.dds", [] { return paintBrass(256, false); },
      DxtFormat::Dxt1);
  catalogue.addDds(
      "txBrassWorn", folder + "metal/brassWorn.dds", [] { return paintBrass(256, true); },
      DxtFormat::Dxt1);
  catalogue.addDds(
      "txIron", folder + "metal/iron.dds", [] { return paintIron(256); }, DxtFormat::Dxt1);
  catalogue.addDds(
      "txCopper", folder + "metal/copper.dds", [] { return paintCopper(256); }, DxtFormat::Dxt1);
  catalogue.addDds(
      "txPipe", folder + "metal/pipePaint.dds", [] { return paintPipeMetal(256); },
      DxtFormat::Dxt1);
  catalogue.addDds(
      "txMachine", folder + "metal/machine.dds", [] { return paintMachineAtlas(512); },
      DxtFormat::Dxt1);
  // The dial without a steam colour: an empty colour and false stand where the coloured dials
  // below pass their band and true.
  catalogue.addDds(
      "txGaugePlain", folder + "dials/gaugePlain.dds",
      [] { return paintGaugeFace(256, {}, false); }, DxtFormat::Dxt1);
  // One dial for each steam colour: "Red" gives txGaugeRed in dials/gaugeRed.dds.
  for (const SteamColour& steam : steamColours()) {
    const Colour band = steam.colour;
    catalogue.addDds(
        std::string("txGauge") + steam.name, folder + "dials/gauge" + steam.name + ".dds",
        [band] { return paintGaugeFace(256, band, true); }, DxtFormat::Dxt1);
  }
  catalogue.addDds(
      "txBalloon", folder + "fabric/balloon.dds", [] { return paintBalloonFabric(256); },
      DxtFormat::Dxt1);
  // DXT5 keeps graded alpha, where DXT1 has one bit of it at most, at twice the size: 65536 bytes
  // instead of 32768 for a first level of 256 x 256.
  catalogue.addDds(
      "txParchment", folder + "fabric/parchment.dds", [] { return paintParchment(256); },
      DxtFormat::Dxt5);
}

// Backgrounds go in with an empty name, unlike the materials above, so the path is what tells them
// apart.
void addBackgrounds(Catalogue& catalogue) {
  const std::string folder = "data/textures/backgrounds/";
  catalogue.addDds(
      "", folder + "workshop.dds", [] { return paintWorkshopWall(1024); }, DxtFormat::Dxt1);
  catalogue.addDds(
      "", folder + "nightSky.dds", [] { return paintNightSky(1024); }, DxtFormat::Dxt1);
  catalogue.addDds(
      "", folder + "brassRoom.dds", [] { return paintBrassRoom(1024); }, DxtFormat::Dxt1);
  catalogue.addDds(
      "", folder + "blueprint.dds", [] { return paintBlueprint(1024); }, DxtFormat::Dxt1);
}

// The paths here are the fixed names themselves, so they must keep their exact spelling, hyphen
// and extension included.
void addFixedPictures(Catalogue& catalogue) {
  // At 32 bits a pixel the alpha is stored too; 24 would drop it and leave the puff an opaque
  // square.
  catalogue.addTga(
      "", "data/textures/steam.tga", [] { return paintSteamPuff(64); }, 32);
  catalogue.addTga(
      "", "data/textures/particle-fire.tga", [] { return paintFireFlare(64); }, 32);
  catalogue.addDds(
      "", "data/textures/splashscreen.dds", [] { return paintSplash(512); }, DxtFormat::Dxt1);
}
