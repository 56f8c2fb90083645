#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Image.h"
#include "MeshBuilder.h"
#include "TextureFiles.h"

// What making one piece gave: the file's bytes and, for a mesh, its triangle count and its
// .obj text (when asked for).
struct MadePiece {
  std::vector<uint8_t> bytes;
  int64_t triangles = -1;
  std::string objText;
};

// One file the generator makes, by its path from the game folder ("data/...").
struct Piece {
  std::string path;
  std::string name;  // the asset library name, empty for a file nothing names
  std::function<MadePiece(bool withObj)> make;
};

// The asset library's MODEL and TEXTURE entries, in the order they are written.
struct LibraryEntry {
  std::string name;
  std::string path;
  bool localized = false;  // the path holds "%s" where the language folder goes
};

// Every piece the generator makes, with the library entries that name them. The order of
// adding is the order of the library file.
class Catalogue {
 public:
  // A mesh, written as a .strip file in vertex format 1 or 2, listed as a library model.
  void addMesh(const std::string& name, const std::string& path, std::function<MeshBuilder()> build,
               int32_t vertexFormat = 1);
  // A texture painted by the function and written as a TGA (24 or 32 bits) or a DDS (DXT1 or
  // DXT5, with its mipmap chain or without); listed as a library texture when it has a name.
  void addTga(const std::string& name, const std::string& path, std::function<Image()> paint,
              int bitsPerPixel);
  void addDds(const std::string& name, const std::string& path, std::function<Image()> paint,
              DxtFormat format, DdsLevels levels = DdsLevels::FullChain);
  // A picture painted for each language, written as a DDS under data/loc/<language>/ and listed
  // once as a LOCALIZED library texture whose path holds "%s" for the language folder.
  void addLocalizedDds(const std::string& name, const std::string& pathInLanguage,
                       std::function<Image(const std::string& language)> paint, DxtFormat format,
                       const std::vector<std::string>& languages);
  // Any other file (sounds, the library text).
  void addFile(const std::string& path, std::function<std::vector<uint8_t>()> make);

  // Every piece in the order added.
  const std::vector<Piece>& pieces() const { return pieces_; }
  // The library's MODEL and TEXTURE entries in the order added.
  const std::vector<LibraryEntry>& models() const { return models_; }
  const std::vector<LibraryEntry>& textures() const { return textures_; }

 private:
  std::vector<Piece> pieces_;
  std::vector<LibraryEntry> models_;
  std::vector<LibraryEntry> textures_;
};

// Each part of the art adds its pieces.
void addTileArt(Catalogue& catalogue);
void addBoardArt(Catalogue& catalogue);
void addGearArt(Catalogue& catalogue);
void addEngineArt(Catalogue& catalogue);
void addPipeArt(Catalogue& catalogue);
void addChimeArt(Catalogue& catalogue);
void addBalloonArt(Catalogue& catalogue);
void addSignArt(Catalogue& catalogue);
void addDecorArt(Catalogue& catalogue);
void addMaterialTextures(Catalogue& catalogue);
void addBackgrounds(Catalogue& catalogue);
void addFixedPictures(Catalogue& catalogue);
void addSounds(Catalogue& catalogue);
void addMusic(Catalogue& catalogue);
void addIcons(Catalogue& catalogue);
void addInterfaceArt(Catalogue& catalogue);
