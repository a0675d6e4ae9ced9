// The ad mark that the editor places in the promotion strip: on iOS its first frame hides it, on every other
// platform it shows.
#pragma once

#include "runtime/MovieClip.h"

namespace ui {

class AdInClip : public rt::MovieClip {
 public:
  void onCreated() override;
};

}  // namespace ui
