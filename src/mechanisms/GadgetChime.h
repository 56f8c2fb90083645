#pragma once

#include "math/Vector3.h"
#include "mechanisms/Gadget.h"

// A tuned chime: a hammer strikes it and it plays its puzzle sound.
class GadgetChime : public Gadget {
 public:
  GadgetType getType() const override { return GadgetType::Chime; }
  void update(int32_t, const Matrix4&) override {}

  // SOUNDID: the puzzle sound the chime plays, -1 none.
  int32_t soundId() const { return soundId_; }
  // RINGVECTOR: the shake offset at the moment of a strike.
  Vector3 ringVector() const { return ringVector_; }

 protected:
  KeywordResult readOwnKeyword(const std::string& keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;
  bool appliesScale() const override { return false; }

 private:
  int32_t soundId_ = -1;
  Vector3 ringVector_{0.05f, 0.0f, 0.0f};
};
