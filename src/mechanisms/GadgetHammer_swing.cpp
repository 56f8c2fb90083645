// GadgetHammer: the swing from the driving gear's pegs and the strike.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "audio/SoundManager.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetGear.h"
#include "mechanisms/GadgetHammer.h"
#include "mechanisms/StrikeEvents.h"
#include "mechanisms/Tile.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float TwoPi = 2.0f * Pi;
// How far before a peg reaches the hammer it starts to lift it, radians of gear travel.
constexpr float LiftLead = 0.3f;

// Brings an angle far outside one turn close to it first, so that the stepwise wrapping below
// stays a few steps even for a huge angle from a puzzle file; angles within a few turns keep
// the stepwise result exactly.
float nearOneTurn(float angle) {
  if (std::fabs(angle) > 4.0f * TwoPi) {
    return std::fmod(angle, TwoPi);
  }
  return angle;
}

// One test of the peg choice: the peg's bit, the position (radians) it must lie below to be
// chosen, and the offset that brings the peg's place to the hammer, radians. A gear turning
// forward tries the pegs in the order D, C, B, A; one turning backward A, D, C, B.
struct PegChoice {
  uint8_t bit;
  float below;
  float offset;
};

constexpr PegChoice ForwardPegs[] = {
    {GadgetGear::PegD, Pi / 2.0f, 3.0f * Pi / 2.0f},
    {GadgetGear::PegC, Pi, Pi},
    {GadgetGear::PegB, 3.0f * Pi / 2.0f, Pi / 2.0f},
    {GadgetGear::PegA, std::numeric_limits<float>::infinity(), 0.0f},
};
constexpr PegChoice BackwardPegs[] = {
    {GadgetGear::PegA, Pi / 2.0f, 0.0f},
    {GadgetGear::PegD, Pi, 3.0f * Pi / 2.0f},
    {GadgetGear::PegC, 3.0f * Pi / 2.0f, Pi},
    {GadgetGear::PegB, std::numeric_limits<float>::infinity(), Pi / 2.0f},
};

// The first peg in the order that the gear has and whose test the position in [0, 2pi]
// passes; null when there is none.
const PegChoice* choosePeg(std::span<const PegChoice> order, float position, uint8_t pegs) {
  const auto chosen = std::find_if(order.begin(), order.end(), [&](const PegChoice& choice) {
    return position < choice.below && (pegs & choice.bit) != 0;
  });
  return chosen != order.end() ? &*chosen : nullptr;
}

}  // namespace

void GadgetHammer::update(int32_t elapsedMs, const TileMatrix&) {
  if (ownerTile_ == nullptr) {
    return;
  }
  float& swing = ownerTile_->power.angle;
  if (sourceTile_ == nullptr || sourceTile_->position() != powerSource_ ||
      sourceTile_->power.driver == nullptr) {
    swing = 0.0f;
  } else {
    swing = pegSwing(swing, elapsedMs);
  }
  if (swing == 0.0f && (lastSwing_ > StrikeSwing || lastSwing_ < -StrikeSwing)) {
    strike();
  }
  lastSwing_ = swing;
}

float GadgetHammer::pegSwing(float currentSwing, int32_t elapsedMs) const {
  const TilePower& source = sourceTile_->power;
  if (source.speed == 0.0f) {
    return currentSwing;
  }
  const Gadget* gadget = sourceTile_->gadget(sourceGadget_);
  const uint8_t pegs = gadget != nullptr && gadget->getType() == GadgetType::Gear
                           ? static_cast<const GadgetGear*>(gadget)->pegs()
                           : uint8_t{0};
  const float angle = source.angle + powerAngle_;
  // Twice the swing undoes the previous lift, so while a peg lifts the hammer the position
  // stays just before that peg and the same peg keeps being chosen; at rest it is the gear's
  // previous angle and the next peg ahead is chosen.
  float position = nearOneTurn(angle + 2.0f * currentSwing -
                               static_cast<float>(elapsedMs) * source.speed / 1000.0f);
  while (position < 0.0f) {
    position += TwoPi;
  }
  while (position > TwoPi) {
    position -= TwoPi;
  }
  if (source.speed > 0.0f) {
    const PegChoice* peg = choosePeg(ForwardPegs, position, pegs);
    if (peg == nullptr) {
      return 0.0f;
    }
    float lift = nearOneTurn(angle + peg->offset + LiftLead);
    while (lift > TwoPi) {
      lift -= TwoPi;
    }
    return lift > 0.0f && lift < 1.0f ? -lift / 2.0f : 0.0f;
  }
  const PegChoice* peg = choosePeg(BackwardPegs, position, pegs);
  if (peg == nullptr) {
    return 0.0f;
  }
  float lift = nearOneTurn(angle + peg->offset - LiftLead);
  while (lift > 0.0f) {
    lift -= TwoPi;
  }
  return lift > -1.0f && lift < 0.0f ? -lift / 2.0f : 0.0f;
}

void GadgetHammer::strike() {
  if (!dynamicChime_) {
    if (chime_ != nullptr) {
      chime_->strike(true);
    }
    return;
  }
  Gadget* found =
      events_ != nullptr ? events_->gadgetOnLayer(chimeReference_, chimeLayer_) : nullptr;
  if (found != nullptr && found->getType() == GadgetType::Chime) {
    static_cast<GadgetChime*>(found)->strike(true);
  } else if (SoundManager* sounds = soundManager()) {
    sounds->playNoChime();
  }
}
