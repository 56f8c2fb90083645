/*
 * Builds a tile from its text, connects its gadgets to meshes, materials, pipes and gauges, and
 * moves it. load comes first because it makes the gadget slots; resolveReferences,
 * resolveLayerLinks and wireGadgets then turn the names and numbers read there into pointers, and
 * wireGadgets needs the other tiles loaded too, since its links cross tiles. After that, update
 * advances the pending turn and the slide, builds the tile's matrix from the result and passes it
 * to the gadgets. A failed load can leave null slots, so the loops over the gadgets test each
 * pointer.
 */
#include "mechanisms/Tile.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "assets/Material.h"
#include "assets/Mesh.h"
#include "core/Log.h"
#include "core/SectionCount.h"
#include "mechanisms/GadgetBalloon.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetGauge.h"
#include "mechanisms/GadgetGear.h"
#include "mechanisms/GadgetGeometry.h"
#include "mechanisms/GadgetHammer.h"
#include "mechanisms/GadgetPipe.h"
#include "mechanisms/GadgetScroller.h"

namespace {

// A MESHID or MATERIAL reference: all digits is an index into the puzzle's list when it lies
// within it; an empty name is the first entry; otherwise the first entry of that name.
template <typename Item>
Item* findByReference(std::span<Item> items, const std::string& reference) {
  if (reference.empty()) {
    return items.empty() ? nullptr : &items.front();
  }
  if (std::all_of(reference.begin(), reference.end(),
                  [](char c) { return c >= '0' && c <= '9'; })) {
    std::size_t index = 0;
    const auto [end, error] =
        std::from_chars(reference.data(), reference.data() + reference.size(), index);
    // With digits only, the conversion can fail only by overflow. An overflowing or too large
    // number falls through to the name search: among 5 items "2" gives the third, while "7" finds
    // an item only if one is named "7".
    if (error == std::errc() && index < items.size()) {
      return &items[index];
    }
  }
  for (Item& item : items) {
    if (item.isNamed(reference)) {
      return &item;
    }
  }
  return nullptr;
}

// Resolves one kind of name (MESHID or MATERIAL) of every gadget that has nothing of that kind
// yet; false when some name was not found, each logged with the kind's word.
template <typename Item>
bool resolveNames(std::span<const std::unique_ptr<Gadget>> gadgets, std::span<Item> items,
                  const char* kind, const std::optional<std::string>& (Gadget::*nameOf)() const,
                  Item* (Gadget::*resolvedOf)() const, void (Gadget::*resolve)(Item*)) {
  bool allFound = true;
  for (const std::unique_ptr<Gadget>& gadget : gadgets) {
    // A gadget that already has its item is passed over, so a repeated call looks up only what is
    // still unresolved.
    if (!gadget || ((*gadget).*resolvedOf)() != nullptr) {
      continue;
    }
    const std::optional<std::string>& name = ((*gadget).*nameOf)();
    // No name, or the name "-1", means the gadget wants no item; neither is logged or counted as a
    // failure.
    if (!name || *name == "-1") {
      continue;
    }
    Item* item = findByReference(items, *name);
    if (item == nullptr) {
      logError("The %s '%s' could not be found for this tile.\n", kind, name->c_str());
      // The loop goes on after a miss, so one call logs every name that cannot be found.
      allFound = false;
    }
    ((*gadget).*resolve)(item);
  }
  return allFound;
}

}  // namespace

bool Tile::load(TokenReader& reader, const GadgetServices& services) {
  // POSITION and LAYERCOUNT are each a keyword and its integer read together, as a counted
  // section's head is.
  const std::optional<int32_t> position = readSectionCount(reader, "POSITION");
  if (!position) {
    logError("Expected POSITION while loading Tile\n");
    return false;
  }
  position_ = *position;
  const std::optional<int32_t> layerCount = readSectionCount(reader, "LAYERCOUNT");
  if (!layerCount) {
    logError("Expected LAYERCOUNT while loading Tile\n");
    return false;
  }
  // The range is checked before the count is used as a size: a negative value cast to std::size_t
  // would ask for an enormous reserve.
  if (*layerCount < 0 || *layerCount > MaxLayers) {
    logError("Error: LAYERCOUNT %d out of range while loading Tile\n", *layerCount);
    return false;
  }
  // Every slot starts empty, set one by one: a resize would clear them with a string
  // instruction whose start costs more than the few slots a tile has.
  gadgets_.clear();
  gadgets_.reserve(static_cast<std::size_t>(*layerCount));
  for (int32_t slot = 0; slot < *layerCount; ++slot) {
    gadgets_.emplace_back();
  }

  // NAME is optional, so one word is read ahead to tell it from the first GADGET. Whichever word
  // follows is handed to readGadgets, which expects its first keyword to be read already.
  std::optional<std::string_view> word = reader.readWordView();
  if (word && *word == "NAME") {
    const std::optional<std::string_view> name = reader.readWordView();
    if (name) {
      setName(*name);
    }
    word = reader.readWordView();
  }
  return readGadgets(reader, word, services);
}

