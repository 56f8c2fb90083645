/*
 * Reads a steam pipe's properties, keeps its steam state and vents steam through emitters of a
 * borrowed particle manager. For each recompute resetSteam clears steam and joins, which are then
 * set anew through setPressurized, mixColour and setNeighbour. updateEmitters and countLeaks read
 * the result, so they must come after it. updateEmitters starts and stops emitters, while update
 * only moves those already running. An emitter index of -1 means none.
 */
#include "mechanisms/GadgetPipe.h"

#include "assets/ParticleManager.h"
#include "core/Log.h"
#include "mechanisms/CopiedBoard.h"

namespace {

// Emitter colours by steam colour 1 to 8; 0 and colours above 8 are white.
constexpr uint32_t SteamColourValues[9] = {0xFFFFFF, 0xD82020, 0xFFFF00, 0xFF8000, 0x4040FF,
                                           0x6000A0, 0x60C060, 0x404040, 0xDDDD8D};

// OPENING_R, OPENING_U, OPENING_L and OPENING_D give the openings by index.
constexpr const char* OpeningKeywords[4] = {"OPENING_R", "OPENING_U", "OPENING_L", "OPENING_D"};

}  // namespace

uint32_t steamColourValue(uint8_t colour) {
  return colour < 9 ? SteamColourValues[colour] : SteamColourValues[0];
}

// The qualified call names this class's version, since a derived override can no longer be reached
// while this destructor runs; GadgetGauge has a destructor of its own for its release emitter.
GadgetPipe::~GadgetPipe() {
  GadgetPipe::releaseEmitters();
}

bool GadgetPipe::load(TokenReader& reader, const GadgetServices& services) {
  particles_ = services.particles;
  symbols_ = services.steamSymbols;
  return Gadget::load(reader, services);
}

void GadgetPipe::releaseEmitters() {
  if (ParticleManager* particles = particles_) {
    for (int32_t emitterIndex : emitters_) {
      particles->releaseEmitter(emitterIndex);
    }
  }
  // Forgetting the indices means that a later call, such as the destructor's after an explicit
  // release, does not hand the old ones to the manager again.
  emitters_.fill(-1);
}

void GadgetPipe::relink(const CopiedBoard& board) {
  Gadget::relink(board);
  for (GadgetPipe*& joined : neighbour_) {
    joined = board.gadgetOfKind(joined);
  }
  for (GadgetPipe*& linked : linkedPipes_) {
    linked = board.gadgetOfKind(linked);
  }
}

Gadget::KeywordResult GadgetPipe::readOwnKeyword(std::string_view keyword, TokenReader& reader,
                                                 const GadgetServices&) {
  for (int32_t opening = 0; opening < 4; ++opening) {
    if (keyword != OpeningKeywords[opening]) {
      continue;
    }
    float values[6];
    if (!reader.readFloats(values)) {
      return KeywordResult::Failed;
    }
    hasOpening_[opening] = true;
    openingPositions_[opening] = {values[0], values[1], values[2]};
    openingDirections_[opening] = {values[3], values[4], values[5]};
    return KeywordResult::Read;
  }
  if (keyword == "SOURCE") {
    const std::optional<std::string_view> value = reader.readWordView();
    if (!value) {
      return KeywordResult::Failed;
    }
    if (*value == "true") {
      source_ = true;
    }
  } else if (keyword == "LAYERCONNECT") {
    const std::optional<int32_t> count = reader.readInt();
    if (!count) {
      return KeywordResult::Failed;
    }
    if (*count < 0 || *count > MaxLayerLinks) {
      logError("Error: LAYERCONNECT count %d out of range\n", *count);
      return KeywordResult::Failed;
    }
    // A repeated LAYERCONNECT replaces the earlier list. The count was checked to lie in 0 to 64,
    // and 0 leaves the list empty.
    layerLinks_.clear();
    for (int32_t index = 0; index < *count; ++index) {
      const std::optional<int32_t> layer = reader.readInt();
      if (!layer) {
        return KeywordResult::Failed;
      }
      layerLinks_.push_back(*layer);
    }
  } else if (keyword == "COLOR") {
    const std::optional<int32_t> colour = reader.readInt();
    if (!colour) {
      return KeywordResult::Failed;
    }
    colour_ = static_cast<uint8_t>(*colour);
  } else if (keyword == "EMIT") {
    const std::optional<std::string_view> kind = reader.readWordView();
    if (!kind) {
      return KeywordResult::Failed;
    }
    if (*kind == "steam") {
      emitKind_ = static_cast<int32_t>(ParticleKind::Steam);
    } else if (*kind == "fire") {
      emitKind_ = static_cast<int32_t>(ParticleKind::Fire);
    } else {
      logError("Unrecognized emitter type '%s' in gadgetPipe.\n", std::string(*kind).c_str());
      return KeywordResult::Failed;
    }
  } else if (keyword == "IGNORELEAKS") {
    ignoreLeaks_ = true;
  } else if (keyword == "STARTSOUND") {
    const std::optional<int32_t> sound = reader.readInt();
    if (!sound) {
      return KeywordResult::Failed;
    }
    startSound_ = *sound;
  } else {
    return KeywordResult::Unknown;
  }
  return KeywordResult::Read;
}

