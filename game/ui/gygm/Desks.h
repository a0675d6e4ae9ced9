// The industrial hall's desks (the camera's, the film projector's, the gift desk, the telephone's), the loom whose
// own parts take drops but which takes nothing itself, and the scenery with only a placement box: the electric
// lamp and the signpost, which also keeps a press on it from scrolling the hall.
#pragma once

#include "game/MouseTouch.h"
#include "game/ui/base/PlacementShelf.h"

namespace ui::gygm {

class CameraDesk : public base::PlacementShelf {
 public:
  CameraDesk();
};

class FangYingJiDesk : public base::PlacementShelf {
 public:
  FangYingJiDesk();
};

class GiftDesk : public base::PlacementShelf {
 public:
  GiftDesk();
};

class TelDesk : public base::PlacementShelf {
 public:
  TelDesk();
};

class FangZhiJi : public base::PlacementShelf {
 public:
  FangZhiJi();
};

class DianDeng : public base::FixedScenery {
 public:
  DianDeng();
};

class ZhiShiPai : public base::FixedScenery {
 public:
  ZhiShiPai();
  void onCreated() override;

 private:
  MouseTouch::Registration press_;
};

}  // namespace ui::gygm