// Fills the slots in text order, with word holding the keyword read ahead for the current slot. On
// failure the slots already filled keep their gadgets and the rest stay null.
bool Tile::readGadgets(TokenReader& reader, std::optional<std::string_view>& word,
                       const GadgetServices& services) {
  for (std::size_t slot = 0; slot < gadgets_.size(); ++slot) {
    if (!word || *word != "GADGET") {
      logError("Expected GADGET while loading Tile\n");
      return false;
    }
    const std::optional<std::string_view> type = reader.readWordView();
    const std::optional<std::string_view> brace = type ? reader.readWordView() : std::nullopt;
    // A brace is read only after a type, so this one test also covers a missing type, and type has
    // a value from here on.
    if (!brace || *brace != "{") {
      return false;
    }
    gadgets_[slot] = createGadget(*type);
    if (!gadgets_[slot]) {
      logError("Unrecognized gadget type: %s\n", std::string(*type).c_str());
      return false;
    }
    // A block with errors keeps what it read; the tile goes on from where its reader stopped.
    gadgets_[slot]->load(reader, services);
    // The next keyword is read only when another slot is waiting for it; the word after the last
    // gadget stays in the reader for the caller.
    if (slot + 1 < gadgets_.size()) {
      word = reader.readWordView();
    }
  }
  return true;
}

// The type words are matched exactly, including case; null for an unknown word makes readGadgets
// stop the load.
std::unique_ptr<Gadget> Tile::createGadget(std::string_view type) {
  if (type == "geometry") return std::make_unique<GadgetGeometry>();
  if (type == "chime") return std::make_unique<GadgetChime>();
  if (type == "gear") return std::make_unique<GadgetGear>();
  if (type == "hammer") return std::make_unique<GadgetHammer>(this);
  if (type == "pipe") return std::make_unique<GadgetPipe>();
  if (type == "gauge") return std::make_unique<GadgetGauge>();
  if (type == "balloon") return std::make_unique<GadgetBalloon>();
  if (type == "scroller") return std::make_unique<GadgetScroller>();
  return nullptr;
}

// Both lookups run before their results are combined. Joining the calls directly with && would
// skip the materials, and their log lines, as soon as a mesh was missing.
bool Tile::resolveReferences(std::span<Mesh> meshes, std::span<Material> materials) {
  const bool meshesFound =
      resolveNames(gadgets_, meshes, "mesh", &Gadget::meshName, &Gadget::mesh, &Gadget::setMesh);
  const bool materialsFound = resolveNames(gadgets_, materials, "material", &Gadget::materialName,
                                           &Gadget::material, &Gadget::setMaterial);
  return meshesFound && materialsFound;
}

// Null stands both for an index outside the slots and for an empty slot, so callers need a single
// test and may pass numbers straight from a puzzle's links.
Gadget* Tile::gadget(int32_t index) const {
  if (index < 0 || index >= layerCount()) {
    return nullptr;
  }
  return gadgets_[static_cast<std::size_t>(index)].get();
}

// Gives the slot index, not the layer, of the first gear with an engine speed. Any value but zero
// counts, so an engine with a negative speed is found too.
std::optional<int32_t> Tile::findEngineGear() const {
  for (int32_t index = 0; index < layerCount(); ++index) {
    const Gadget* candidate = gadget(index);
    if (candidate && candidate->getType() == GadgetType::Gear &&
        static_cast<const GadgetGear*>(candidate)->engineSpeed() != 0.0f) {
      return index;
    }
  }
  return std::nullopt;
}

std::optional<int32_t> Tile::findSourcePipe() const {
  for (int32_t index = 0; index < layerCount(); ++index) {
    const Gadget* candidate = gadget(index);
    if (candidate && candidate->getType() == GadgetType::Pipe &&
        static_cast<const GadgetPipe*>(candidate)->isSource()) {
      return index;
    }
  }
  return std::nullopt;
}