void GadgetPipe::logUnknownKeyword(const std::string& keyword) const {
  logError("Unrecognized pipe property, %s", keyword.c_str());
}

void GadgetPipe::resetSteam() {
  // The old state must be saved before it is cleared: if steam was there before and comes again,
  // both flags end up true, so an arrival can be told from steam that stayed.
  wasPressurized_ = pressurized_;
  pressurized_ = false;
  neighbour_.fill(nullptr);
  // Colours are mixed by OR, so a leftover would stay: an old 1 with an arriving 2 would show 3
  // instead of 2. A source keeps its colour because COLOR is set only while reading.
  if (!source_) {
    colour_ = 0;
  }
}

int32_t GadgetPipe::openOpenings() const {
  if (ignoreLeaks_) {
    return 0;
  }
  int32_t open = 0;
  for (int32_t opening = 0; opening < 4; ++opening) {
    if (hasOpening_[opening] && neighbour_[opening] == nullptr) {
      ++open;
    }
  }
  return open;
}

// A walk with its own list of pipes to visit instead of recursion, so a long network cannot
// run out of stack. Each gadget is marked when it is first reached and so joins the list once:
// a gauge reached through a layer link adds its own open openings within the same pass rather
// than starting a pass of its own, which could lead back into gadgets counted already.
int32_t GadgetPipe::countLeaks(VisitPass& visits) {
  if (visits.isVisited(*this)) {
    return 0;
  }
  visits.mark(*this);
  std::vector<GadgetPipe*> pending{this};
  int32_t leaks = 0;
  auto reach = [&](GadgetPipe* pipe) {
    if (pipe != nullptr && !visits.isVisited(*pipe)) {
      visits.mark(*pipe);
      pending.push_back(pipe);
    }
  };
  while (!pending.empty()) {
    GadgetPipe* pipe = pending.back();
    pending.pop_back();
    // Two pipes with right and left openings, joined side by side, each add 1 for the free outer
    // end, giving 2 leaks. Taking the last pipe first affects the order of the walk, not the sum.
    leaks += pipe->openOpenings();
    for (GadgetPipe* joined : pipe->neighbour_) {
      // Gauges met through an opening are counted by their own refresh.
      if (joined != nullptr && joined->getType() == GadgetType::Pipe) {
        reach(joined);
      }
    }
    for (GadgetPipe* linked : pipe->linkedPipes_) {
      reach(linked);
    }
  }
  return leaks;
}

void GadgetPipe::vent(int32_t& emitterIndex, Vector3 position, Vector3 direction,
                      int32_t kind) const {
  ParticleManager* particles = particles_;
  if (particles == nullptr) {
    return;
  }
  // A running emitter is kept, so repeated calls add no second one for the same opening. Position
  // and direction are used only at the start; placeVent moves the emitter afterwards.
  if (emitterIndex == -1) {
    emitterIndex = particles->addEmitter(VentParticles, VentLifetimeMs, position, direction,
                                         VentStartDelayMs, static_cast<ParticleKind>(kind));
  }
  // Tested again because the index is still -1 when the pool is full. Setting the colour on every
  // call lets a running vent follow a change of steam colour.
  if (emitterIndex != -1) {
    particles->setEmitterColour(emitterIndex, steamColourValue(colour_));
  }
}

std::vector<SymbolPlate> GadgetPipe::symbolPlates() const {
  if (!source_) {
    return {};
  }
  return {{colour_, false, sourceMarkPoint_}};
}

void GadgetPipe::stopVent(int32_t& emitterIndex) const {
  if (emitterIndex == -1) {
    return;
  }
  if (particles_ != nullptr) {
    particles_->stopEmitter(emitterIndex);
  }
  // The index is dropped even without a manager, so the next vent starts a new emitter instead of
  // recolouring the stopped one.
  emitterIndex = -1;
}

void GadgetPipe::updateEmitters() {
  for (int32_t opening = 0; opening < 4; ++opening) {
    int32_t& emitterIndex = emitters_[opening];
    if (!pressurized_ || !hasOpening_[opening] || neighbour_[opening] != nullptr) {
      stopVent(emitterIndex);
    } else {
      vent(emitterIndex, openingPositions_[opening], openingDirections_[opening], emitKind_);
    }
  }
}

void GadgetPipe::placeVent(int32_t emitterIndex, Vector3 position, Vector3 direction,
                           const TileMatrix& tileMatrix) const {
  ParticleManager* particles = particles_;
  if (emitterIndex == -1 || particles == nullptr) {
    return;
  }
  // The gadget's own rotation does not turn its openings; only its position moves them.
  const Matrix4& matrix = tileMatrix.matrix();
  // An opening at (0.5, 0, 0) in a gadget at (0, 0, 0.2) goes through the matrix as (0.5, 0, 0.2).
  // The direction gets no such offset, as it has no place.
  particles->placeEmitter(emitterIndex, transformPoint(matrix, position + transform().position()),
                          transformDirection(matrix, direction));
}

void GadgetPipe::update(int32_t, const TileMatrix& tileMatrix) {
  for (int32_t opening = 0; opening < 4; ++opening) {
    placeVent(emitters_[opening], openingPositions_[opening], openingDirections_[opening],
              tileMatrix);
  }
}
