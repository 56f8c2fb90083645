#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/TokenReader.h"

class CopiedBoard;
class GadgetChime;
class GadgetPipe;
class Tile;

// The kind codes of the puzzle's goals.
enum class ConditionType {
  Powered = 1,
  PlayTune = 2,
  NoTouch = 3,
  Pressurized = 4,
  LeakCount = 5,
  Speed = 6,
  Location = 7,
  TileName = 8,
  Or = 9,
};

// One goal of a puzzle, read from its FINISHCONDITIONS section; the puzzle is solved when all
// of its goals hold.
class FinishCondition {
 public:
  FinishCondition() = default;
  virtual ~FinishCondition() = default;

  // The kind of goal, which tells which class it is.
  virtual ConditionType getType() const = 0;

  // Reads the goal's block after its kind word; false on a malformed block.
  virtual bool load(TokenReader& reader);

  // Resolves the goal's tile and gadget references once the tiles are wired.
  virtual void setGadgets(std::span<const std::unique_ptr<Tile>>) {}

 protected:
  // Only whole kinds are copied (see copyFinishCondition), never a FinishCondition on its own.
  FinishCondition(const FinishCondition&) = default;
  FinishCondition& operator=(const FinishCondition&) = default;

  enum class KeywordResult { Read, Failed, Unknown };

  // Reads the values of one keyword of the kind's block; Unknown when it is not one.
  virtual KeywordResult readKeyword(std::string_view keyword, TokenReader& reader) = 0;

  // Logs the kind's message for a keyword it does not know.
  virtual void logUnknownKeyword(const std::string& keyword) const = 0;
};

// Reads one goal ("FINISHCONDITION" and its kind word, then its block) and returns it, or null
// after logging "Error while loading finish conditions\n", "Unrecognized FinishCondition type:
// %s\n" or "Error while loading FinishConditions\n". The nesting counts the "or" goals around it.
std::unique_ptr<FinishCondition> readFinishCondition(TokenReader& reader, int32_t nesting = 0);

// Makes the goal in the slot a copy of the original, for a copy of the original's board: a
// slot holding a goal of the same kind is overwritten in place, and the chime or pipe the goal
// watches is re-pointed into the copied board.
void copyFinishCondition(std::unique_ptr<FinishCondition>& slot, const FinishCondition& original,
                         const CopiedBoard& board);

// "powered": the engine on the tile runs.
class ConditionPowered : public FinishCondition {
 public:
  ConditionType getType() const override { return ConditionType::Powered; }
  int32_t tile = -1;

 protected:
  KeywordResult readKeyword(std::string_view keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;
};

// "tune": the chime has rung the tune's intervals after a silence.
class ConditionPlayTune : public FinishCondition {
 public:
  // The most intervals a tune may list.
  static constexpr int32_t MaxIntervals = 64;

  ConditionType getType() const override { return ConditionType::PlayTune; }
  // Finds the first chime on the CHIMETILE tile and layer; an index outside the tiles logs
  // "Warning: chimeTile out of bounds in ConditionPlayTune::setGadgets\n", a missing chime
  // "Warning: chime not found in ConditionPlayTune::setGadgets\n".
  void setGadgets(std::span<const std::unique_ptr<Tile>> tiles) override;

  // Milliseconds.
  int32_t windowSize = -1;
  int32_t timeError = 50;
  std::vector<int32_t> intervals;
  int32_t chimeTile = -1;
  int32_t chimeLayer = 0;
  GadgetChime* chime = nullptr;
  bool enabled = true;

 protected:
  KeywordResult readKeyword(std::string_view keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;
};

// "noTouch": the board has not been clicked for a while.
class ConditionNoTouch : public FinishCondition {
 public:
  ConditionType getType() const override { return ConditionType::NoTouch; }
  // Milliseconds.
  int32_t time = -1;

 protected:
  KeywordResult readKeyword(std::string_view keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;
};

// "pressurized": the pipe or gauge holds steam.
class ConditionPressurized : public FinishCondition {
 public:
  ConditionType getType() const override { return ConditionType::Pressurized; }
  // Finds the first pipe or gauge on the PIPETILE tile and layer; "Warning: pipeTile out of
  // bounds in ConditionPressurized::setGadgets\n" or "Warning: pipe not found in
  // ConditionPressurized::setGadgets\n" when it cannot.
  void setGadgets(std::span<const std::unique_ptr<Tile>> tiles) override;

  int32_t pipeTile = -1;
  int32_t pipeLayer = -1;
  GadgetPipe* pipe = nullptr;

 protected:
  KeywordResult readKeyword(std::string_view keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;
};

// "leakCount": the steam leaks at exactly this many openings.
class ConditionLeakCount : public FinishCondition {
 public:
  ConditionType getType() const override { return ConditionType::LeakCount; }
  int32_t leakCount = -1;

 protected:
  KeywordResult readKeyword(std::string_view keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;
};

// "speed": the tile turns faster ('g') or slower ('l') than the value. A comparison word
// other than "greaterThan" or "lessThan" logs "Unrecognized comparison in ConditionSpeed,
// %s\n" and fails the block.
class ConditionSpeed : public FinishCondition {
 public:
  ConditionType getType() const override { return ConditionType::Speed; }
  int32_t tile = -1;
  char comparison = 0;
  // Radians per second.
  float value = 0.0f;

 protected:
  KeywordResult readKeyword(std::string_view keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;
};

// "location": the tile stands on the target board space.
class ConditionLocation : public FinishCondition {
 public:
  ConditionType getType() const override { return ConditionType::Location; }
  int32_t tile = -1;
  int32_t target = -1;

 protected:
  KeywordResult readKeyword(std::string_view keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;
};

// "tileName": a tile of that name stands on the target board space.
class ConditionTileName : public FinishCondition {
 public:
  ConditionType getType() const override { return ConditionType::TileName; }
  int32_t target = -1;
  std::optional<std::string> name;

 protected:
  KeywordResult readKeyword(std::string_view keyword, TokenReader& reader) override;
  void logUnknownKeyword(const std::string& keyword) const override;
};

// "or": holds when every goal of one of its groups holds.
class ConditionOr : public FinishCondition {
 public:
  // How deep "or" goals may stand inside each other.
  static constexpr int32_t MaxNesting = 16;

  explicit ConditionOr(int32_t nesting) : nesting_(nesting) {}
  ConditionType getType() const override { return ConditionType::Or; }
  // Reads the group count and the groups; "Syntax error while reading Finish Condition OR\n",
  // "Error while loading FinishCondition group %d\n", "Error while loading FinishCondition
  // group %d, item %d\n" or "Expected '}' while reading Finish Condition OR\n" on failure.
  bool load(TokenReader& reader) override;
  // Resolves the references of the goals in every group, so that a tune or pressurized goal
  // inside a group can hold; their warnings are the goals' own.
  void setGadgets(std::span<const std::unique_ptr<Tile>> tiles) override;

  std::vector<std::vector<std::unique_ptr<FinishCondition>>> groups;

  // How many "or" goals stand around this one.
  int32_t nesting() const { return nesting_; }

 protected:
  KeywordResult readKeyword(std::string_view, TokenReader&) override {
    return KeywordResult::Unknown;
  }
  void logUnknownKeyword(const std::string&) const override {}

 private:
  int32_t nesting_;
};
