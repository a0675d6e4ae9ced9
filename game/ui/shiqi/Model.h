// The stone-age hall's two mannequins: dressed in furs and hats like the ancient hall's, with their own view
// names ("clothView", "hatView"), starting wearables and placement boxes.
#pragma once

#include "game/ui/guWenMing/Model.h"

namespace ui::shiqi {

class Model1 : public guWenMing::Model {
 public:
  Model1();

 protected:
  void initData() override;
};

class Model2 : public guWenMing::Model {
 public:
  Model2();

 protected:
  void initData() override;
};

}  // namespace ui::shiqi
