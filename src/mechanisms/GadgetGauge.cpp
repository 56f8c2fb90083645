#include "mechanisms/GadgetGauge.h"

#include "assets/ParticleManager.h"
#include "core/Log.h"

namespace {

// The content's gauge has its dial (radius 0.28) 0.06 before the middle and a case of radius
// 0.31 whose bezel stands 0.08 before it. The wanted colour's small plate sits low on the dial,
// in the gap of the scale below the needle's pivot, clear of the figures 0 and 10; the large
// tag of the arriving colour stands outside the case at its upper left, where no arm runs.
constexpr Vector3 DialPlatePoint{0.0f, -0.165f, -0.085f};
constexpr Vector3 ArrivingPlatePoint{-0.34f, 0.34f, -0.085f};

}  // namespace

GadgetGauge::~GadgetGauge() {
  GadgetGauge::releaseEmitters();
}

void GadgetGauge::releaseEmitters() {
  GadgetPipe::releaseEmitters();
  if (ParticleManager* particles = particleManager()) {
    particles->releaseEmitter(releaseEmitter_);
  }
  releaseEmitter_ = -1;
}

// A gauge takes the pipe keywords except layer links, and its own MATCHCOLOR and RELEASE.
Gadget::KeywordResult GadgetGauge::readOwnKeyword(std::string_view keyword, TokenReader& reader,
                                                  const GadgetServices& services) {
  if (keyword == "LAYERCONNECT") {
    return KeywordResult::Unknown;
  }
  if (keyword == "MATCHCOLOR") {
    const std::optional<int32_t> colour = reader.readInt();
    if (!colour) {
      return KeywordResult::Failed;
    }
    matchColour_ = static_cast<uint8_t>(*colour);
    return KeywordResult::Read;
  }
  if (keyword == "RELEASE") {
    float values[6];
    if (!reader.readFloats(values)) {
      return KeywordResult::Failed;
    }
    releasePosition_ = {values[0], values[1], values[2]};
    releaseDirection_ = {values[3], values[4], values[5]};
    return KeywordResult::Read;
  }
  return GadgetPipe::readOwnKeyword(keyword, reader, services);
}

void GadgetGauge::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized gauge property, %s", keyword.c_str());
}

int32_t GadgetGauge::countLeaks(VisitPass& visits) {
  visits.start();
  leakCount_ = GadgetPipe::countLeaks(visits);
  return leakCount_;
}

std::vector<SymbolPlate> GadgetGauge::symbolPlates() const {
  std::vector<SymbolPlate> plates{{matchColour_, true, DialPlatePoint}};
  if (pressurized()) {
    plates.push_back({colour(), false, ArrivingPlatePoint});
  }
  return plates;
}

bool GadgetGauge::isPressurized() const {
  // The leak count is as old as the last countLeaks, while the colour is read now. Before any
  // count it is 0, so the colour alone decides.
  return leakCount_ == 0 && colour() == matchColour_;
}

void GadgetGauge::updateEmitters() {
  GadgetPipe::updateEmitters();
  // The steam flag, not isPressurized: wrong-coloured steam is what reaches the gauge here.
  if (pressurized() && colour() != matchColour_) {
    vent(releaseEmitter_, releasePosition_, releaseDirection_,
         static_cast<int32_t>(ParticleKind::Steam));
  } else {
    stopVent(releaseEmitter_);
  }
}

void GadgetGauge::update(int32_t elapsedMs, const TileMatrix& tileMatrix) {
  GadgetPipe::update(elapsedMs, tileMatrix);
  placeVent(releaseEmitter_, releasePosition_, releaseDirection_, tileMatrix);
}
