// Builds nested content from records of the item-table format into a holder: a seat's occupants, a shelf's load.
// Unlike a hall's table, nested records are placed in the holder's own space as they stand: no 400 px shift, no
// transform, no instance name.
#pragma once

#include <vector>

#include "game/vo/SceneItemInfo.h"
#include "runtime/DisplayObject.h"

class Utils {
 public:
  // For each record, in order (a record with neither class nor name is passed over):
  // - without a class: the child of `c` named by the record's `n`, when it is a scene item, gets the record's
  //   `items` through initChildren;
  // - with a class: the object is fetched or made as a hall's table reader does (a character of the tray for a
  //   class name containing "Person"), placed at the record's x and y, given its `props`, added in front of `c`'s
  //   children, and handed the record's `items` through initChildren when it has any.
  static void autoLoad(rt::DisplayObjectContainer& c, const std::vector<vo::ItemRecord>& items);
};
