// Tile: drawing its gadgets and its scrollers' text textures.
#include <GL/glew.h>

#include "mechanisms/GadgetScroller.h"
#include "mechanisms/Tile.h"

void Tile::draw(bool mainPass, const Matrix4& parent, bool highlight,
                const GadgetView& view) const {
  // Uses the location and orientation as they are now, so a tile in mid-slide is drawn between its
  // two spaces.
  const Matrix4 tileMatrix = product(
      parent,
      product(translation(location_.x, location_.y, location_.z), rotationMatrix(orientation_)));
  const bool fixedFunction = !view.shaderEffects;
  if (fixedFunction) {
    // The pushes and pops below act on whichever stack is current, so the modelview stack is
    // selected first; it is still selected on return unless a gadget changes it.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
  }
  for (const std::unique_ptr<Gadget>& gadget : gadgets_) {
    // Skipping comes before the gadget's own push, so the continue leaves the matrix stack
    // balanced.
    if (!gadget || gadget->mesh() == nullptr || gadget->isHidden()) {
      continue;
    }
    if (fixedFunction) {
      // Each gadget draws inside its own push and pop, so its changes to the current matrix do not
      // carry over to the next gadget.
      glPushMatrix();
    }
    gadget->draw(mainPass, product(tileMatrix, gadgetMatrix(*gadget)), highlight, view);
    if (fixedFunction) {
      glPopMatrix();
    }
  }
  if (fixedFunction) {
    glPopMatrix();
  }
}

void Tile::createScrollerTextures(const CustomFont* textFont) {
  for (const std::unique_ptr<Gadget>& gadget : gadgets_) {
    if (gadget && gadget->getType() == GadgetType::Scroller) {
      auto* scroller = static_cast<GadgetScroller*>(gadget.get());
      if (textFont != nullptr) {
        scroller->setFont(textFont);
      }
      // Runs after setFont, so the text is written with the new font.
      scroller->createTexture();
    }
  }
}

void Tile::deleteScrollerTextures() {
  for (const std::unique_ptr<Gadget>& gadget : gadgets_) {
    // The type check is what makes the static_cast below valid, and it also passes over empty
    // slots.
    if (gadget && gadget->getType() == GadgetType::Scroller) {
      static_cast<GadgetScroller*>(gadget.get())->deleteTexture();
    }
  }
}
