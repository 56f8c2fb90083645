// Copying the finish actions for a copy of their puzzle, in place where the copy already holds
// actions of the same kinds.
#include "mechanisms/FinishAction.h"

namespace {

// Kind has to be the class that the original's getType names: the static_casts check nothing, and
// the switch in copyFinishAction is what makes the pair match.
template <typename Kind>
void copyKind(std::unique_ptr<FinishAction>& slot, const FinishAction& original) {
  const auto& source = static_cast<const Kind&>(original);
  // Equal codes mean the slot already holds a Kind, so assigning over it keeps the object's
  // address and allocates nothing. The done mark is copied along with the values.
  if (slot && slot->getType() == original.getType()) {
    *static_cast<Kind*>(slot.get()) = source;
  } else {
    // An empty slot or another kind gets a new object, and the old one is freed.
    slot = std::make_unique<Kind>(source);
  }
}

}  // namespace

void copyFinishAction(std::unique_ptr<FinishAction>& slot, const FinishAction& original) {
  // A new kind needs its own case here, or its copy would end as an empty slot.
  switch (original.getType()) {
    case FinishActionType::Pause:
      copyKind<FinishActionPause>(slot, original);
      return;
    case FinishActionType::Rotate:
      copyKind<FinishActionRotate>(slot, original);
      return;
    case FinishActionType::Vibrate:
      copyKind<FinishActionVibrate>(slot, original);
      return;
    case FinishActionType::Translate:
      copyKind<FinishActionTranslate>(slot, original);
      return;
    case FinishActionType::FadeAudio:
      copyKind<FinishActionFadeAudio>(slot, original);
      return;
    case FinishActionType::HushAudio:
      copyKind<FinishActionHushAudio>(slot, original);
      return;
    case FinishActionType::Animation:
      copyKind<FinishActionAnimation>(slot, original);
      return;
    case FinishActionType::PlaySound:
      copyKind<FinishActionPlaySound>(slot, original);
      return;
    case FinishActionType::GlobalAnimation:
      copyKind<FinishActionGlobalAnim>(slot, original);
      return;
    case FinishActionType::ScrollerSpeed:
      copyKind<FinishActionScrollerSpeed>(slot, original);
      return;
  }
  // Reached only for a code without a case; the slot is emptied so that no earlier action stays in
  // it.
  slot.reset();
}
