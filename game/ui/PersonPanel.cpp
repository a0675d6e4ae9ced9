/*
 * Runs the character tray: a row of equal slots that slides with the panel, scrolls under a
 * finger, and closes or opens a gap as characters leave or return. Presses become touch records,
 * and later moves turn a record into either a slide of the row or a drag event that takes the
 * character out; handlePerson puts one back. The children of list_ say who is in the row, slots_
 * mirrors them from left to right, and moved_ holds the glides still to be played. saveInfo and
 * initWithInfo carry the characters' places across a rebuild of the row.
 */
#include "game/ui/PersonPanel.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "game/LibraryInstance.h"
#include "game/LogApp.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Env.h"
#include "game/core/Random.h"
#include "game/core/Time.h"
#include "game/events/DragEvent.h"
#include "game/events/ExEvent.h"
#include "game/events/Messages.h"
#include "game/ui/ScreenFollow.h"
#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/Person.h"
#include "game/vo/SceneItemInfo.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"

namespace ui {

namespace {

constexpr double OPEN_SECONDS = 0.1;
constexpr double CLOSE_SECONDS = 0.3;
constexpr double RISE_SECONDS = 0.2;
constexpr double RISE_DELAY = 0.2;  // at most, drawn for each character

void playFx(const char* id) {
  controller::sound::SoundCtrller::getInstance()->showFx(id);
}

// Ends a character's pending glide or fall (one started by a drag the swap released, say) and its completion, so
// that nothing moves it later in a place it has left. `finish` first puts it where the glide would have left it.
void settleMotion(base::Person& p, bool finish) {
  auto& motion = p.motion();
  if (finish)
    for (const auto& t : motion.targets()) {
      if (t.prop == vo::PropVo::Prop::X)
        p.setX(t.value);
      else if (t.prop == vo::PropVo::Prop::Y)
        p.setY(t.value);
      else
        p.setRotation(t.value);
    }
  motion.dropTargets();
  motion.dropCompletion();
  motion.resetSpeed();
}

bool listed(const std::vector<int>& numbers, int n) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

}  // namespace

RT_REGISTER_CLASS("ui.PersonPanel", PersonPanel);

std::shared_ptr<PersonPanel> PersonPanel::getInstance() {
  return libraryInstance<PersonPanel>("ui.PersonPanel");
}

PersonPanel::PersonPanel() = default;

PersonPanel::~PersonPanel() {
  // The lookup is installed in onCreated after persons_ is filled, so a panel that goes before
  // that point leaves an existing lookup alone.
  if (vo::SceneItemInfo::personLookup() && persons_.size() == PERSON_COUNT) vo::SceneItemInfo::personLookup() = {};
}

void PersonPanel::onCreated() {
  MovieClip::onCreated();
  btn_ = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("btn"));
  list_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("personList"));
  if (!list_) {
    list_ = rt::makeObject<rt::Sprite>();
    list_->setName("personList");
    addChild(list_);
  }
  bar_ = getChildByName("bar");
  // The tray hit-tests its characters itself; their own presses would start a drag of their own.
  list_->setMouseChildren(false);
  if (btn_) btn_->gotoAndStop(1);
  setY(HIDE_Y);
  auto& lib = rt::Library::instance();
  for (int n = base::Person::FIRST; n <= base::Person::LAST; ++n) {
    auto p = lib.createAs<base::Person>("ui.base.Person");
    if (!p) p = rt::makeObject<base::Person>();
    // Character n is stored at index n - 1, which getPerson relies on.
    p->setNumber(n);
    persons_.push_back(p);
  }
  // Hidden until layoutRow has given the characters their places.
  list_->setVisible(false);

  std::weak_ptr<PersonPanel> weak = std::static_pointer_cast<PersonPanel>(shared());
  // The lookup outlives the panel's owners, so it holds the panel weakly and answers null once the
  // panel has gone.
  vo::SceneItemInfo::personLookup() = [weak](int n) -> std::shared_ptr<base::InteractiveObj> {
    auto panel = weak.lock();
    return panel ? panel->getPerson(n) : nullptr;
  };
  auto me = std::static_pointer_cast<PersonPanel>(shared());
  if (btn_)
    btnPress_ = MouseTouch::addEventListener<PersonPanel>(*btn_, rt::events::MOUSE_DOWN, me,
                                                          [](PersonPanel& p, rt::Event& e) { p.onButton(e); });
  anyPress_ = MouseTouch::addEventListener<PersonPanel>(*this, rt::events::MOUSE_DOWN, me,
                                                        [](PersonPanel& p, rt::Event& e) { p.onTouchDown(e); });
  followScreenWhileShown(me, [this] { fitScreen(); });
}

