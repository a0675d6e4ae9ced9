/*
 * Registers each hat under a name that ends in its id, and makes a hat from such an id. The number
 * in a name must agree with the id that the class passes to its constructor, or make() would
 * return a hat that shows as a different one.
 */
#include "game/ui/hats/Hat.h"

#include "runtime/Library.h"

namespace ui::hats {

RT_REGISTER_CLASS("ui.hats.Hat1", Hat1);
RT_REGISTER_CLASS("ui.hats.Hat2", Hat2);
RT_REGISTER_CLASS("ui.hats.Hat3", Hat3);
RT_REGISTER_CLASS("ui.hats.Hat4", Hat4);
RT_REGISTER_CLASS("ui.hats.Hat5", Hat5);
RT_REGISTER_CLASS("ui.hats.Hat6", Hat6);
RT_REGISTER_CLASS("ui.hats.Hat7", Hat7);
RT_REGISTER_CLASS("ui.hats.Hat8", Hat8);
RT_REGISTER_CLASS("ui.hats.Hat9", Hat9);
RT_REGISTER_CLASS("ui.hats.Hat10", Hat10);
RT_REGISTER_CLASS("ui.hats.Hat11", Hat11);
RT_REGISTER_CLASS("ui.hats.Hat12", Hat12);
RT_REGISTER_CLASS("ui.hats.Hat13", Hat13);
RT_REGISTER_CLASS("ui.hats.Hat14", Hat14);
RT_REGISTER_CLASS("ui.hats.Hat15", Hat15);
RT_REGISTER_CLASS("ui.hats.Hat16", Hat16);
RT_REGISTER_CLASS("ui.hats.Hat17", Hat17);
RT_REGISTER_CLASS("ui.hats.Hat18", Hat18);
RT_REGISTER_CLASS("ui.hats.Hat19", Hat19);
// The gap before 21 must stay: ids are also frame numbers, so renumbering would show the wrong
// hats.
RT_REGISTER_CLASS("ui.hats.Hat21", Hat21);
RT_REGISTER_CLASS("ui.hats.Hat22", Hat22);
RT_REGISTER_CLASS("ui.hats.Hat23", Hat23);
RT_REGISTER_CLASS("ui.hats.Hat24", Hat24);
RT_REGISTER_CLASS("ui.hats.Hat25", Hat25);
RT_REGISTER_CLASS("ui.hats.Hat26", Hat26);
RT_REGISTER_CLASS("ui.hats.Hat27", Hat27);
RT_REGISTER_CLASS("ui.hats.Hat28", Hat28);
RT_REGISTER_CLASS("ui.hats.Hat29", Hat29);
RT_REGISTER_CLASS("ui.hats.Hat30", Hat30);
RT_REGISTER_CLASS("ui.hats.Hat31", Hat31);

// Id 12 gives the name "ui.hats.Hat12"; callers must be ready for null, as with 20 or 32.
std::shared_ptr<Hat> Hat::make(int id) {
  return clothesstore::makeWearableAs<Hat>("ui.hats.Hat", id);
}

}  // namespace ui::hats
