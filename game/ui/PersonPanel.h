// The character tray at the bottom of a hall. It owns the twenty characters (getPerson) and holds, in its row, the
// ones that are not in the hall. Its button slides it open and closed; opening and closing tell the game screen
// with "PersonPanelMove" (-1 opening, 1 closing), sent on the tray itself, so that the hall can make room.
//
// Fingers on the open tray scroll the row sideways (one finger at a time; past the ends the row follows at 0.3 of
// the finger) or pull a character more than 30 px up or down out of the row, which hands it to the game screen's
// drag with "drag_start". On the drop the game screen offers every character back with handlePerson, which puts it
// into the row at the drop point while the tray is open and the point is at most 80 px above the tray's top edge.
// The row glides to close the gaps, and back to the screen's edges or its centre once the last finger is gone.
//
// Each hall shows the characters where the child left them there: leaving a hall takes a PersonSnapshot
// (saveInfo), entering it again puts them back from it (initWithInfo).
#pragma once

#include <memory>
#include <vector>

#include "game/MouseTouch.h"
#include "game/core/Record.h"
#include "game/core/Ticker.h"
#include "game/vo/TouchedPointItem.h"
#include "runtime/MovieClip.h"

namespace ui::base {
class Person;
}

namespace vo {
class SceneItemInfo;
}

namespace ui {

// Where the twenty characters were in a hall when the child left it; the game screen keeps one per hall.
struct PersonSnapshot {
  // A character of the tray's row, in row order, at its place in the row.
  struct InRow {
    std::shared_ptr<base::Person> view;
    double x = 0, y = 0;
  };
  // A character out of the tray, in number order, with its look and pose; exactly one of `holder` and `sinfo`.
  struct Outside {
    std::shared_ptr<base::Person> view;
    bool visible = true;
    int status = 0;
    bool isOnRope = false;
    bool isSit = false;
    // An empty container left in the exhibit that held the character, at its child index and position; the
    // character itself was taken out of the hall. Null once the character is back.
    std::shared_ptr<rt::DisplayObjectContainer> holder;
    // A copy of the floor record of a character standing on the hall's floor, which stays where it is.
    std::shared_ptr<vo::SceneItemInfo> sinfo;
  };
  std::vector<InRow> cur;
  std::vector<Outside> others;
};

class PersonPanel : public rt::MovieClip {
 public:
  static constexpr int PERSON_COUNT = 20;
  static constexpr double TAKE_BACK_ABOVE = 80;  // px above the tray's top edge
  static constexpr double IDLE_MS = 10000;
  static constexpr double SHOW_Y = 920;     // the tray's top edge while open
  static constexpr double HIDE_Y = 1060;    // ... while closed: the button alone shows
  static constexpr double ROW_Y = 150;      // the characters' feet in the open row
  static constexpr double HALF_SLOT = 120;  // a slot spans this much on either side of its character
  static constexpr double SLOT = 2 * HALF_SLOT;
  static constexpr double PULL_OUT = 30;      // px a finger moves before it pulls out or scrolls
  static constexpr double PAST_END = 0.3;     // the row's share of a finger's move past an end
  static constexpr double EDGE_GAP = 20;      // the gap the row glides back to at a screen edge
  static constexpr double ALIGN_SPEED = 0.9;  // px per ms of a glide

  // One place of the row.
  struct Slot {
    std::shared_ptr<base::Person> view;
    double targetX = 0;
  };

  static std::shared_ptr<PersonPanel> getInstance();

  PersonPanel();
  ~PersonPanel() override;
  void onCreated() override;

  // Character n (1 to 20), or null.
  std::shared_ptr<base::Person> getPerson(int n) const;
  // Takes a dropped character into the row at its drop point; without `force` only while the tray is open and the
  // character's feet are at most 80 px above the tray.
  bool handlePerson(const std::shared_ptr<base::Person>& person, bool force = false);
  // Puts a character into the tray whatever the tray's state (a drop with no hall to take it).
  void addPerson(const std::shared_ptr<base::Person>& person) { handlePerson(person, true); }

  // What the button does: slide the tray open or closed. Both do nothing when the tray is already going that way.
  void openPanel();
  void closePanel();
  // Open and staying so: the opening slide has ended and no closing one has started.
  bool isOpen() const;
  // More than 10 s since the last touch on the tray or its button.
  bool isIdle() const;
  bool isGliding() const { return !moved_.empty(); }

  // Where every character is in the hall being left (still on the display, with no drag left). Characters held
  // by exhibits leave the hall, a placeholder keeping their place; those on this hall's floor stay there.
  PersonSnapshot saveInfo();
  // Closes the tray at once and fills it for the hall being entered: from its snapshot (whose placeholders are
  // used up), or with no snapshot every character in number order. Characters in `leaveOut` stay where they are.
  void initWithInfo(PersonSnapshot* snapshot, const std::vector<int>& leaveOut);

  // The characters now in the row, in row order.
  std::vector<std::shared_ptr<base::Person>> held() const;
  const std::vector<Slot>& slots() const { return slots_; }
  double rowWidth() const { return rowWidth_; }
  double screenWidth() const { return screenWidth_; }
  std::shared_ptr<rt::DisplayObjectContainer> personList() const { return list_; }

 private:
  struct Glide {
    std::shared_ptr<base::Person> person;
    double dx = 0;
  };

  void fitScreen();
  void layoutRow();
  void onButton(rt::Event& e);
  void onTouchDown(rt::Event& e);
  void onFingerMove(rt::Event& e);
  void onFingerUp(rt::Event& e);
  // Forgets every finger on the tray.
  void stopFingers();
  void onTick(core::Record& r);
  void onRelayout(core::Record& r);
  // A character joins the end of the row as it comes back into the tray.
  void takeIntoRow(const std::shared_ptr<base::Person>& p);
  void restore(PersonSnapshot::Outside& rec);
  // Whether the character's floor record belongs to the hall on the display with the tray.
  bool recordedHere(const vo::SceneItemInfo& info);
  void moveItems(double dx);
  void checkSide();
  void glideBy(Slot& slot, double dx);
  void startGlide();
  void removePerson(const std::shared_ptr<base::Person>& person);
  void recentre();
  void slideTo(bool open);
  void send(double direction);
  double restY(const base::Person& p, bool open) const;
  void touched() { lastActive_ = now(); }
  double now() const;

  std::vector<std::shared_ptr<base::Person>> persons_;
  std::shared_ptr<rt::DisplayObjectContainer> list_;
  std::shared_ptr<rt::MovieClip> btn_;
  std::shared_ptr<rt::DisplayObject> bar_;
  std::vector<Slot> slots_;
  double rowWidth_ = 0;
  double leftX_ = 0, screenWidth_ = 0;
  std::vector<std::shared_ptr<vo::TouchedPointItem>> touchedArr_;
  std::shared_ptr<vo::TouchedPointItem> slideItem_;
  std::vector<Glide> moved_;
  bool autoAdjusted_ = false;
  bool targetOpen_ = false;
  double lastActive_ = 0;
  MouseTouch::Registration btnPress_;
  MouseTouch::Registration anyPress_;
  MouseTouch::Registration fingerMove_;
  MouseTouch::Registration fingerUp_;
  core::Subscription tick_;
  core::Subscription relayout_;
};

}  // namespace ui