double PersonPanel::now() const {
  return core::env().clock ? core::nowMs() : 0;
}

bool PersonPanel::isIdle() const {
  return now() - lastActive_ > IDLE_MS;
}

bool PersonPanel::isOpen() const {
  // The button reaches frame 2 when the opening slide ends, so the panel does not count as open
  // while still rising, yet counts as closed as soon as closing starts.
  return targetOpen_ && (!btn_ || btn_->currentFrame() == 2);
}

void PersonPanel::fitScreen() {
  // The row spans the whole screen, whatever the window: row x 0 is the screen's left edge.
  auto screen = controller::ScreenSolution::getInstance();
  leftX_ = screen->getTopLeft(*this).x;
  screenWidth_ = screen->getTopRight(*this).x - leftX_;
  list_->setX(leftX_);
  if (bar_) {
    bar_->setX(leftX_);
    bar_->setWidth(screenWidth_);
  }
  // A new screen size also drops running glides and any scrolling, because the row is centred
  // anew.
  layoutRow();
}

std::shared_ptr<base::Person> PersonPanel::getPerson(int n) const {
  if (n < base::Person::FIRST || n > static_cast<int>(persons_.size())) return nullptr;
  return persons_[static_cast<std::size_t>(n - 1)];
}

std::vector<std::shared_ptr<base::Person>> PersonPanel::held() const {
  std::vector<std::shared_ptr<base::Person>> out;
  for (const auto& child : list_->children())
    if (auto p = std::dynamic_pointer_cast<base::Person>(child)) out.push_back(p);
  return out;
}

double PersonPanel::restY(const base::Person& p, bool open) const {
  // In a closed tray a character rests its own height below the row line, which is the distance it
  // rises on opening.
  return open ? ROW_Y : ROW_Y + p.height();
}

void PersonPanel::layoutRow() {
  // Pending glides were measured from the old positions and would push the characters off their
  // new slots.
  moved_.clear();
  tick_.reset();
  slots_.clear();
  for (const auto& p : held()) slots_.push_back({p, 0});
  rowWidth_ = SLOT * static_cast<double>(slots_.size());
  // If SLOT were 200 and HALF_SLOT 100, three characters on a 1000 wide screen would make a row of
  // 600, with centres at (1000 - 600) / 2 + 100 = 300, then 500 and 700.
  double x = (screenWidth_ - rowWidth_) / 2 + HALF_SLOT;
  for (auto& s : slots_) {
    s.targetX = x;
    s.view->setX(x);
    s.view->setY(restY(*s.view, targetOpen_));
    x += SLOT;
  }
  list_->setVisible(true);
}

