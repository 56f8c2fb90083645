/*
 * Turns the words of a MODEL block into calls on one mesh: the header is checked first, then each
 * keyword takes its own operands from the reader and acts at once. Keywords therefore take effect
 * in the order they stand, and what was applied before a failure stays in the mesh. The dialect
 * decides the wording of messages, the path rewriting and how strictly operands are checked.
 */
#include "assets/ModelBlock.h"

#include <string>
#include <string_view>

#include "core/Log.h"

namespace {

// The size test must come first: with a shorter text the subtraction would wrap round and substr
// would throw.
bool endsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// The longest .obj path a puzzle rewrites: the ".strip" form must still fit the 255-byte word
// the file format allows.
constexpr std::size_t MaxRewrittenObjPath = 252;

// The ending, matched case-sensitively, picks the loader. Nothing is returned, so the caller
// cannot tell a failed load from a good one.
void loadMeshFile(Mesh& mesh, const std::string& path, bool shaderEffects) {
  if (path.size() >= 5 && endsWith(path, ".obj")) {
    if (!mesh.loadObj(path)) {
      logError("Error loading .obj file %s\n", path.c_str());
    }
  } else if (path.size() > 6 && endsWith(path, ".strip")) {
    if (!mesh.loadStrips(path, shaderEffects)) {
      logError("Error loading .strip file %s\n", path.c_str());
    }
  } else {
    logError("Unexpected mesh file type, %s\n", path.c_str());
  }
}

}  // namespace

bool readModelBlock(TokenReader& reader, Mesh& mesh, ModelBlockDialect dialect,
                    bool shaderEffects) {
  const bool library = dialect == ModelBlockDialect::Library;
  auto keyword = reader.readWordView();
  auto brace = reader.readWordView();
  if (!keyword || !brace || *keyword != "MODEL" || *brace != "{") {
    logError(library ? "Error loading asset library.  Expected 'MODEL {'\n"
                     : "Error loading puzzle file.  Expected 'MODEL {'\n");
    return false;
  }
  while (auto token = reader.readWordView()) {
    const std::string_view word = *token;
    if (word == "}") {
      break;
    }
    if (word == "MESH") {
      auto path = reader.readWord();
      if (!path) {
        logError(library ? "Error loading asset library.  Expected mesh filename"
                         : "Error loading puzzle.  Expected mesh filename");
        return false;
      }
      // "a/b.obj" becomes "a/b.strip", two bytes longer, so 252 grows to 254. A longer path keeps
      // its ending and goes to loadObj.
      if (!library && path->size() >= 5 && path->size() <= MaxRewrittenObjPath &&
          endsWith(*path, ".obj")) {
        path->replace(path->size() - 4, 4, ".strip");
      }
      loadMeshFile(mesh, *path, shaderEffects);
    } else if (word == "TXTRANSFORM") {
      float values[4] = {};
      // All four numbers are gathered before the mesh is touched, so a bad one leaves its
      // coordinates as they were.
      for (float& value : values) {
        auto number = reader.readFloat();
        if (!number) {
          logError("Error reading TXTRANSFORM attribute.\n");
          return false;
        }
        value = *number;
      }
      mesh.transformObjTexCoords(values[0], values[1], values[2], values[3]);
    } else if (word == "NAME") {
      auto name = reader.readWordView();
      if (name) {
        mesh.setName(*name);
      } else if (library) {
        logError("Error reading NAME attribute.\n");
        return false;
      }
    } else if (library && word == "STATIC") {
      auto value = reader.readWordView();
      if (!value || (*value != "true" && *value != "false")) {
        logError("Error reading STATUS attribute\n");
        return false;
      }
    } else if (!library) {
      // Only the word itself is skipped; its operands come round as keywords, so "STATIC true" in
      // a puzzle logs twice.
      logError("Unrecognized string '%s' while loading Model\n", std::string(word).c_str());
    }
  }
  return true;
}
