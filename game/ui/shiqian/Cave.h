// The prehistoric hall's cave: its door (child `view` > `door`: frame 1 shut as at the start, 2 open, 3 shut again
// after an opening) and its inhabitant (`view` > `konglong`, an animation that plays each time the door opens).
// The lever beside it opens and closes it. The last cave made is the one getInstance() answers; before any cave
// was made, or once it has gone, the answer is null.
#pragma once

#include <memory>

#include "game/ui/base/NormalSceneItem.h"

namespace ui::shiqian {

class Cave : public base::NormalSceneItem {
 public:
  static constexpr int DOOR_START = 1;
  static constexpr int DOOR_OPEN = 2;
  static constexpr int DOOR_CLOSED = 3;

  static std::shared_ptr<Cave> getInstance();

  void onCreated() override;
  // A fixed footprint for culling and depth, whatever the art's size.
  rt::Rectangle getPlaceArea() override { return {-508, -206, 895, 450}; }

  void open();
  void close();
  int doorFrame() const;

 private:
  std::shared_ptr<rt::MovieClip> part(const char* name) const;
};

}  // namespace ui::shiqian