void PersonPanel::onTouchDown(rt::Event& e) {
  if (!moved_.empty()) return;  // the hall underneath takes it
  touched();
  e.stopPropagation();
  playFx("FX_CLICK");
  auto rec = std::make_shared<vo::TouchedPointItem>();
  rec->touchedId = MouseTouch::getTouchID(e);
  rec->touchedPoint = rec->curPoint = MouseTouch::getLocalPt(e, *this);
  // Bounds and touch point are both in the panel's coordinates; where characters overlap, the
  // leftmost slot wins.
  for (const auto& s : slots_)
    if (s.view->getBounds(this).containsPoint(rec->touchedPoint)) {
      rec->view = s.view;
      break;
    }
  if (auto p = rec->viewAs<base::Person>()) {
    p->doAction(base::Action::SELECTED);
    // A second finger on the same character gets no record, so its moves and its release do
    // nothing to that character.
    for (const auto& other : touchedArr_)
      if (other->view == p) return;  // already held by another finger
  }
  touchedArr_.push_back(rec);
  // A finger on an empty spot slides the row from its first move; one on a character waits until
  // its direction is known.
  if (!slideItem_ && !rec->view) slideItem_ = rec;
  // The first finger installs the stage listeners, which serve the later fingers too. They sit on
  // the stage so that a finger is still followed after it leaves the panel.
  if (touchedArr_.size() == 1) {
    if (auto stage = core::env().stage) {
      auto me = std::static_pointer_cast<PersonPanel>(shared());
      fingerMove_ = MouseTouch::addEventListener<PersonPanel>(
          *stage, rt::events::MOUSE_MOVE, me, [](PersonPanel& p, rt::Event& ev) { p.onFingerMove(ev); });
      fingerUp_ = MouseTouch::addEventListener<PersonPanel>(*stage, rt::events::MOUSE_UP, me,
                                                            [](PersonPanel& p, rt::Event& ev) { p.onFingerUp(ev); });
    }
  }
}

void PersonPanel::onFingerMove(rt::Event& e) {
  touched();
  const int id = MouseTouch::getTouchID(e);
  const rt::Point pt = MouseTouch::getLocalPt(e, *this);
  if (slideItem_) {
    // While one finger slides the row, the moves of the others are ignored, so they cannot pull a
    // character out.
    if (slideItem_->touchedId != id) return;
    moveItems(pt.x - slideItem_->curPoint.x);
    slideItem_->curPoint.x = pt.x;
    return;
  }
  auto it = std::find_if(touchedArr_.begin(), touchedArr_.end(), [id](const auto& r) { return r->touchedId == id; });
  if (it == touchedArr_.end()) return;
  auto rec = *it;
  const double dx = pt.x - rec->touchedPoint.x, dy = pt.y - rec->touchedPoint.y;
  // The vertical test comes first, so a diagonal move past PULL_OUT both ways takes the character
  // out rather than sliding the row.
  if (std::abs(dy) > PULL_OUT && rec->view) {
    // The record leaves the tray before the event goes out, so the finger's later moves and its
    // release no longer act on it here.
    touchedArr_.erase(it);
    auto person = rec->viewAs<base::Person>();
    rt::TweenEngine::getInstance().killTweensOf(rec->view, false);
    // Up to here curPoint was in the panel's coordinates; the drag receives it in stage
    // coordinates.
    rec->curPoint = MouseTouch::getStagePt(e);
    events::DragEvent drag(events::msg::DRAG_START, rec);
    dispatchEvent(drag);
    // Taken into the drag first, then it says who it is: the talking face wins over the picked-up one.
    if (person) person->introSelf();
    // The gap is closed from slots_, so this works whatever parent the drag has given the
    // character.
    removePerson(person);
  } else if (std::abs(dx) > PULL_OUT) {
    slideItem_ = rec;
    // Sliding starts from the present point; otherwise the next move would make the row jump by
    // the distance already travelled.
    rec->curPoint.x = pt.x;
  }
}

void PersonPanel::onFingerUp(rt::Event& e) {
  const int id = MouseTouch::getTouchID(e);
  for (auto it = touchedArr_.rbegin(); it != touchedArr_.rend(); ++it) {
    if ((*it)->touchedId != id) continue;
    auto rec = *it;
    if (rec == slideItem_) slideItem_.reset();
    if (auto p = rec->viewAs<base::Person>()) p->doAction(base::Action::RELEASED);
    // A reverse iterator's base lies one element further on, so next(it).base() points at the
    // record just found.
    touchedArr_.erase(std::next(it).base());
    break;
  }
  autoAdjusted_ = false;
  if (!touchedArr_.empty()) return;
  stopFingers();
  // If glides are still running, onTick makes this check when the last one ends, because
  // autoAdjusted_ is now false.
  if (moved_.empty()) checkSide();
}

