// The character tray at the bottom of a hall: it holds the characters that are not in the hall and hands them
// out. The tab opens and closes it; opening and closing tell the game screen with "PersonPanelMove" (-1 opening,
// 1 closing), sent on the tray itself, so that the hall can make room.
//
// A character pulled out of the tray is dragged like any draggable object (its own press starts the drag); on the
// drop the game screen offers it back with handlePerson, which takes it while the tray is open and the drop point
// is at most 80 px above the tray's top edge.
//
// The per-hall snapshots keep every character where it is: saveInfo gives an empty snapshot, and initWithInfo
// only takes a hall's residents out of the tray on its first entry so that the hall places them.
#pragma once

#include <memory>
#include <vector>

#include "game/MouseTouch.h"
#include "game/core/Record.h"
#include "runtime/MovieClip.h"

namespace ui::base {
class Person;
}

namespace ui {

class PersonPanel : public rt::MovieClip {
 public:
  static constexpr int PERSON_COUNT = 20;
  static constexpr double TAKE_BACK_ABOVE = 80;  // px above the tray's top edge
  static constexpr double IDLE_MS = 10000;
  static constexpr double SLOT = 36;  // px between two characters in the tray
  static constexpr double PERSON_SCALE = 0.5;

  static std::shared_ptr<PersonPanel> getInstance();

  PersonPanel();
  ~PersonPanel() override;
  void onCreated() override;

  // Character n (1 to 20), or null.
  std::shared_ptr<base::Person> getPerson(int n) const;
  // Takes a dropped character back when the tray is open and the character is close enough above it.
  bool handlePerson(const std::shared_ptr<base::Person>& person);
  // Puts a character into the tray whatever the tray's state (a drop with no hall to take it).
  void takeBack(const std::shared_ptr<base::Person>& person);

  void openPanel();
  void closePanel();
  bool isOpen() const { return open_; }
  // More than 10 s of ticker time since the last touch on the tray.
  bool isIdle() const { return idleMs_ > IDLE_MS; }

  core::Record saveInfo() const { return {}; }
  void initWithInfo(const core::Record* snapshot, const std::vector<int>& leaveOut);

  // The characters now in the tray, in tray order.
  std::vector<std::shared_ptr<base::Person>> held() const;

 private:
  void layoutHeld();
  void onTab(rt::Event& e);
  void onTouch(rt::Event& e);
  void onTick(core::Record& r);
  void send(double direction);

  std::vector<std::shared_ptr<base::Person>> persons_;
  std::shared_ptr<rt::Sprite> holder_;
  MouseTouch::Registration tabPress_;
  MouseTouch::Registration anyPress_;
  bool open_ = false;
  double idleMs_ = 0;
};

}  // namespace ui
