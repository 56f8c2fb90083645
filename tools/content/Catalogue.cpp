/*
 * Collects recipes for files rather than the files themselves: each add method stores a closure in
 * pieces_, and painting, mesh building and encoding run only when a piece's make is called. The
 * library entries, by contrast, are recorded at once. Closures keep their own copies of what they
 * need, because they outlive the call that added them.
 */
#include "Catalogue.h"

#include <cstdio>
#include <utility>

void Catalogue::addMesh(const std::string& name, const std::string& path,
                        std::function<MeshBuilder()> build, int32_t vertexFormat) {
  pieces_.push_back({path, name, [build = std::move(build), vertexFormat, path](bool withObj) {
                       const MeshBuilder mesh = build();
                       MadePiece made;
                       // A mesh that does not fit comes back with no bytes and triangles still at
                       // -1, though its model entry is already listed.
                       if (!mesh.fitsStripFile()) {
                         std::fprintf(stderr, "%s: more vertices than a .strip file holds\n",
                                      path.c_str());
                         return made;
                       }
                       made.bytes = mesh.stripFile(vertexFormat);
                       made.triangles = mesh.triangleCount();
                       if (withObj) {
                         made.objText = mesh.objText();
                       }
                       return made;
                     }});
  models_.push_back({name, path});
}

void Catalogue::addTga(const std::string& name, const std::string& path,
                       std::function<Image()> paint, int bitsPerPixel) {
  pieces_.push_back(
      {path, name, [paint = std::move(paint), bitsPerPixel](bool) {
         const Image image = paint();
         // The -1 marks a piece that has no triangle count; the flag for .obj text is ignored
         // here.
         return MadePiece{
             encodeTga(image.width(), image.height(), image.rgbaBytes(), bitsPerPixel), -1, {}};
       }});
  if (!name.empty()) {
    textures_.push_back({name, path});
  }
}

void Catalogue::addDds(const std::string& name, const std::string& path,
                       std::function<Image()> paint, DxtFormat format, DdsLevels levels) {
  pieces_.push_back({path, name, [paint = std::move(paint), format, levels](bool) {
                       return MadePiece{encodeDds(paint(), format, levels), -1, {}};
                     }});
  if (!name.empty()) {
    textures_.push_back({name, path});
  }
}

void Catalogue::addLocalizedDds(const std::string& name, const std::string& pathInLanguage,
                                std::function<Image(const std::string& language)> paint,
                                DxtFormat format, const std::vector<std::string>& languages) {
  // Each closure copies paint and its language, since the loop variable is gone by the time it
  // runs. With language "fr" and path "a.dds" the piece is data/loc/fr/a.dds, while the single
  // library entry keeps data/loc/%s/a.dds.
  for (const std::string& language : languages) {
    pieces_.push_back(
        {"data/loc/" + language + "/" + pathInLanguage, name, [paint, format, language](bool) {
           return MadePiece{encodeDds(paint(language), format), -1, {}};
         }});
  }
  textures_.push_back({name, "data/loc/%s/" + pathInLanguage, true});
}

void Catalogue::addFile(const std::string& path, std::function<std::vector<uint8_t>()> make) {
  // The empty name goes with adding no library entry.
  pieces_.push_back({path, "", [make = std::move(make)](bool) {
                       return MadePiece{make(), -1, {}};
                     }});
}