void PersonPanel::stopFingers() {
  touchedArr_.clear();
  slideItem_.reset();
  if (auto stage = core::env().stage) {
    MouseTouch::removeEventListener(*stage, fingerMove_);
    MouseTouch::removeEventListener(*stage, fingerUp_);
  }
  fingerMove_ = {};
  fingerUp_ = {};
}

void PersonPanel::moveItems(double dx) {
  if (slots_.empty()) return;
  const double left = slots_.front().view->x() - HALF_SLOT, right = slots_.back().view->x() + HALF_SLOT;
  // A drag that leaves a gap at either end is scaled by PAST_END. A row narrower than the screen
  // cannot cover both edges, so its drags are scaled each time.
  if (left + dx > 0 || right + dx < screenWidth_) dx *= PAST_END;
  for (auto& s : slots_) {
    s.view->setX(s.view->x() + dx);
    s.targetX += dx;
  }
}

void PersonPanel::checkSide() {
  // Set before the glides start, so that onTick does not check the sides again when they end.
  autoAdjusted_ = true;
  if (slots_.empty()) return;
  const double left = slots_.front().view->x() - HALF_SLOT, right = slots_.back().view->x() + HALF_SLOT;
  double dx = 0;
  // A narrow row goes to the middle: screen 1000, row 600 and left end 50 give 500 - 350 = 150. A
  // wide row moves only when an end stands further inside the screen than EDGE_GAP.
  if (rowWidth_ < screenWidth_)
    dx = screenWidth_ / 2 - (left + rowWidth_ / 2);
  else if (left > EDGE_GAP)
    dx = EDGE_GAP - left;
  else if (right + EDGE_GAP < screenWidth_)
    dx = screenWidth_ - EDGE_GAP - right;
  // A correction no larger than EDGE_GAP is not played, and the row stays where it was released.
  if (std::abs(dx) > EDGE_GAP) {
    for (auto& s : slots_) {
      s.targetX = s.view->x();
      glideBy(s, dx);
    }
    startGlide();
  } else {
    for (auto& s : slots_) s.targetX = s.view->x();
  }
}

void PersonPanel::glideBy(Slot& slot, double dx) {
  // targetX stays equal to the view's x plus the glides it still has to play. Glides for one
  // character may overlap and simply add up.
  slot.targetX += dx;
  moved_.push_back({slot.view, dx});
}

void PersonPanel::startGlide() {
  // One subscription plays the whole list, so glides added while it runs are picked up at the next
  // tick.
  if (moved_.empty() || tick_.active()) return;
  tick_ = core::Ticker::getInstance()->subscribe(&PersonPanel::onTick, std::static_pointer_cast<PersonPanel>(shared()));
}

void PersonPanel::onTick(core::Record& r) {
  const double step = ALIGN_SPEED * r.number("dt");
  for (auto it = moved_.begin(); it != moved_.end();) {
    // The last step takes just the remainder, so a glide never overshoots: with a step of 10, a dx
    // of -25 is played as -10, -10 and -5.
    if (std::abs(it->dx) <= step) {
      it->person->setX(it->person->x() + it->dx);
      it = moved_.erase(it);
    } else {
      const double s = it->dx < 0 ? -step : step;
      it->person->setX(it->person->x() + s);
      it->dx -= s;
      ++it;
    }
  }
  if (!moved_.empty()) return;
  tick_.reset();
  if (!autoAdjusted_) checkSide();
}

void PersonPanel::recentre() {
  // The new glides cover the full way from where each character stands now, so older ones must not
  // be added to them.
  moved_.clear();
  double x = (screenWidth_ - rowWidth_) / 2 + HALF_SLOT;
  for (auto& s : slots_) {
    s.targetX = s.view->x();
    glideBy(s, x - s.view->x());
    x += SLOT;
  }
}

