#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/TokenReader.h"
#include "math/Matrix4.h"
#include "math/Transform.h"
#include "mechanisms/GadgetServices.h"
#include "mechanisms/GadgetType.h"
#include "mechanisms/TileMatrix.h"

class Animation;
class AssetLibrary;
class CopiedBoard;
class Material;
class Mesh;
class Occluder;
class SoundManager;

// What drawing a gadget needs from the puzzle that shows it: the camera's view matrix, the
// occluders that may hide it and whether the shader effects are on (the render hook then takes
// the state the fixed-function pipeline would).
struct GadgetView {
  Matrix4 view;
  std::span<const Occluder> occluders;
  bool shaderEffects = false;
  // Pipes and gauges show the marks of their steam colours on stamped plates.
  bool colourShapes = false;
};

// The base of everything a tile carries: its layer, mesh and material, its placement in the
// tile, an attached animation, a display mode and a visit stamp for network walks. Each kind
// reads its block through the common keyword loop and adds only its own keywords.
class Gadget {
 public:
  // displayMode of a gadget that is never drawn or picked.
  static constexpr int32_t HiddenDisplayMode = 4;

  virtual ~Gadget() = default;

  // The kind of gadget, which tells which class it is. Kept as a value rather than asked of the
  // class, as the networks and every frame ask it of each gadget of the board.
  GadgetType getType() const { return type_; }

  // Reads the gadget's block after its opening brace, up to "}" or the end of the file, looking
  // library names up in the services' libraries. False when a value cannot be read (silently)
  // or a keyword is unknown (the kind's message).
  virtual bool load(TokenReader& reader, const GadgetServices& services);

  // Advances the gadget by the elapsed milliseconds; the tile matrix places its tile.
  virtual void update(int32_t elapsedMs, const TileMatrix& tileMatrix) = 0;

  // Draws the gadget as its kind does (a chime, a balloon and a scroller their own way), the
  // other kinds as the mesh with the material at the matrix, unless an occluder hides it.
  // Without a mesh or a material logs "WARNING: Call to Gadget::draw with null mesh or
  // material\n". Drawing is defined with the GL code (tarn_mechanisms_gl), which tells the kinds
  // apart by getType, so that the gadget classes link no GL.
  void draw(bool mainPass, const Matrix4& matrix, bool highlight, const GadgetView& view);

  // True when the gadget need not be drawn: no view, no mesh, or an occluder hides the mesh's
  // bounding box placed by the matrix.
  virtual bool isOccluded(const Matrix4& matrix, const GadgetView* view) const;

  // Re-points the links of a gadget copied from another board (its attached animation, and
  // what each kind links to) to the things in the same places on the copy.
  virtual void relink(const CopiedBoard& board);

  // LAYER: gadgets on the same layer of neighbouring tiles mesh, join or strike.
  int32_t layer() const { return layer_; }
  // 0 normal, 4 hidden; a gear keeps its TYPE code here.
  int32_t displayMode() const { return displayMode_; }
  // True when the gadget is never drawn or picked.
  bool isHidden() const { return displayMode_ == HiddenDisplayMode; }
  // MESHID: the puzzle mesh the gadget names, resolved when the tile is wired.
  const std::optional<std::string>& meshName() const { return meshName_; }
  // MATERIAL: the puzzle material the gadget names, resolved when the tile is wired.
  const std::optional<std::string>& materialName() const { return materialName_; }
  // The mesh drawn (borrowed); null until one is found.
  Mesh* mesh() const { return mesh_; }
  // The LIBMESH name the asset library it was read with lacks; none when the library held it,
  // or when it was read without a library.
  const std::optional<std::string>& missingLibraryMesh() const { return missingLibraryMesh_; }
  // The material drawn with (borrowed); null until one is found.
  Material* material() const { return material_; }
  // Sets the mesh drawn (borrowed).
  void setMesh(Mesh* mesh) { mesh_ = mesh; }
  // Sets the material drawn with (borrowed).
  void setMaterial(Material* material) { material_ = material; }
  // The placement in the tile from ROTATE and TRANSLATE.
  const Transform& transform() const { return transform_; }
  // The placement in the tile, to change.
  Transform& transform() { return transform_; }
  // The attached animation (borrowed), or null.
  Animation* animation() const { return animation_; }
  // Attaches an animation (borrowed) whose matrix is applied on top of the transform; null
  // detaches it.
  void attachAnimation(Animation* animation) { animation_ = animation; }
  // The pass number of the last network walk that visited the gadget; -1 never visited.
  int32_t visitStamp() const { return visitStamp_; }
  // Marks the gadget with a walk's pass number.
  void setVisitStamp(int32_t stamp) { visitStamp_ = stamp; }
  // The sound manager the gadget plays its sounds through (borrowed); null = silent.
  SoundManager* soundManager() const { return soundManager_; }
  // Sets the sound manager the gadget plays its sounds through (borrowed); null silences it.
  void setSoundManager(SoundManager* soundManager) { soundManager_ = soundManager; }

