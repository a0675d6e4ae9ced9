// The ancient-civilisations hall's surveillance camera turns like the industrial hall's (rest on frames 1 and 20);
// it is a stepping prop by family, but plays on rather than stepping.
#pragma once

#include "game/ui/base/Click2Play.h"
#include "game/ui/gygm/JianKong.h"

namespace ui::guWenMing {

class JianKong : public base::Click2Loop {
 public:
  JianKong() { restOn({1, gygm::JianKong::TURNED_FRAME}); }

 protected:
  void handleClick() override { playOn(); }
};

}  // namespace ui::guWenMing
