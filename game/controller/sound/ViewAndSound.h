// Endless ambient sounds bound to objects of a hall (a fire, a projector, a turning gear), heard only while the
// object is on screen. Once a frame each record is tested: an object out of the display tree or outside the
// visible screen is silenced; one back on screen starts its loop again from the beginning. Whether a loop plays is
// asked of the sound controller each time, so a loop that was stopped from elsewhere (stopAllFxs) starts again.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/DisplayObject.h"

namespace controller::sound {

class ViewAndSound : public std::enable_shared_from_this<ViewAndSound> {
 public:
  static std::shared_ptr<ViewAndSound> getInstance();

  // Binds the endless sound to `view` under `idx` (the sound id when empty), replacing any record under that key,
  // and starts it at once; the next frame's test settles it.
  void addItem(const std::shared_ptr<rt::DisplayObject>& view, const std::string& soundId, const std::string& idx = "");
  // Stops the effect under the key `soundId` and forgets the record under that key.
  void removeItem(const std::string& soundId);
  // Stops the sound of the record under `id`, if it plays, and forgets the record.
  void removeItemById(const std::string& id);
  bool hasItem(const std::string& id) const { return list_.count(id) != 0; }

  // The per-frame test of every record.
  void update();

 private:
  struct Record {
    std::weak_ptr<rt::DisplayObject> view;
    std::string sound;
    std::string idx;
  };
  void listen();

  std::map<std::string, Record> list_;
  bool listening_ = false;
};

}  // namespace controller::sound
