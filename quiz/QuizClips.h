// The small clip classes of the quiz's editor content.
#pragma once

#include "runtime/MovieClip.h"
#include "runtime/render/TextField.h"

namespace quiz {

// A star burst where a puzzle tile snapped home: it plays once and takes itself away at its 14th frame.
class RightStarAni : public rt::MovieClip {
 public:
  static constexpr int LAST_FRAME = 14;
  void onCreated() override;
};

// A clip with one frame per language (1 English, 2 Chinese) that shows the voice language's frame.
class QuizLangClip : public rt::MovieClip {
 public:
  void onCreated() override;
};

// The countdown's big number.
class CountText : public rt::TextField {
 public:
  CountText();
};

}  // namespace quiz
