// An exhibit's info board: a tap (the tap recogniser's rule: under 200 ms and 30 design units) sends a bubbling
// "QA" {idx} that opens the quiz page of exhibit idx. Subclasses set idx, 1 to 27; a board with any other number
// sends nothing.
#pragma once

#include <memory>

#include "game/MouseClick.h"
#include "game/ui/base/NormalSceneItem.h"

namespace ui::base {

class ZiLiaoView : public NormalSceneItem {
 public:
  static constexpr int FIRST_IDX = 1;
  static constexpr int LAST_IDX = 27;

  ZiLiaoView();
  void onCreated() override;

 protected:
  int idx = 0;

 private:
  void onTap(const rt::Point& pt);

  std::shared_ptr<MouseClick> click_;
  rt::ListenerId added_ = 0;
};

}  // namespace ui::base
