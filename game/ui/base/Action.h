// The actions a draggable object is told about through doAction: by the object itself (a press, a tap), by the
// game screen (the drag life cycle), by the tray and by the characters. The values carry the game's own action
// names, which traces print through actionName.
#pragma once

#include "runtime/Geometry.h"

namespace ui::base {

enum class Action {
  SELECTED,     // pressed: the object scales up
  RELEASED,     // tapped, or let go by the tray
  DragStart,    // the game screen took the object into its drag
  DragMove,     // the dragging finger moved
  DragStop,     // the dragging finger lifted, or the object is to be placed again
  Handled,      // the object was placed after its drag
  inHand,       // a character's hand took the object
  inLeftHand,   // ... the left hand, for objects of the hand-held kind
  inRightHand,  // ... the right hand
  InPanel,      // a character came back into the tray
  NotInPanel,   // a character was placed from a hall's table
  OnRope,       // a character restored onto the tray's rope
  SIT,          // a character restored sitting
};

// The action's name as the game spells it ("SELECTED", "DragStart", ...).
const char* actionName(Action a);

// What doAction receives: the action, and the fields of the actions that carry more ("OnRope": where the
// character hangs and whether it holds on with its left hand).
struct ActionObj {
  ActionObj(Action t) : type(t) {}  // NOLINT(google-explicit-constructor): an action alone is a whole record

  Action type;
  rt::Point pt;
  bool left = false;
};

}  // namespace ui::base
