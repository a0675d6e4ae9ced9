#include "quiz/QuizClips.h"

#include "game/vo/LangData.h"

namespace quiz {

void RightStarAni::onCreated() {
  // A burst over the picture must not swallow the taps meant for it.
  setMouseEnabled(false);
  setMouseChildren(false);
  std::weak_ptr<rt::DisplayObject> weak = shared();
  addFrameScript(std::min(LAST_FRAME, totalFrames()), [weak] {
    auto star = weak.lock();
    if (!star) return;
    if (auto clip = star->asMovieClip()) clip->stop();
    if (auto holder = star->parent()) holder->removeChild(star);
  });
  gotoAndPlay(1);
}

void QuizLangClip::onCreated() {
  gotoAndStop(vo::LangData::getInstance()->lang == vo::LangData::ZH ? 2 : 1);
}

CountText::CountText() : rt::TextField("3", 120, 0xFFFFFFFF) {
  setBold(true);
  setAlign(rt::TextAlign::Center);
  setBoxSize(240, 160);
  setMouseEnabled(false);
}

}  // namespace quiz
