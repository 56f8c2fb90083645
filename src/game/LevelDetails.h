#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/GameMode.h"
#include "game/UiAnimation.h"

class CustomFont;
class Material;
class StringMultiLine;
class UIWidget;
class UIWidgetFrame;
struct InterfaceServices;
struct InterfaceWidgets;
struct InventorDetailsWidgets;

// Where the details panels stand: left of the level-select board, or right of the in-game
// display on the pause.
enum class DetailsPlace { LevelSelect, Pause };

// The level select's details: two panel pairs per mode, so that a newly selected level's
// panel comes in while the last one goes out, each filled with the level's name, its
// description or lock text, and in Inventor mode its thresholds, records, awards and stars
// behind a flip; and the level list's rows with their status symbols. Shown on the level select
// and on the pause screen.
class LevelDetails {
 public:
  // Borrows the interface's widgets, its services, the two fonts the panels are written in and
  // its animation table.
  LevelDetails(InterfaceWidgets& widgets, const InterfaceServices& services,
               const CustomFont& font18, const CustomFont& font28,
               const UiAnimationTable& animations)
      : widgets_(widgets),
        services_(services),
        font18_(font18),
        font28_(font28),
        animations_(animations) {}

  // Fills a free panel pair with the level at the list index and brings it in to the place, its
  // inner board turned to the front when asked, sending the other pair out; a negative index
  // shows none. While a panel is still moving nothing changes, and the next call tries again.
  void show(int32_t index, bool flipToFront, DetailsPlace place);
  // Takes all eight panels out.
  void hide();
  // Rewrites the level list's rows when the player's progress changed, or when the list has
  // never been written, with the bonus levels' heading over the first level of an expansion
  // pack (none when the string library lacks it); nothing without a progress or a list.
  void refreshLevelList();
  // The list index the details were last filled for; -1 before any or once forgotten, so that
  // the level select fills them again.
  int32_t lastSelection() const { return lastSelection_; }
  void forgetSelection() { lastSelection_ = -1; }

  // The flip buttons the current panel accepts now (an Inventor panel turns only to the side
  // it does not show yet; null for each one it does not), and their actions once pressed.
  std::array<UIWidget*, 2> acceptedFlipButtons();
  void handleFlipButtons();

 private:
  // What the panels swap in from the asset library and the string library, looked up on first
  // use so that a name missing from either is reported once; null for each one missing.
  struct SwappedContent {
    // Bronze, silver, gold.
    std::array<Material*, 3> timeAwards{};
    std::array<Material*, 3> movesAwards{};
    const StringMultiLine* locked = nullptr;
    const StringMultiLine* challengeLocked = nullptr;
    // The list's heading over the expansion packs' levels.
    const StringMultiLine* bonusHeading = nullptr;
  };
  const SwappedContent& swappedContent();
  // The Inventor pair whose panel is the current one; null for none or a challenge pair.
  InventorDetailsWidgets* currentInventorDetails();
  // The status column of the level's row.
  std::string levelStatus(int32_t index, GameMode mode) const;

  InterfaceWidgets& widgets_;
  const InterfaceServices& services_;
  const CustomFont& font18_;
  const CustomFont& font28_;
  const UiAnimationTable& animations_;
  int32_t lastSelection_ = -1;
  // The panel of the pair shown last; null when none.
  UIWidgetFrame* currentPanel_ = nullptr;
  std::optional<SwappedContent> swappedContent_;
};
