/*
 * Sends game events from a child display object and checks which of them reach its parent and with
 * what payload, then checks that clones keep flags and payload. Tree's listeners append each
 * arrival to one string, so a single comparison covers the number of events, their order and their
 * contents. An event carries a record, a bare number or, for a drag, a touched point item.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/events/DragEvent.h"
#include "game/events/ExEvent.h"
#include "runtime/DisplayObject.h"

namespace {

// A child inside a parent; the parent records which game events reach it and what they carry.
struct Tree {
  std::shared_ptr<rt::Sprite> parent = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> child = std::make_shared<rt::Sprite>();
  std::string heard;
  // The listeners capture this, so a Tree has to stay where it was built while events are sent.
  Tree() {
    parent->addChild(child);
    for (const char* type : {events::msg::QA, events::msg::PERSON_PANEL_MOVE, events::msg::DRAG_START})
      parent->addEventListener(type, [this](rt::Event& e) {
        heard += e.type();
        // hasNumber() decides which payload is read: a record event reports its idx, a number
        // event the number itself.
        if (auto* ex = e.as<events::ExEvent>())
          heard += ex->hasNumber() ? " n=" + std::to_string(static_cast<int>(ex->number()))
                                   : " idx=" + std::to_string(static_cast<int>(ex->data().number("idx")));
        // Reads the item without a null check, so a drag event sent through a Tree needs one.
        if (auto* d = e.as<events::DragEvent>()) heard += " id=" + std::to_string(d->touchedPointItem->touchedId);
        heard += ";";
      });
  }
};

TEST(GameEvents, WhatRisesToTheParentAndWhatItCarries) {
  struct Case {
    const char* name;
    std::function<void(rt::DisplayObject&)> send;
    const char* heard;
  };
  const Case cases[] = {
      {"a rising record event",
       [](rt::DisplayObject& o) {
         events::ExEvent e(events::msg::QA, core::Record().set("idx", 12), true);
         o.dispatchEvent(e);
       },
       "QA idx=12;"},
      {"a data event does not rise unless asked",
       [](rt::DisplayObject& o) {
         events::ExEvent e(events::msg::QA, core::Record().set("idx", 12));
         o.dispatchEvent(e);
       },
       ""},
      {"a bare number, sent again as a copy",
       [](rt::DisplayObject& o) {
         events::ExEvent e(events::msg::PERSON_PANEL_MOVE, -1.0, true);
         o.dispatchEvent(e);
         // The copy is made after the first dispatch and must rise just as the original did, so
         // the same entry is expected twice.
         auto again = e.clone();
         o.dispatchEvent(again);
       },
       "PersonPanelMove n=-1;PersonPanelMove n=-1;"},
      {"a drag event rises by default, and its copy keeps the record",
       [](rt::DisplayObject& o) {
         auto item = std::make_shared<vo::TouchedPointItem>();
         item->touchedId = -9999;
         events::DragEvent e(events::msg::DRAG_START, item);
         o.dispatchEvent(e);
         auto again = e.clone();
         o.dispatchEvent(again);
       },
       "drag_start id=-9999;drag_start id=-9999;"},
  };
  for (const auto& c : cases) {
    // A new Tree for each case, so heard starts empty and an empty result means that nothing
    // reached the parent.
    Tree t;
    c.send(*t.child);
    EXPECT_EQ(t.heard, c.heard) << c.name;
  }
}

TEST(GameEvents, CopiesKeepFlagsAndPayload) {
  events::ExEvent e(events::msg::LAMP, core::Record().set("str", "lamp1").set("visible", true), true, true);
  const auto copy = e.clone();
  EXPECT_TRUE(copy.bubbles());
  EXPECT_TRUE(copy.cancelable());
  EXPECT_EQ(copy.data().text("str"), "lamp1");
  EXPECT_TRUE(copy.data().boolean("visible"));
  EXPECT_FALSE(copy.hasNumber());

  auto handler = std::make_shared<rt::Sprite>();
  // The last argument turns bubbling off, against the default for drag events, so the copy has to
  // take the flag from the original and not from the default.
  events::DragEvent d(events::msg::DRAG_DROP, std::make_shared<vo::TouchedPointItem>(), handler, false);
  const auto dcopy = d.clone();
  EXPECT_EQ(dcopy.lastHandler, handler);
  // Compares pointers: the copy shares the item with the original and does not duplicate it.
  EXPECT_EQ(dcopy.touchedPointItem, d.touchedPointItem);
  EXPECT_FALSE(dcopy.bubbles());
  EXPECT_FALSE(dcopy.cancelable());
}

}  // namespace
