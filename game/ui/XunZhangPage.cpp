/*
 * Lets the timeline of `view` decide when the medal board takes input. onOpen() hangs the close
 * and press listeners at the open frame; onClose() takes them off and plays on to the last frame,
 * where onClosed() detaches the page. In between, onPress() claims one touch in dragId_, onMove()
 * shifts the list by that touch's steps, and endDrag() gives the claim up on release, on close or
 * when the page leaves the stage.
 */
#include "game/ui/XunZhangPage.h"

#include <string>

#include "game/LogApp.h"
#include "game/vo/RewardData.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"
#include "runtime/Tween.h"

RT_REGISTER_CLASS("ui.XunZhangPage", ui::XunZhangPage);

namespace ui {

namespace {

constexpr const char* TRACE_NAME = "ui.XunZhangPage";
constexpr int WON_FRAME = 1;
constexpr int NOT_WON_FRAME = 2;

}  // namespace

XunZhangPage::XunZhangPage() {
  stop();
}

// The move and release listeners hang on the display root, which can outlive the page, so a page
// destroyed in mid-drag has to take them off itself. If the root is already gone, the weak pointer
// yields null and there is nothing to remove.
XunZhangPage::~XunZhangPage() {
  if (auto r = dragRoot_.lock()) {
    MouseTouch::removeEventListener(*r, move_);
    MouseTouch::removeEventListener(*r, release_);
  }
}

std::shared_ptr<XunZhangPage> XunZhangPage::self() {
  return std::static_pointer_cast<XunZhangPage>(shared());
}

std::shared_ptr<rt::MovieClip> XunZhangPage::view() const {
  return getChildByNameAs<rt::MovieClip>("view");
}

namespace {
std::shared_ptr<rt::DisplayObjectContainer> itemsOf(const rt::MovieClip* view) {
  return view ? view->getChildByNameAs<rt::DisplayObjectContainer>("items") : nullptr;
}
}  // namespace

std::shared_ptr<rt::DisplayObject> XunZhangPage::listView() const {
  auto items = itemsOf(view().get());
  return items ? items->getChildByName("listView") : nullptr;
}

std::shared_ptr<rt::MovieClip> XunZhangPage::item(int n) const {
  auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(listView());
  return list ? list->getChildByNameAs<rt::MovieClip>("b" + std::to_string(n)) : nullptr;
}

void XunZhangPage::onCreated() {
  stop();
  auto clip = view();
  if (!clip) {
    rt::trace(TRACE_NAME, "no view in the medal page's content");
    return;
  }
  clip->stop();
  // The page holds the clip and the clip holds its scripts, so a strong pointer captured here
  // would close a cycle and keep the page alive.
  std::weak_ptr<XunZhangPage> weak = self();
  clip->addFrameScript(1, [weak] {
    if (auto page = weak.lock())
      if (auto v = page->view()) v->stop();
  });
  clip->addFrameScript(OPEN_FRAME, [weak] {
    if (auto page = weak.lock()) page->onOpen();
  });
  clip->addFrameScript(clip->totalFrames(), [weak] {
    if (auto page = weak.lock()) page->onClosed();
  });
  // The list shows through the drag area only.
  if (auto items = itemsOf(clip.get()))
    if (auto box = items->declaredBounds()) items->setScrollRect(*box);

  auto record = vo::RewardData::getInstance();
  for (int n = vo::RewardData::FIRST_MEDAL; n <= vo::RewardData::LAST_MEDAL; ++n)
    if (auto medal = item(n)) medal->gotoAndStop(record->hasGot(n) ? WON_FRAME : NOT_WON_FRAME);
  // The loop above shows the medals won so far; this listener carries the later ones, so the
  // record is not read again when the page is shown.
  record->addListener(&XunZhangPage::onMedalWon, self());

  // A page taken off in mid-drag would otherwise leave its listeners on the root. The list jumps
  // to its limit without a glide here, as nobody sees it move.
  addEventListener<XunZhangPage>(rt::events::REMOVED_FROM_STAGE, self(),
                                 [](XunZhangPage& page, rt::Event&) { page.endDrag(false); });
}

void XunZhangPage::show() {
  LogApp::getInstance()->logEvent(LOG_NAME);
  if (auto clip = view()) clip->gotoAndPlay(2);
}

void XunZhangPage::onMedalWon(core::Record& data) {
  if (auto medal = item(static_cast<int>(data.number("idx")))) medal->gotoAndStop(WON_FRAME);
}

void XunZhangPage::onOpen() {
  auto clip = view();
  if (!clip) return;
  clip->stop();
  // A second arrival at the open frame would overwrite closeTap_ and press_, and the first pair of
  // listeners could then no longer be removed.
  if (interactive_) return;
  interactive_ = true;
  auto me = self();
  if (auto close = clip->getChildByName("btnClose"))
    closeTap_ = MouseTouch::addEventListener<XunZhangPage>(*close, rt::events::CLICK, me,
                                                           [](XunZhangPage& page, rt::Event&) { page.onClose(); });
  if (auto items = itemsOf(clip.get()))
    press_ = MouseTouch::addEventListener<XunZhangPage>(*items, rt::events::MOUSE_DOWN, me,
                                                        [](XunZhangPage& page, rt::Event& e) { page.onPress(e); });
}

void XunZhangPage::onClose() {
  if (!interactive_) return;
  interactive_ = false;
  auto clip = view();
  if (clip) {
    if (auto close = clip->getChildByName("btnClose")) MouseTouch::removeEventListener(*close, closeTap_);
    if (auto items = itemsOf(clip.get())) MouseTouch::removeEventListener(*items, press_);
  }
  closeTap_ = {};
  press_ = {};
  // One finger may still hold the list while another taps the close button.
  endDrag(true);
  // Starts one past the open frame, at 35, because playing from 34 would run onOpen() again and
  // stop there.
  if (clip) clip->gotoAndPlay(OPEN_FRAME + 1);
}

void XunZhangPage::onClosed() {
  if (auto clip = view()) clip->gotoAndStop(1);
  if (auto holder = parent()) holder->removeChild(this);
}

// Starts a drag. The checks come before dragId_ is set, so a press that fails them leaves no claim
// to block the next one. Move and release are heard on the root, so the drag goes on when the
// finger leaves the items area.
void XunZhangPage::onPress(rt::Event& e) {
  if (dragId_) return;  // one finger at a time
  auto list = listView();
  auto items = itemsOf(view().get());
  auto r = root();
  if (!list || !items || !r) return;
  dragId_ = MouseTouch::getTouchID(e);
  // Measured in the items area, which stays still. Measured in the list, each step would be
  // distorted by the list's own movement.
  lastY_ = MouseTouch::getLocalPt(e, *items).y;
  // A glide still running from the last release would pull the list against the finger.
  rt::TweenEngine::getInstance().killTweensOf(list);
  dragRoot_ = r;
  auto me = self();
  move_ = MouseTouch::addEventListener<XunZhangPage>(*r, rt::events::MOUSE_MOVE, me,
                                                     [](XunZhangPage& page, rt::Event& ev) { page.onMove(ev); });
  release_ = MouseTouch::addEventListener<XunZhangPage>(*r, rt::events::MOUSE_UP, me,
                                                        [](XunZhangPage& page, rt::Event& ev) { page.onRelease(ev); });
}

void XunZhangPage::onMove(rt::Event& e) {
  if (!dragId_ || MouseTouch::getTouchID(e) != *dragId_) return;
  auto list = listView();
  auto items = itemsOf(view().get());
  if (!list || !items) return;
  const double y = MouseTouch::getLocalPt(e, *items).y;
  double dy = y - lastY_;
  lastY_ = y;
  // Past either end the list follows the finger at half speed.
  if ((list->y() < LIST_BOTTOM && dy < 0) || (list->y() > LIST_TOP && dy > 0)) dy /= 2;
  // With the list at y 40, past LIST_TOP, a finger step of +10 gives 45, while a step of -10
  // counts in full and gives 30.
  list->setY(list->y() + dy);
}

void XunZhangPage::onRelease(rt::Event& e) {
  if (!dragId_ || MouseTouch::getTouchID(e) != *dragId_) return;
  endDrag(true);
}

void XunZhangPage::endDrag(bool glide) {
  if (!dragId_) return;
  // Cleared first, so a further call for the same drag, such as removal after release, returns at
  // the top.
  dragId_.reset();
  if (auto r = dragRoot_.lock()) {
    MouseTouch::removeEventListener(*r, move_);
    MouseTouch::removeEventListener(*r, release_);
  }
  dragRoot_.reset();
  move_ = {};
  release_ = {};
  auto list = listView();
  if (!list) return;
  const double y = list->y();
  // Clamps to the rest range: -900 becomes -850, 60 becomes 26, and 0 stays where it is.
  const double target = y < LIST_BOTTOM ? LIST_BOTTOM : (y > LIST_TOP ? LIST_TOP : y);
  if (target == y) return;
  if (glide)
    rt::TweenEngine::getInstance().to(list, GLIDE_SECONDS, {{rt::prop::Y, target}}, {.ease = rt::Ease::linear()});
  else
    list->setY(target);
}

}  // namespace ui
