// UIWidgetIris: drawing the eight blades, or shut only what shows of them.
#include <GL/glew.h>

#include "assets/GlErrorCheck.h"
#include "assets/Material.h"
#include "assets/Mesh.h"
#include "assets/RenderHook.h"
#include "ui/UIWidgetIris.h"

// Both paths draw the same mesh once for each blade matrix; they differ only in how the matrix and
// material reach GL.
void UIWidgetIris::draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
                        const DrawSettings& settings) {
  // A shut iris without a mesh of its own falls back to the ordinary blade mesh.
  Mesh* blade = openness_ == 0 && shutMesh_ != nullptr ? shutMesh_ : ownMesh();
  if (pass == 0 || openness_ == FullyOpen || hidden() || blade == nullptr) {
    return;
  }
  const bool shaderEffects = settings.shaderEffects;
  for (const Matrix4& bladeMatrix : bladeMatrices(parent)) {
    const Matrix4 modelView = product(camera.view, bladeMatrix);
    if (shaderEffects) {
      // The hook gets projection x view x blade, while the other branch loads only view x blade.
      // The state holds a pointer to this local, so the matrix has to outlive the hook call.
      const Matrix4 projected = product(camera.projection, modelView);
      RenderHookState state;
      state.transform = &projected;
      state.material = material();
      renderHook(state);
    } else {
      glMatrixMode(GL_MODELVIEW);
      glLoadMatrixf(modelView.data());
      if (material() != nullptr) {
        material()->apply(shaderEffects);
      }
    }
    checkGLError();
    blade->draw();
  }
}