void PersonPanel::removePerson(const std::shared_ptr<base::Person>& person) {
  std::erase_if(moved_, [&](const Glide& g) { return g.person == person; });
  auto at = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.view == person; });
  if (at == slots_.end()) return;
  // After the erase this index belongs to the former right neighbour, so slots below it lie left
  // of the gap and the others right of it.
  const auto gap = at - slots_.begin();
  slots_.erase(at);
  rowWidth_ -= SLOT;
  if (slots_.empty()) {
    rowWidth_ = 0;
    return;
  }
  if (rowWidth_ <= screenWidth_) {
    recentre();
  } else {
    const double w = SLOT;
    // leftAva is how far the row can move right before its left end stands EDGE_GAP inside the
    // screen; rightAva is the same for moving left.
    const double leftAva = EDGE_GAP - (slots_.front().view->x() - HALF_SLOT);
    const double rightAva = slots_.back().view->x() + HALF_SLOT - screenWidth_ + EDGE_GAP;
    // The two sides share the closing of the gap and their shifts differ by exactly one slot. With
    // w = 200, both move 100 if there is room; leftAva = 40 gives 40 and -160, and otherwise
    // rightAva = 60 gives 140 and -60.
    double before = w / 2, after = -w / 2;
    if (leftAva >= w / 2 && rightAva >= w / 2) {
    } else if (leftAva < w / 2) {
      before = leftAva;
      after = -(w - leftAva);
    } else {
      before = w - rightAva;
      after = -rightAva;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i)
      glideBy(slots_[i], static_cast<std::ptrdiff_t>(i) < gap ? before : after);
  }
  startGlide();
}

bool PersonPanel::handlePerson(const std::shared_ptr<base::Person>& person, bool force) {
  if (!person) return false;
  if (!force && !isOpen()) return false;
  // The character may hang under another parent with its own scale, so its position goes through
  // the stage into the panel's coordinates.
  const rt::Point feet = person->parent() ? globalToLocal(person->parent()->localToGlobal({person->x(), person->y()}))
                                          : rt::Point{person->x(), person->y()};
  // Negative y lies above the panel's origin; a character dropped higher than TAKE_BACK_ABOVE over
  // it is refused unless forced.
  if (!force && feet.y < -TAKE_BACK_ABOVE) return false;
  if (person->parent() == list_) removePerson(person);  // already in the row: it moves to the drop point
  const double rowX = feet.x - leftX_;
  // Compares with the targets rather than the current x, so the order is right even during a
  // glide. Targets 300, 500, 700 and a drop at 560 give index 2, before the 700.
  auto at = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.targetX > rowX; });
  const auto index = at - slots_.begin();
  settleMotion(*person, false);
  rt::TweenEngine::getInstance().killTweensOf(person, false);
  person->setX(rowX);
  person->doAction(base::Action::InPanel);
  std::erase_if(moved_, [&](const Glide& g) { return g.person == person; });
  // Row order is child order: the character goes before the first child of the slot it is inserted at.
  if (at != slots_.end())
    list_->addChildAt(person, list_->getChildIndex(at->view.get()));
  else
    list_->addChild(person);
  person->setY(ROW_Y);
  slots_.insert(at, {person, rowX});
  // The insertion invalidates `at`, so the index taken before it is used from here on.
  const auto i = static_cast<std::size_t>(index);
  if (slots_.size() == 1) {
    rowWidth_ = SLOT;
    glideBy(slots_[0], screenWidth_ / 2 - rowX);
  } else {
    rowWidth_ += SLOT;
    if (rowWidth_ <= screenWidth_) {
      recentre();
    } else {
      // In a row wider than the screen the neighbours make room by half a slot each. With SLOT
      // 200, targets 500 and 700 become 400 and 800, and a newcomer dropped at 560 glides 40 to
      // 600. At the right end it takes the place one slot after its left neighbour.
      for (std::size_t k = 0; k < slots_.size(); ++k)
        if (k != i) glideBy(slots_[k], k < i ? -SLOT / 2 : SLOT / 2);
      const double target = i + 1 < slots_.size() ? slots_[i + 1].targetX - SLOT : slots_[i - 1].targetX + SLOT;
      glideBy(slots_[i], target - rowX);
    }
  }
  startGlide();
  return true;
}

