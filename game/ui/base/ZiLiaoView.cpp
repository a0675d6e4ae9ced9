#include "game/ui/base/ZiLiaoView.h"

#include "game/events/ExEvent.h"
#include "game/ui/base/Caption.h"
#include "runtime/Library.h"

namespace ui::base {

RT_REGISTER_CLASS("ui.base.ZiLiaoView", ZiLiaoView);

ZiLiaoView::ZiLiaoView() {
  // The recogniser needs the board as a shared object, so it starts on the board's first showing.
  added_ = addEventListener(rt::events::ADDED_TO_STAGE, [this](rt::Event& e) {
    if (e.targetObject().get() != this || click_) return;
    removeEventListener(rt::events::ADDED_TO_STAGE, added_);
    click_ = MouseClick::create(std::static_pointer_cast<ZiLiaoView>(shared()), &ZiLiaoView::onTap,
                                std::static_pointer_cast<ZiLiaoView>(shared()));
  });
}

void ZiLiaoView::onCreated() {
  keepCaptionUpright(*this);
}

void ZiLiaoView::onTap(const rt::Point&) {
  if (idx < FIRST_IDX || idx > LAST_IDX) return;
  core::Record data;
  data.set("idx", idx);
  events::ExEvent evt(events::msg::QA, data, true);
  dispatchEvent(evt);
}

}  // namespace ui::base
