#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "math/Vector3.h"
#include "mechanisms/Gadget.h"

struct SteamSymbols;

// One stamped plate a pipe or gauge shows with the colour shapes on: the steam colour whose mark
// it bears, whether it is the small plate (a gauge's dial) or the large one, and where its face
// stands in the gadget's space.
struct SymbolPlate {
  uint8_t colour = 0;
  bool small = false;
  Vector3 point;
};

// The openings of a pipe, by index: right, up, left, down. The opposite of opening o is
// (o + 2) mod 4.
enum PipeOpening : int32_t { OpeningRight = 0, OpeningUp = 1, OpeningLeft = 2, OpeningDown = 3 };

// The emitter colour (0x00RRGGBB) of a steam colour: red 1, yellow 2 and blue 4 mix by OR into
// orange 3, purple 5, green 6 and dark grey 7; 8 stands apart; anything else is white.
uint32_t steamColourValue(uint8_t colour);

// A steam pipe: steam passes between joined pipes on the same layer of neighbouring tiles,
// and through layer links to the pipes of other layers on the same tile. A source pipe starts
// the steam; an opening that carries steam and is not joined vents it through an emitter.
class GadgetPipe : public Gadget {
 public:
  // The most layer links one pipe may list.
  static constexpr int32_t MaxLayerLinks = 64;
  // The emitters a venting opening starts: particles, lifetime and start delay.
  static constexpr int32_t VentParticles = 20;
  static constexpr int32_t VentLifetimeMs = 300;
  static constexpr int32_t VentStartDelayMs = 150;

  GadgetPipe() : GadgetPipe(GadgetType::Pipe) {}
  // Frees the emitters the pipe still holds.
  ~GadgetPipe() override;
  // A copy vents through the emitters of the pipe it was copied from: copy only a pipe that
  // vents nothing (a puzzle as read), after releasing the emitters of the one overwritten.
  GadgetPipe(const GadgetPipe&) = default;
  GadgetPipe& operator=(const GadgetPipe&) = default;

  // Reads the block as every gadget does and vents from then on through the services' particle
  // manager; the services' steam symbols are the plates it shows its colour's mark on.
  bool load(TokenReader& reader, const GadgetServices& services) override;

  // Draws the mesh as every gadget does; with the view's colour shapes on, a source also shows
  // its colour's mark on a plate before its valve wheel, and a gauge the mark of its match
  // colour on its dial and, while steam reaches it, the mark of that steam's colour on a tag
  // at its upper left. Without the symbols, or for a colour without a mark, no plate is drawn.
  void draw(bool mainPass, const Matrix4& matrix, bool highlight, const GadgetView& view);

  // The plates the pipe shows with the colour shapes on, as the steam stands after the last
  // recompute: a source its colour's at its mark point, a plain pipe none.
  virtual std::vector<SymbolPlate> symbolPlates() const;

  // Where a source's mark stands in the gadget's space while nothing covers its valve: a badge
  // just before the valve wheel on its capped end, which the content sets 0.13 before the
  // pipe's middle.
  static constexpr Vector3 ValveMarkPoint{0.0f, 0.0f, -0.145f};
  // Where a source shows its mark, in the gadget's space: over its valve unless the puzzle found
  // something standing in front of the valve and moved the mark onto that thing's front.
  Vector3 sourceMarkPoint() const { return sourceMarkPoint_; }
  // Sets where a source shows its mark, in the gadget's space.
  void setSourceMarkPoint(Vector3 point) { sourceMarkPoint_ = point; }

  // Moves the pipe's emitters with its tile: each opening's position (plus the gadget's own
  // position) and direction are carried by the tile matrix.
  void update(int32_t elapsedMs, const TileMatrix& tileMatrix) override;

  // After a move: a pipe without steam stops all its emitters; a pipe with steam vents at
  // every opening that is not joined, in its steam's colour, and stops venting where it is.
  // With every emitter of the particle pool in use the opening waits for the next call.
  virtual void updateEmitters();

  // Frees every emitter the pipe vents through at once, their particles with them, and
  // forgets them.
  virtual void releaseEmitters();

  // Re-points the joined pipes and the layer links into the copied board.
  void relink(const CopiedBoard& board) override;

  // Marks this pipe in the current pass and adds up the open openings (those without a joined
  // pipe, unless IGNORELEAKS) of every gadget not yet marked that is reached from it: plain
  // pipes through joined openings, pipes and gauges through layer links. A pipe marked
  // already in the pass was counted and gives 0.
  virtual int32_t countLeaks(VisitPass& visits);

  // True when the pipe counts as pressurized for the goals and the gadgets it feeds: for a plain
  // pipe, steam reached it in the last recompute (a gauge also asks for its colour).
  virtual bool isPressurized() const { return pressurized_; }

  // Keeps the steam state as it was for the start sounds and clears it for a new recompute:
  // no steam, no joins, and no colour unless the pipe is a source.
  void resetSteam();

