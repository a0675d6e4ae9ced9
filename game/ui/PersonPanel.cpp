#include "game/ui/PersonPanel.h"

#include <algorithm>

#include "game/LibraryInstance.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/ui/base/Person.h"
#include "game/vo/SceneItemInfo.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace ui {

RT_REGISTER_CLASS("ui.PersonPanel", PersonPanel);

std::shared_ptr<PersonPanel> PersonPanel::getInstance() {
  return libraryInstance<PersonPanel>("ui.PersonPanel");
}

PersonPanel::PersonPanel() = default;

PersonPanel::~PersonPanel() {
  if (vo::SceneItemInfo::personLookup() && persons_.size() == PERSON_COUNT) vo::SceneItemInfo::personLookup() = {};
}

void PersonPanel::onCreated() {
  MovieClip::onCreated();
  holder_ = rt::makeObject<rt::Sprite>();
  holder_->setName("holder");
  holder_->setScaleX(PERSON_SCALE);
  holder_->setScaleY(PERSON_SCALE);
  addChild(holder_);
  auto& lib = rt::Library::instance();
  for (int n = base::Person::FIRST; n <= base::Person::LAST; ++n) {
    auto p = lib.createAs<base::Person>("ui.base.Person");
    if (!p) p = rt::makeObject<base::Person>();
    p->setNumber(n);
    persons_.push_back(p);
    holder_->addChild(p);
  }
  layoutHeld();
  holder_->setVisible(false);
  if (auto bar = getChildByName("bar")) bar->setVisible(false);

  std::weak_ptr<PersonPanel> weak = std::static_pointer_cast<PersonPanel>(shared());
  vo::SceneItemInfo::personLookup() = [weak](int n) -> std::shared_ptr<base::InteractiveObj> {
    auto panel = weak.lock();
    return panel ? panel->getPerson(n) : nullptr;
  };
  auto me = std::static_pointer_cast<PersonPanel>(shared());
  if (auto tab = getChildByName("tab"))
    tabPress_ = MouseTouch::addEventListener<PersonPanel>(*tab, rt::events::MOUSE_DOWN, me,
                                                          [](PersonPanel& p, rt::Event& e) { p.onTab(e); });
  anyPress_ = MouseTouch::addEventListener<PersonPanel>(*this, rt::events::MOUSE_DOWN, me,
                                                        [](PersonPanel& p, rt::Event& e) { p.onTouch(e); });
  core::Ticker::getInstance()->addListener(&PersonPanel::onTick, me);
}

std::shared_ptr<base::Person> PersonPanel::getPerson(int n) const {
  if (n < base::Person::FIRST || n > static_cast<int>(persons_.size())) return nullptr;
  return persons_[static_cast<std::size_t>(n - 1)];
}

std::vector<std::shared_ptr<base::Person>> PersonPanel::held() const {
  std::vector<std::shared_ptr<base::Person>> out;
  for (const auto& child : holder_->children())
    if (auto p = std::dynamic_pointer_cast<base::Person>(child)) out.push_back(p);
  return out;
}

bool PersonPanel::handlePerson(const std::shared_ptr<base::Person>& person) {
  if (!open_ || !person) return false;
  rt::Point at = globalToLocal(person->localToGlobal({0, 0}));
  if (at.y < -TAKE_BACK_ABOVE) return false;
  takeBack(person);
  return true;
}

void PersonPanel::takeBack(const std::shared_ptr<base::Person>& person) {
  person->stopMove();
  holder_->addChild(person);
  layoutHeld();
  idleMs_ = 0;
}

void PersonPanel::layoutHeld() {
  // Characters stand on the tray's floor in number order, small enough for all twenty to fit.
  auto list = held();
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->number() < b->number(); });
  double x = (SLOT / 2 + 10) / PERSON_SCALE;
  for (const auto& p : list) {
    holder_->addChild(p);
    p->setX(x);
    p->setY(100 / PERSON_SCALE);
    p->setScaleX(1);
    p->setScaleY(1);
    p->setRotation(0);
    p->setVisible(true);
    x += SLOT / PERSON_SCALE;
  }
}

void PersonPanel::initWithInfo(const core::Record*, const std::vector<int>& leaveOut) {
  // Residents leave the tray, so that their hall puts them at their places; every other character stays where
  // it is.
  for (int n : leaveOut)
    if (auto p = getPerson(n); p && p->parent() == holder_) holder_->removeChild(p);
  rt::trace("ui.PersonPanel", std::to_string(leaveOut.size()) + " residents left to their hall");
  layoutHeld();
}

void PersonPanel::openPanel() {
  if (open_) return;
  open_ = true;
  idleMs_ = 0;
  layoutHeld();
  holder_->setVisible(true);
  if (auto bar = getChildByName("bar")) bar->setVisible(true);
  send(-1);
}

void PersonPanel::closePanel() {
  if (!open_) return;
  open_ = false;
  holder_->setVisible(false);
  if (auto bar = getChildByName("bar")) bar->setVisible(false);
  send(1);
}

void PersonPanel::send(double direction) {
  events::ExEvent e(events::msg::PERSON_PANEL_MOVE, direction);
  dispatchEvent(e);
}

void PersonPanel::onTab(rt::Event& e) {
  e.stopPropagation();
  idleMs_ = 0;
  if (open_)
    closePanel();
  else
    openPanel();
}

void PersonPanel::onTouch(rt::Event& e) {
  // The tray keeps its presses: a press on it never scrolls the hall.
  e.stopPropagation();
  idleMs_ = 0;
}

void PersonPanel::onTick(core::Record& r) {
  idleMs_ += r.number("dt");
}

}  // namespace ui