// Compares the layer each gadget reports, not its slot number. Gauges take part as pipes, and when
// two share a layer the one in the lower slot wins.
GadgetPipe* Tile::findPipeByLayer(int32_t layer) const {
  for (const std::unique_ptr<Gadget>& candidate : gadgets_) {
    if (candidate &&
        (candidate->getType() == GadgetType::Pipe || candidate->getType() == GadgetType::Gauge) &&
        candidate->layer() == layer) {
      return static_cast<GadgetPipe*>(candidate.get());
    }
  }
  return nullptr;
}

// Turns the layer numbers of each pipe and gauge into pointers within this tile. It needs the
// gadgets loaded; tileIndex serves only the log line.
void Tile::resolveLayerLinks(int32_t tileIndex) {
  for (const std::unique_ptr<Gadget>& candidate : gadgets_) {
    if (!candidate ||
        (candidate->getType() != GadgetType::Pipe && candidate->getType() != GadgetType::Gauge)) {
      continue;
    }
    auto* pipe = static_cast<GadgetPipe*>(candidate.get());
    std::vector<GadgetPipe*> linked;
    for (int32_t layer : pipe->layerLinks()) {
      GadgetPipe* found = findPipeByLayer(layer);
      if (found == nullptr) {
        logError("WARNING in LayerConnect: Failed to find pipe at tile %d, layer %d", tileIndex,
                 layer);
      }
      // A layer without a pipe is stored as null, so the pointers keep the positions of the layer
      // numbers. Code that walks the links has to skip nulls, as propagateSteam does.
      linked.push_back(found);
    }
    pipe->setLinkedPipes(std::move(linked));
  }
}

namespace {

// The gauge a STEAMPOWER link names, or null with a log line when it names none.
GadgetGauge* findSteamGauge(std::span<const std::unique_ptr<Tile>> tiles, int32_t tileIndex,
                            int32_t gadgetIndex) {
  // The tile index is checked before it is used, from left to right; gadget() itself deals with a
  // gadget index out of range.
  if (tileIndex < 0 || static_cast<std::size_t>(tileIndex) >= tiles.size() ||
      tiles[static_cast<std::size_t>(tileIndex)]->gadget(gadgetIndex) == nullptr) {
    logError("STEAMPOWER link to tile %d, gadget %d names no gadget\n", tileIndex, gadgetIndex);
    return nullptr;
  }
  Gadget* target = tiles[static_cast<std::size_t>(tileIndex)]->gadget(gadgetIndex);
  // The type must be checked before the static_cast below, which does no check of its own.
  if (target->getType() != GadgetType::Gauge) {
    logError("STEAMPOWER source does not point to a gauge\n");
    return nullptr;
  }
  return static_cast<GadgetGauge*>(target);
}

}  // namespace

void Tile::wireGadgets(std::span<const std::unique_ptr<Tile>> tiles) {
  for (const std::unique_ptr<Gadget>& candidate : gadgets_) {
    if (!candidate) {
      continue;
    }
    switch (candidate->getType()) {
      case GadgetType::Hammer:
        static_cast<GadgetHammer*>(candidate.get())->initChime(tiles);
        break;
      case GadgetType::Gear: {
        auto* gear = static_cast<GadgetGear*>(candidate.get());
        // A tile number of -1 means that the gear has no steam link, so its gauge is left alone
        // and nothing is logged. A link that cannot be followed is logged and sets the gauge to
        // null.
        if (gear->steamPowerTile() != -1) {
          gear->setSteamGauge(
              findSteamGauge(tiles, gear->steamPowerTile(), gear->steamPowerGadget()));
        }
        break;
      }
      case GadgetType::Balloon: {
        auto* balloon = static_cast<GadgetBalloon*>(candidate.get());
        if (balloon->steamPowerTile() != -1) {
          balloon->setGauge(
              findSteamGauge(tiles, balloon->steamPowerTile(), balloon->steamPowerGadget()));
        }
        break;
      }
      default:
        break;
    }
  }
}

// Sets the pose at once without touching slide_; a slide still under way goes on writing the pose
// from its own stored ends.
void Tile::place(const Quaternion& orientation, Vector3 location) {
  orientation_ = orientation;
  location_ = location;
}

void Tile::slideTo(const Quaternion& orientation, Vector3 location) {
  // The slide starts from the present pose, so one begun in the middle of another continues from
  // there without a jump.
  slide_.startLocation[0] = location_;
  slide_.endLocation[0] = location;
  slide_.startOrientation[0] = orientation_;
  slide_.endOrientation[0] = orientation;
  slide_.durationMs[0] = SlideMs;
  // Clears the second leg, which may still hold the way back of an earlier bump and would
  // otherwise run after this slide.
  slide_.durationMs[1] = 0;
  slide_.elapsedMs = 0;
}

