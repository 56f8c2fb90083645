#pragma once

#include <cstdint>

#include "assets/Mesh.h"
#include "core/DrawSettings.h"
#include "math/Matrix4.h"
#include "math/Transform.h"
#include "ui/WidgetCamera.h"
#include "ui/WidgetType.h"

class AssetLibrary;
class Material;
struct WidgetContext;

// The base of every interface widget: a mesh with a material, an optional collision mesh that
// picking tests instead of the mesh, a local transform, a hidden flag and a state code whose
// meaning belongs to each class. Meshes, materials and animations are borrowed from the asset
// library; the interface owns every widget and builds its trees once.
//
// Drawing is done by draw, which is not virtual: it hands each kind to its class's own draw by
// the type code, so that the headless library holds no GL code (the draw functions live in the
// *_draw.cpp files of tarn_ui_gl). The pass goes on to the children unchanged; the interface
// always draws with pass 1, and the iris, the canvas and the scroller's text draw nothing when
// it is 0.
class UIWidget {
 public:
  // The state of a new widget.
  static constexpr int32_t InitialState = 1;

  UIWidget() = default;
  UIWidget(const UIWidget&) = delete;
  UIWidget& operator=(const UIWidget&) = delete;
  virtual ~UIWidget() = default;

  // The kind, which tells which class the widget is.
  virtual WidgetType getType() const = 0;
  // Moves the widget on by the elapsed milliseconds; with hold set its animations stand still.
  virtual void update(int32_t elapsedMs, bool hold) = 0;
  // Tests the ray (in the parent's space) against the widget: a hit at t > 0 nearer than the
  // nearest so far (negative for none yet) makes this widget the hit widget. Returns the
  // nearest distance. The texture coordinates of the hit go to texCoord when it is given. A
  // hidden widget or one without a mesh is never hit.
  virtual float hitTest(const WidgetRay& ray, float nearest, UIWidget*& hit, TexCoord* texCoord);
  // Takes a window message; true when it used it up. The base ignores every message.
  virtual bool onMouse(uint32_t message, uint64_t wParam, int64_t lParam);
  virtual void show() { hidden_ = false; }
  virtual void hide() { hidden_ = true; }
  // True while the widget's press or animation is running and input must wait for it.
  virtual bool isAnimating() const { return false; }
  virtual int32_t getState() const { return state_; }
  // Gives the widget, and a frame every child it holds now, the context of its interface
  // (borrowed; null takes it away).
  virtual void attachContext(WidgetContext* context) { context_ = context; }
  // The context of the interface the widget belongs to; null before it is attached.
  WidgetContext* context() const { return context_; }

  // Draws the widget under the parent matrix through the camera, its children with it, as the
  // drawing switches say (shader effects, tune hints). Needs a current GL context (tarn_ui_gl). A
  // widget without its mesh or material draws nothing of them, silently: the missing name was
  // reported when it was looked up.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
            const DrawSettings& settings);

  bool hidden() const { return hidden_; }
  Material* material() const { return material_; }
  void setMaterial(Material* material) { material_ = material; }
  const Mesh* mesh() const { return mesh_; }
  void setMesh(Mesh* mesh) { mesh_ = mesh; }
  const Mesh* collisionMesh() const { return collisionMesh_; }
  void setCollisionMesh(Mesh* mesh) { collisionMesh_ = mesh; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  void setState(int32_t state) { state_ = state; }

 protected:
  // The base test of the widget's own collision mesh, or mesh, placed by the local matrix: the
  // ray is moved into the widget's space (the identity when the matrix has no inverse) and its
  // direction normalised; the hit rule is the one of hitTest.
  float testOwnMesh(const WidgetRay& ray, const Matrix4& local, float nearest, UIWidget*& hit,
                    TexCoord* texCoord);
  // Applies the hit rule to a distance from a mesh test: t > 0 and nearer than the nearest so
  // far (an equal distance keeps the earlier widget).
  float takeHit(float distance, float nearest, UIWidget*& hit);

  // Draws the mesh with the material at the world matrix: nothing without both, or when the
  // mesh's box lies outside the camera's frustum; the hover widget's material is highlighted
  // for this draw only, with its glow added over it. Needs a current GL context.
  void drawMesh(const Matrix4& world, const WidgetCamera& camera, const DrawSettings& settings,
                Mesh* mesh, Material* material) const;
  // The mesh itself, to be drawn again with other texture coordinates (counters, scrollers).
  Mesh* ownMesh() const { return mesh_; }

  // The warm light added over the hover widget, which the mouse and the keys' focus alike
  // make it, red, green and blue from 0 to 1.
  static constexpr float HighlightGlow[3] = {0.24f, 0.17f, 0.06f};
  // Draws the mesh again, where it was just drawn, adding the highlight's glow. Needs a current
  // GL context.
  static void drawHighlightGlow(Mesh& mesh);

  // True when this widget is the hover widget of its context.
  bool isHoverWidget() const;
  // Makes this widget the focus widget of its context; nothing without one.
  void takeFocus();

 private:
  bool hidden_ = false;
  Material* material_ = nullptr;
  Mesh* mesh_ = nullptr;
  Mesh* collisionMesh_ = nullptr;
  Transform transform_;
  int32_t state_ = InitialState;
  WidgetContext* context_ = nullptr;
};

// The names of a widget's assets in the asset library; a null name is not looked up.
struct WidgetAssetNames {
  const char* mesh = nullptr;
  const char* material = nullptr;
  const char* collisionMesh = nullptr;
};

// Gives the widget the mesh, material and collision mesh of those names from the library. A
// name the library does not hold is reported by the library, once, and leaves that part null:
// the widget is still built, and draws or picks nothing of what is missing.
void lookUpWidgetAssets(UIWidget& widget, AssetLibrary& library, const WidgetAssetNames& names);