// Besides recording, this takes characters out of the exhibits that hold them; they return only
// when the snapshot is passed to initWithInfo.
PersonSnapshot PersonPanel::saveInfo() {
  PersonSnapshot info;
  for (const auto& p : held()) info.cur.push_back({p, p->x(), p->y()});
  for (const auto& p : persons_) {
    auto parent = p->parent();
    if (parent == list_) continue;
    // Finishes the glide first, so that the recorded place is where the character was going and
    // not a point on the way.
    settleMotion(*p, true);
    PersonSnapshot::Outside rec{p, p->visible(), p->status(), p->isOnRope, p->isSit, nullptr, nullptr};
    // A character without a parent is treated as a floor character, and its scene record then
    // decides whether it belongs here.
    const bool onFloor = !parent || std::dynamic_pointer_cast<base::BaseFloor>(parent->parent());
    if (!onFloor) {
      // Held by an exhibit: a placeholder keeps its seat and depth while it is away.
      auto holder = rt::makeObject<rt::Sprite>();
      holder->setX(p->x());
      holder->setY(p->y());
      parent->addChildAt(holder, parent->getChildIndex(p.get()));
      parent->removeChild(p);
      rec.holder = holder;
    } else if (auto sinfo = p->getSceneInfo(); sinfo && recordedHere(*sinfo)) {
      // The snapshot keeps its own copy, independent of what happens to the character's live
      // record.
      rec.sinfo = sinfo->clone();
    } else {
      continue;  // on no floor of this hall: another hall, or none, keeps it
    }
    info.others.push_back(std::move(rec));
  }
  return info;
}

bool PersonPanel::recordedHere(const vo::SceneItemInfo& info) {
  auto container = info.containerPtr();
  if (!container || !std::dynamic_pointer_cast<base::BaseFloor>(container->parent())) return false;
  // A container under another root, or detached from this one, does not belong to the hall this
  // panel is in.
  return container->root() == root();
}

void PersonPanel::takeIntoRow(const std::shared_ptr<base::Person>& p) {
  // No need to finish the glide, since layoutRow gives the character a new place anyway.
  settleMotion(*p, false);
  rt::TweenEngine::getInstance().killTweensOf(p, false);
  p->setVisible(true);
  p->doAction(base::Action::InPanel);
  // Children are appended, so the order of these calls becomes the order of the row.
  list_->addChild(p);
}

void PersonPanel::restore(PersonSnapshot::Outside& rec) {
  const auto& p = rec.view;
  if (rec.holder) {
    // The placeholder is moved out of the record, so a snapshot can put the character back into
    // its exhibit once.
    auto holder = std::move(rec.holder);
    auto parent = holder->parent();
    if (!parent) {
      rt::trace("ui.PersonPanel", p->name() + " lost its place: the exhibit that held it has gone");
      return;
    }
    p->setX(holder->x());
    p->setY(holder->y());
    // The character takes the placeholder's index before that one is removed, which restores its
    // depth among the siblings.
    parent->addChildAt(p, parent->getChildIndex(holder.get()));
    parent->removeChild(holder);
  } else if (rec.sinfo) {
    // Back on the floor at its place here; the hall attaches it when it is near the screen.
    auto container = rec.sinfo->containerPtr();
    if (auto parent = p->parent(); parent && parent != container) parent->removeChild(p);
    p->setX(rec.sinfo->x);
    p->setY(rec.sinfo->y);
    p->setSceneInfo(rec.sinfo);
    if (auto hall = container ? std::dynamic_pointer_cast<base::BaseFloor>(container->parent()) : nullptr)
      hall->updateSceneItem(rec.sinfo);
  }
  // Sleep is the one status carried over; any other becomes normal, and the rope or sitting pose
  // is then set again by its action. The rope wins if both were recorded.
  p->setStatus(rec.status == base::Person::SLEEP ? base::Person::SLEEP : base::Person::NORMAL);
  p->setVisible(rec.visible);
  if (rec.isOnRope) {
    // Hung back on the rope where it stands now.
    base::ActionObj rope(base::Action::OnRope);
    rope.pt = {p->x(), p->y()};
    p->doAction(rope);
  } else if (rec.isSit)
    p->doAction(base::Action::SIT);
}