// Makes two legs of equal length, out to the halfway pose and back to the pose held at the call.
// From x = 0 toward x = 2 the tile reaches x = 1 and returns to 0.
void Tile::bumpToward(const Quaternion& orientation, Vector3 location) {
  const Vector3 midpoint = (location_ + location) * 0.5f;
  const Quaternion halfway{
      (orientation_.w + orientation.w) * 0.5f, (orientation_.x + orientation.x) * 0.5f,
      (orientation_.y + orientation.y) * 0.5f, (orientation_.z + orientation.z) * 0.5f};
  slide_.startLocation[0] = location_;
  slide_.endLocation[0] = midpoint;
  slide_.startOrientation[0] = orientation_;
  slide_.endOrientation[0] = halfway;
  slide_.durationMs[0] = BumpHalfMs;
  slide_.startLocation[1] = midpoint;
  slide_.endLocation[1] = location_;
  slide_.startOrientation[1] = halfway;
  slide_.endOrientation[1] = orientation_;
  slide_.durationMs[1] = BumpHalfMs;
  slide_.elapsedMs = 0;
}

void Tile::advanceSlide(int32_t elapsedMs) {
  // A first leg of zero duration means that no slide is running; this also keeps the division
  // below from dividing by zero.
  if (slide_.durationMs[0] == 0) {
    return;
  }
  // A negative time counts as 0, since the cast to unsigned would turn it into a huge one and end
  // the leg at once.
  slide_.elapsedMs += static_cast<uint32_t>(std::max(0, elapsedMs));
  if (slide_.elapsedMs < slide_.durationMs[0]) {
    const float t = static_cast<float>(slide_.elapsedMs) / static_cast<float>(slide_.durationMs[0]);
    location_ = slide_.startLocation[0] + (slide_.endLocation[0] - slide_.startLocation[0]) * t;
    orientation_ = interpolate(slide_.startOrientation[0], slide_.endOrientation[0], t);
    return;
  }
  // The stored end is copied rather than interpolated, so the leg ends exactly on its target.
  location_ = slide_.endLocation[0];
  orientation_ = slide_.endOrientation[0];
  // A bump goes on with its way back; a plain slide stops here.
  slide_.durationMs[0] = slide_.durationMs[1];
  slide_.startLocation[0] = slide_.startLocation[1];
  slide_.endLocation[0] = slide_.endLocation[1];
  slide_.startOrientation[0] = slide_.startOrientation[1];
  slide_.endOrientation[0] = slide_.endOrientation[1];
  slide_.durationMs[1] = 0;
  // Time left over from a finished leg is dropped, and a call finishes at most one leg. With a leg
  // of 100 ms at 90 ms, a call with 30 ms ends it and starts the next leg at 0, not at 20.
  slide_.elapsedMs = 0;
}

void Tile::update(const Matrix4& parent, int32_t elapsedMs) {
  if (power.turnTimeLeftMs > 0) {
    // Taking the share of the time left keeps the turn even: 0.3 radians over 150 ms in steps of
    // 50 ms takes 1/3 of 0.3, 1/2 of 0.2, then all of 0.1. The cap at 1 stops a long step from
    // turning past the target.
    const float fraction =
        std::min(1.0f, static_cast<float>(elapsedMs) / static_cast<float>(power.turnTimeLeftMs));
    const float step = power.pendingTurn * fraction;
    power.angle += step;
    power.pendingTurn -= step;
    power.turnTimeLeftMs -= elapsedMs;
  }
  // The slide moves before the matrix is built, so the gadgets are updated with the pose of this
  // step and not the one before.
  advanceSlide(elapsedMs);
  const TileMatrix tileMatrix(parent, location_, orientation_);
  for (const std::unique_ptr<Gadget>& gadget : gadgets_) {
    if (gadget) {
      gadget->update(elapsedMs, tileMatrix);
    }
  }
}

// Gives the gadget's own placement with the tile's spin, without the tile's pose. All gears and
// hammers of a tile share the one angle and turn together, while other kinds stay still.
Matrix4 Tile::gadgetMatrix(const Gadget& gadget) const {
  const Matrix4 placed = gadget.transform().matrix();
  const bool turns = gadget.getType() == GadgetType::Gear || gadget.getType() == GadgetType::Hammer;
  if (power.angle == 0.0f || !turns) {
    return placed;
  }
  // The order of the factors matters, because a matrix product changes when they are swapped.
  return product(placed, rotationY(power.angle));
}
