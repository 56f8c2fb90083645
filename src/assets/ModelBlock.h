#pragma once

#include "assets/Mesh.h"
#include "core/TokenReader.h"

// Which file a MODEL block stands in. The two take different keywords and report their
// failures in their own words.
enum class ModelBlockDialect {
  // The asset library: MESH, TXTRANSFORM, NAME and STATIC; any other word is skipped quietly;
  // a MESH path loads the file it names.
  Library,
  // A puzzle file: MESH, TXTRANSFORM and NAME; any other word is logged and skipped; a MESH
  // path ending ".obj" loads the ".strip" file of the same base name instead.
  Puzzle,
};

// Reads one MODEL block ("MODEL {" ... "}") into the mesh, loading the mesh file it names (its
// normals kept with the shader effects on, see Mesh::loadStrips). False, with the dialect's
// message, when the header is wrong or a keyword lacks its operand; a mesh file that cannot be
// read is logged and the block goes on.
bool readModelBlock(TokenReader& reader, Mesh& mesh, ModelBlockDialect dialect,
                    bool shaderEffects = false);
