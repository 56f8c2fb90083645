#pragma once

#include "math/Vector3.h"
#include "mechanisms/Gadget.h"
#include "mechanisms/StrikeHistory.h"

class StrikeEvents;

// A tuned chime: a hammer strikes it, it plays its puzzle sound, shakes for half a second and
// keeps the times between its strikes for the tune goals.
class GadgetChime : public Gadget {
 public:
  // How long a strike shakes the chime, milliseconds.
  static constexpr int32_t ShakeMs = 500;

  GadgetChime() : Gadget(GadgetType::Chime) {}

  // Counts the time since the last strike and flips the shake direction (it alternates every
  // frame).
  void update(int32_t elapsedMs, const TileMatrix& tileMatrix) override;

  // Draws the mesh shaken by shakeOffset; the chime ignores highlight, occluders and attached
  // animations. Without a material logs "ERROR: NULL material for GadgetChime\n" and draws
  // nothing. Gadget::draw comes here for a chime.
  void draw(bool mainPass, const Matrix4& matrix, bool highlight, const GadgetView& view);

  // Plays the chime's puzzle sound from its beginning; when record is set a new interval
  // starts in the history. Then the strike events (when connected) show the note and check
  // the goals. A tune preview strikes with record cleared, so it leaves no history behind.
  void strike(bool record);

  // h(k), milliseconds: h(0) the time since the last recorded strike, h(1) the interval that
  // ended with it, and so on back (see StrikeHistory).
  int32_t history(int32_t strikesBack) const { return history_.stepsBack(strikesBack); }
  // Every strike since the puzzle loaded, recorded or not.
  int32_t strikeCount() const { return strikeCount_; }

  // The offset the chime is drawn at now: ringVector scaled down linearly over the 500 ms
  // after a strike, zero after that.
  Vector3 shakeOffset() const;

  // SOUNDID: the puzzle sound the chime plays, -1 none.
  int32_t soundId() const { return soundId_; }
  // RINGVECTOR: the shake offset at the moment of a strike; its sign flips every frame.
  Vector3 ringVector() const { return ringVector_; }

  // The board's strike events (borrowed); null when the chime stands on no board.
  void setStrikeEvents(StrikeEvents* events) { events_ = events; }
  // Re-points the strike events to the copied board's.
  void relink(const CopiedBoard& board) override;

 protected:
  KeywordResult readOwnKeyword(std::string_view keyword, TokenReader& reader,
                               const GadgetServices& services) override;
  void logUnknownKeyword(const std::string& keyword) const override;
  bool appliesScale() const override { return false; }

 private:
  int32_t soundId_ = -1;
  Vector3 ringVector_{0.05f, 0.0f, 0.0f};
  StrikeHistory history_;
  int32_t strikeCount_ = 0;
  StrikeEvents* events_ = nullptr;
};
