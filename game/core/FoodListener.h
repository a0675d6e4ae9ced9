// The hub through which food tells the characters that it moves near them: "FOOD_MOVE" with `obj`, the food while
// it is dragged, or null once it is released, dropped or eaten.
#pragma once

#include "game/core/Channel.h"
#include "game/events/Messages.h"

namespace core {

class FoodListener : public Channel {
 public:
  FoodListener() : Channel(events::msg::FOOD_MOVE) {}

  void notify(Record& data) { listener.broadcast(events::msg::FOOD_MOVE, data); }
};

}  // namespace core
