#pragma once

// What the files that build the interface's trees share: a builder that looks the art up by
// name and places and links the widgets, and the functions that build each tree. Only the
// Interface3D_build*.cpp files use it.

#include <array>
#include <cstddef>
#include <initializer_list>

#include "game/InterfaceWidgets.h"
#include "game/UiAnimation.h"
#include "math/Vector3.h"

class AssetLibrary;
class Animation;
class CustomFont;
class Material;
class Mesh;
class Transform;

// The most by which the boards' edges are rounded, units: inside it their faces are flat and
// the boards solid.
inline constexpr float BoardRoundedEdge = 0.06f;

// A widget's place in its parent: a turn about an axis (none by default), then the position.
struct WidgetPlace {
  Vector3 position;
  Vector3 axis{1.0f, 0.0f, 0.0f};
  float angle = 0.0f;
};

// The transform of the place: the turn, with the position as its translation.
Transform placedTransform(const WidgetPlace& place);

// Looks meshes, materials and animations up in the asset library (each missing name is
// reported by the library once per lookup and gives null; without a library everything is
// null) and puts widgets together as the interface's trees need them.
class InterfaceTreeBuilder {
 public:
  InterfaceTreeBuilder(AssetLibrary* library, const UiAnimationTable& table)
      : library_(library), table_(table) {}

  Mesh* mesh(const char* name) const;
  Material* material(const char* name) const;
  // An animation the table does not hold (the HUD's own).
  Animation* animation(const char* name) const;
  Animation* animation(UiAnimation which) const { return animationOf(table_, which); }

  // The widget's mesh, material and collision mesh of those names.
  void assets(UIWidget& widget, const WidgetAssetNames& names) const;
  // A frame: its art, its intro and extro, its offset in the parent and its children in slot
  // order.
  void frame(UIWidgetFrame& frame, const WidgetAssetNames& names, Animation* intro,
             Animation* extro, Vector3 offset, std::initializer_list<UIWidget*> children) const;
  // A button with the buttons' push and release animations, placed in its parent; the round
  // button's mesh and material unless others are named.
  void button(UIWidgetButton& button, const WidgetAssetNames& names,
              const WidgetPlace& place) const;
  // A decoration placed by its transform.
  void decoration(UIWidgetMesh& mesh, const char* meshName, const char* materialName,
                  const WidgetPlace& place) const;
  // A notice canvas ("meshCanvasLabel"), in front of its board at the position.
  void notice(UIWidgetCanvas& canvas, Vector3 position) const;
  // A star ("meshStar" in "matSilver") placed by its transform.
  void star(UIWidgetMesh& star, const WidgetPlace& place) const;
  // A counter of the digits and modes given, "meshCounter" in the material, placed by its
  // transform.
  void counter(UIWidgetCounter& counter, int32_t digits, bool timeFormat, bool timerMode,
               bool rollingMode, const char* materialName, Vector3 position) const;

 private:
  AssetLibrary* library_;
  const UiAnimationTable& table_;
};

// Makes a frame without an intro of its own show from the start: open to drawing and picking,
// at rest, playing nothing (a new frame is collapsed until an animation plays on it).
void showAtRest(UIWidgetFrame& frame);

// The trees of the title and menu boards, the how-to and options screens, the level select and
// the iris (Interface3D_build.cpp).
void buildTitleTree(const InterfaceTreeBuilder& builder, TitleWidgets& title);
void buildHowtoTree(const InterfaceTreeBuilder& builder, HowtoWidgets& howto);
void buildOptionsTree(const InterfaceTreeBuilder& builder, OptionsWidgets& options);
// The list writes its rows with the row font, the selected row with its variant and the
// status column with the symbol font (all borrowed).
void buildLevelSelectTree(const InterfaceTreeBuilder& builder, LevelSelectWidgets& levelSelect,
                          const CustomFont& rowFont, const CustomFont& selectedFont,
                          const CustomFont& symbolFont);
void buildIris(const InterfaceTreeBuilder& builder, UIWidgetIris& iris);

// The details and awards panels of both modes, the debrief and the challenge result boards
// (Interface3D_build_panels.cpp).
void buildDetailsTrees(const InterfaceTreeBuilder& builder, InterfaceWidgets& widgets);
// Puts the flip buttons the two Inventor pairs share into the inner board of the pair given and
// takes them out of the other's: a widget in two trees would be moved on twice a frame, its
// press and its timed events running at twice their speed.
void holdFlipButtons(InterfaceWidgets& widgets, std::size_t pair);
void buildDebriefTree(const InterfaceTreeBuilder& builder, DebriefWidgets& debrief);
void buildChallengeResultTrees(const InterfaceTreeBuilder& builder,
                               ChallengeResultWidgets& results);

// The in-game display (Interface3D_build_hud.cpp).
void buildHudTree(const InterfaceTreeBuilder& builder, HudWidgets& hud);
// The level's plate over the board, hidden (Interface3D_build_hud.cpp).
void buildLevelPlateTree(const InterfaceTreeBuilder& builder, LevelPlateWidgets& plate);
