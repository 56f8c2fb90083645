#pragma once

#include "mechanisms/Gadget.h"

// Scenery: a mesh on a tile that does nothing and may be hidden.
class GadgetGeometry : public Gadget {
 public:
  GadgetGeometry() : Gadget(GadgetType::Geometry) {}
  // Geometry never changes.
  void update(int32_t, const TileMatrix&) override {}

 protected:
  KeywordResult readOwnKeyword(std::string_view keyword, TokenReader& reader,
                               const GadgetServices& services) override;
  void logUnknownKeyword(const std::string& keyword) const override;
  bool appliesScale() const override { return false; }
};
