// Gadget: the LIBMESH and LIBMATERIAL lookups in the asset library.
#include "assets/AssetLibrary.h"
#include "core/Log.h"
#include "mechanisms/Gadget.h"

// Without an asset library nothing can be found; the warning is the one the library gives for a
// name it does not hold.
Mesh* Gadget::findLibraryMesh(AssetLibrary* library, std::string_view name) {
  if (library == nullptr) {
    logError("Warning: Couldn't find mesh %.*s in asset library\n", static_cast<int>(name.size()),
             name.data());
    return nullptr;
  }
  return library->findMesh(name);
}

Material* Gadget::findLibraryMaterial(AssetLibrary* library, std::string_view name) {
  if (library == nullptr) {
    logError("Warning: Couldn't find material %.*s in asset library\n",
             static_cast<int>(name.size()), name.data());
    return nullptr;
  }
  return library->findMaterial(name);
}