 protected:
  // Made by a kind, which states what it is.
  explicit Gadget(GadgetType type) : type_(type) {}

  // A kind's copy takes every value, links included; a copied board re-points the links with
  // relink. Only whole kinds are copied, never a Gadget on its own.
  Gadget(const Gadget&) = default;
  Gadget& operator=(const Gadget&) = default;

  // What a kind made of a keyword of its block.
  enum class KeywordResult { Read, Failed, Unknown };

  // Reads the values of one of the kind's own keywords, names looked up in the services'
  // libraries; Unknown when the keyword is not one.
  virtual KeywordResult readOwnKeyword(std::string_view keyword, TokenReader& reader,
                                       const GadgetServices& services);

  // Logs the kind's message for a keyword it does not know.
  virtual void logUnknownKeyword(const std::string& keyword) const = 0;

  // Whether SCALE changes the gadget's mesh; the kinds that only read its values say no.
  virtual bool appliesScale() const { return true; }

  void setDisplayMode(int32_t displayMode) { displayMode_ = displayMode; }

  // The drawing of the plain kinds, which draw, a balloon and a scroller build on.
  void drawMesh(const Matrix4& matrix, bool highlight, const GadgetView& view);

 private:
  KeywordResult readCommonKeyword(std::string_view keyword, TokenReader& reader,
                                  const GadgetServices& services);
  // The asset library's mesh or material of that name, or null with the library's warning
  // (also when there is no library).
  static Mesh* findLibraryMesh(AssetLibrary* library, std::string_view name);
  static Material* findLibraryMaterial(AssetLibrary* library, std::string_view name);

  GadgetType type_;
  int32_t layer_ = 0;
  // 0 normal, 4 hidden; a gear keeps its TYPE code here.
  int32_t displayMode_ = 0;
  std::optional<std::string> materialName_;
  std::optional<std::string> meshName_;
  Mesh* mesh_ = nullptr;
  // The LIBMESH name the asset library given did not hold; none when it held every one.
  std::optional<std::string> missingLibraryMesh_;
  Material* material_ = nullptr;
  Transform transform_;
  Animation* animation_ = nullptr;
  int32_t visitStamp_ = -1;
  SoundManager* soundManager_ = nullptr;
};

// The pass numbers of the walks over gadget networks: starting a pass moves to a new number,
// so marks of earlier passes need no clearing.
class VisitPass {
 public:
  // Starts a new walk.
  void start() { ++current_; }
  // Marks the gadget as visited in the current walk.
  void mark(Gadget& gadget) const { gadget.setVisitStamp(current_); }
  // True when the gadget was marked in the current walk.
  bool isVisited(const Gadget& gadget) const { return gadget.visitStamp() == current_; }
  // The number of the current walk.
  int32_t current() const { return current_; }

 private:
  int32_t current_ = 0;
};
