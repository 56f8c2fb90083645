#pragma once

#include <filesystem>
#include <string>

// The meshes, textures, materials, animations and font of the widget gallery, made in code
// and written into a folder: an asset library file naming them, and a bitmap font of capital
// letters, digits and a few signs.
struct GalleryFiles {
  std::filesystem::path assetLibrary;
  std::string fontImage;
  std::string selectedFontImage;
  std::string fontMap;
};

// Writes every file into the folder, which must exist; the paths of the ones the gallery opens.
GalleryFiles writeGalleryAssets(const std::filesystem::path& folder);
