/*
 * Parses a gadget's text block and supplies the relinking and occlusion test the kinds build on.
 * The loop takes a word, offers it to the common keywords, then to the kind's own reader, and
 * gives up at the first word that fails or that neither knows. A reader has to consume exactly its
 * keyword's values, because the next word is taken as a keyword. Library meshes and materials are
 * stored as borrowed pointers during loading, while MESHID and MATERIAL leave only names behind.
 */
#include "mechanisms/Gadget.h"

#include "assets/Mesh.h"
#include "assets/Occluder.h"
#include "core/Log.h"
#include "mechanisms/CopiedBoard.h"

bool Gadget::load(TokenReader& reader, const GadgetServices& services) {
  std::optional<std::string_view> word = reader.readWordView();
  while (word && *word != "}") {
    // The rest of the line is dropped, so a "}" inside a comment does not close the block.
    if ((*word)[0] == '#') {
      reader.skipLine();
    } else {
      KeywordResult result = readCommonKeyword(*word, reader, services);
      if (result == KeywordResult::Unknown) {
        result = readOwnKeyword(*word, reader, services);
      }
      if (result == KeywordResult::Unknown) {
        logUnknownKeyword(std::string(*word));
        return false;
      }
      if (result == KeywordResult::Failed) {
        // Values read before the failure stay set, so a false return leaves the gadget partly
        // loaded.
        return false;
      }
    }
    word = reader.readWordView();
  }
  // The block still counts as read, but a file cut short should not pass unnoticed.
  if (!word) {
    logError("Warning: Unexpected end of file while reading a gadget block\n");
  }
  return true;
}

void Gadget::relink(const CopiedBoard& board) {
  animation_ = board.animation(animation_);
}

Gadget::KeywordResult Gadget::readOwnKeyword(std::string_view, TokenReader&,
                                             const GadgetServices&) {
  // A kind with no keywords of its own inherits this, and load then reports the word as unknown.
  return KeywordResult::Unknown;
}

Gadget::KeywordResult Gadget::readCommonKeyword(std::string_view keyword, TokenReader& reader,
                                                const GadgetServices& services) {
  if (keyword == "LAYER") {
    const std::optional<int32_t> layer = reader.readInt();
    if (!layer) {
      return KeywordResult::Failed;
    }
    layer_ = *layer;
  } else if (keyword == "MESHID" || keyword == "MATERIAL") {
    std::optional<std::string> name = reader.readWord();
    if (!name) {
      return KeywordResult::Failed;
    }
    (keyword == "MESHID" ? meshName_ : materialName_) = std::move(name);
  } else if (keyword == "LIBMESH" || keyword == "LIBMATERIAL") {
    const std::optional<std::string_view> name = reader.readWordView();
    if (!name) {
      return KeywordResult::Failed;
    }
    if (keyword == "LIBMESH") {
      mesh_ = findLibraryMesh(services.assets, *name);
      // Without a library (a tool that only simulates) nothing is drawn anyway.
      if (mesh_ == nullptr && services.assets != nullptr) {
        missingLibraryMesh_ = std::string(*name);
      }
    } else {
      material_ = findLibraryMaterial(services.assets, *name);
    }
  } else if (keyword == "SCALE") {
    float factors[3];
    // The factors are consumed even when nothing is scaled. A SCALE that comes while mesh_ is
    // still null, as before LIBMESH, has no effect later.
    if (!reader.readFloats(factors)) {
      return KeywordResult::Failed;
    }
    // The mesh object itself is scaled, so a library mesh shared by several gadgets grows with
    // every SCALE that names it.
    if (appliesScale() && mesh_ != nullptr) {
      mesh_->scale(factors[0], factors[1], factors[2]);
    }
  } else if (keyword == "ROTATE") {
    float values[4];
    if (!reader.readFloats(values)) {
      return KeywordResult::Failed;
    }
    transform_.rotate({values[0], values[1], values[2]}, values[3]);
  } else if (keyword == "TRANSLATE") {
    float values[3];
    if (!reader.readFloats(values)) {
      return KeywordResult::Failed;
    }
    transform_.setPosition({values[0], values[1], values[2]});
  } else {
    return KeywordResult::Unknown;
  }
  return KeywordResult::Read;
}

bool Gadget::isOccluded(const Matrix4& matrix, const GadgetView* view) const {
  if (view == nullptr || mesh_ == nullptr) {
    return true;
  }
  for (const Occluder& occluder : view->occluders) {
    // Each occluder is tested alone: two that cover half the box each do not hide it together.
    if (occluder.hides(matrix, mesh_->boundsMin(), mesh_->boundsMax())) {
      return true;
    }
  }
  return false;
}