void PersonPanel::initWithInfo(PersonSnapshot* snapshot, const std::vector<int>& leaveOut) {
  // Back to closed at once, with no finger, slide or glide left over from the hall before.
  rt::TweenEngine::getInstance().killTweensOf(shared(), false);
  // Closed directly rather than through closePanel, so no sound plays and no move message is sent.
  targetOpen_ = false;
  if (btn_) btn_->gotoAndStop(1);
  setY(HIDE_Y);
  stopFingers();
  moved_.clear();
  tick_.reset();
  // held() returns a copy, so removing children does not upset the loop.
  for (const auto& p : held()) list_->removeChild(p);
  if (!snapshot) {
    // Without a snapshot every character not in leaveOut joins the row, in number order, wherever
    // it was before.
    for (const auto& p : persons_)
      if (!listed(leaveOut, p->number())) takeIntoRow(p);
  } else {
    // Only the order of `cur` lasts: layoutRow below replaces the saved x and y.
    for (const auto& rec : snapshot->cur) {
      if (listed(leaveOut, rec.view->number())) continue;
      rec.view->setX(rec.x);
      rec.view->setY(rec.y);
      rec.view->setStatus(base::Person::NORMAL);
      takeIntoRow(rec.view);
    }
    for (auto& rec : snapshot->others)
      if (!listed(leaveOut, rec.view->number())) restore(rec);
  }
  layoutRow();
  // Once more at the next frame, when every character restored into the row has taken its size there.
  relayout_ =
      core::Ticker::getInstance()->subscribe(&PersonPanel::onRelayout, std::static_pointer_cast<PersonPanel>(shared()));
}

void PersonPanel::onRelayout(core::Record&) {
  // Runs once: the subscription is dropped at its first tick.
  relayout_.reset();
  layoutRow();
}

void PersonPanel::onButton(rt::Event& e) {
  // The button's press is the button's alone: no slide of the row, no click of the tray.
  e.stopPropagation();
  touched();
  LogApp::getInstance()->logEvent("人物按钮");
  // Decides by the target state, so a press during a slide turns the panel round.
  if (targetOpen_)
    closePanel();
  else
    openPanel();
}

void PersonPanel::slideTo(bool open) {
  targetOpen_ = open;
  touched();
  auto& tweens = rt::TweenEngine::getInstance();
  // The earlier slide has to go first, or it would fight the new one over y and could set the
  // button to the wrong frame.
  tweens.killTweensOf(shared(), false);
  std::uniform_real_distribution<double> delay(0, RISE_DELAY);
  for (const auto& s : slots_) {
    tweens.killTweensOf(s.view, false);
    // Each character draws its own delay, so they move one after another; the last is done at most
    // 0.4 seconds after the start, later than the panel's own 0.1 on opening.
    tweens.to(std::static_pointer_cast<rt::DisplayObject>(s.view), RISE_SECONDS, {{rt::prop::Y, restY(*s.view, open)}},
              {.delay = delay(core::random())});
  }
  std::weak_ptr<rt::MovieClip> weakBtn = btn_;
  tweens.to(shared(), open ? OPEN_SECONDS : CLOSE_SECONDS, {{rt::prop::Y, open ? SHOW_Y : HIDE_Y}},
            {.onComplete = [weakBtn, open] {
              if (auto b = weakBtn.lock()) b->gotoAndStop(open ? 2 : 1);
            }});
}

void PersonPanel::openPanel() {
  // A repeated call is silent: no sound, no new slide and no second message.
  if (targetOpen_) return;
  playFx("FX_OPEN_PANEL");
  slideTo(true);
  // The message goes out as the slide starts, not when it ends: -1 for opening, 1 for closing.
  send(-1);
}

void PersonPanel::closePanel() {
  if (!targetOpen_) return;
  playFx("FX_CLOSE_PANEL");
  slideTo(false);
  send(1);
}

void PersonPanel::send(double direction) {
  events::ExEvent e(events::msg::PERSON_PANEL_MOVE, direction);
  dispatchEvent(e);
}

}  // namespace ui
