/*
 * Maps an Action to a string literal for traces, so the caller gets a pointer that stays valid and
 * must not be freed.
 */
#include "game/ui/base/Action.h"

namespace ui::base {

const char* actionName(Action a) {
  // There is no default case, so a compiler that checks enum switches can report an enumerator
  // added without a name.
  switch (a) {
    case Action::SELECTED:
      return "SELECTED";
    case Action::RELEASED:
      return "RELEASED";
    case Action::DragStart:
      return "DragStart";
    case Action::DragMove:
      return "DragMove";
    case Action::DragStop:
      return "DragStop";
    case Action::Handled:
      return "Handled";
    case Action::inHand:
      return "inHand";
    case Action::inLeftHand:
      return "inLeftHand";
    case Action::inRightHand:
      return "inRightHand";
    case Action::InPanel:
      return "InPanel";
    case Action::NotInPanel:
      return "NotInPanel";
    case Action::OnRope:
      return "OnRope";
    case Action::SIT:
      return "SIT";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "?";
}

}  // namespace ui::base