  // SOURCE true: steam starts here.
  bool isSource() const { return source_; }
  // LAYERCONNECT: the layers of the same tile this pipe is linked to.
  const std::vector<int32_t>& layerLinks() const { return layerLinks_; }
  // The pipe or gauge each layer link resolved to after loading, null when none was found.
  const std::vector<GadgetPipe*>& linkedPipes() const { return linkedPipes_; }
  // Sets the resolved layer links (borrowed), one per LAYERCONNECT entry.
  void setLinkedPipes(std::vector<GadgetPipe*> pipes) { linkedPipes_ = std::move(pipes); }

  // True when the block gave the opening (OPENING_R, _U, _L or _D by index).
  bool hasOpening(int32_t opening) const { return hasOpening_[opening & 3]; }
  // The pipe joined at the opening by the last recompute, or null.
  GadgetPipe* neighbour(int32_t opening) const { return neighbour_[opening & 3]; }
  // Joins the pipe at the opening (borrowed); null unjoins it.
  void setNeighbour(int32_t opening, GadgetPipe* pipe) { neighbour_[opening & 3] = pipe; }
  // Steam of any colour reached the pipe in the last recompute.
  bool pressurized() const { return pressurized_; }
  // Steam of any colour had reached the pipe in the recompute before the last.
  bool wasPressurized() const { return wasPressurized_; }
  // Steam has reached the pipe in this recompute.
  void setPressurized() { pressurized_ = true; }
  // The steam colour: COLOR for a source, the mixed colour of the steam that reached it
  // otherwise.
  uint8_t colour() const { return colour_; }
  // Adds the colours of arriving steam: streams mix by OR.
  void mixColour(uint8_t colour) { colour_ = static_cast<uint8_t>(colour_ | colour); }
  // IGNORELEAKS: the pipe's open openings count as no leak.
  bool ignoresLeaks() const { return ignoreLeaks_; }
  // STARTSOUND: the puzzle sound demanded when steam arrives, -1 none.
  int32_t startSound() const { return startSound_; }
  // EMIT: 0 steam, 1 fire.
  int32_t emitKind() const { return emitKind_; }
  // The particle emitter venting at the opening, -1 none.
  int32_t emitter(int32_t opening) const { return emitters_[opening & 3]; }
  // Where and which way the opening vents, relative to the gadget's position.
  Vector3 openingPosition(int32_t opening) const { return openingPositions_[opening & 3]; }
  // Which way the opening vents.
  Vector3 openingDirection(int32_t opening) const { return openingDirections_[opening & 3]; }

 protected:
  // Made by a kind built on the pipe (the gauge), which states what it is.
  explicit GadgetPipe(GadgetType type) : Gadget(type) {}

  // Draws the large or small plate of the colour's mark at the point of the gadget's space,
  // facing the viewer; nothing for a colour without a mark or without the symbols.
  void drawSymbolPlate(uint8_t colour, bool small, Vector3 point, const Matrix4& matrix,
                       const GadgetView& view) const;

  KeywordResult readOwnKeyword(std::string_view keyword, TokenReader& reader,
                               const GadgetServices& services) override;
  void logUnknownKeyword(const std::string& keyword) const override;

  // The particle manager the pipe vents through (borrowed), the one it was read with; null
  // vents nothing.
  ParticleManager* particleManager() const { return particles_; }

  // The open openings of this gadget alone: 1 for each opening without a joined pipe, none
  // with IGNORELEAKS.
  int32_t openOpenings() const;
  // Starts or keeps an emitter venting this pipe's steam colour at a point; the emitter index
  // is updated in place and stays -1 when the pool is full.
  void vent(int32_t& emitterIndex, Vector3 position, Vector3 direction, int32_t kind) const;
  // Stops an emitter, if there is one, and forgets it.
  void stopVent(int32_t& emitterIndex) const;
  // Moves an emitter, if there is one, to follow the tile.
  void placeVent(int32_t emitterIndex, Vector3 position, Vector3 direction,
                 const TileMatrix& tileMatrix) const;

 private:
  bool pressurized_ = false;
  bool wasPressurized_ = false;
  bool source_ = false;
  std::array<bool, 4> hasOpening_{};
  std::array<GadgetPipe*, 4> neighbour_{};
  uint8_t colour_ = 0;
  bool ignoreLeaks_ = false;
  std::vector<int32_t> layerLinks_;
  std::vector<GadgetPipe*> linkedPipes_;
  int32_t startSound_ = -1;
  std::array<Vector3, 4> openingPositions_{};
  std::array<Vector3, 4> openingDirections_{};
  std::array<int32_t, 4> emitters_{-1, -1, -1, -1};
  int32_t emitKind_ = 0;
  ParticleManager* particles_ = nullptr;
  const SteamSymbols* symbols_ = nullptr;
  Vector3 sourceMarkPoint_ = ValveMarkPoint;
};
