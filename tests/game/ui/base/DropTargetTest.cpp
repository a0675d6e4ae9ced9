/*
 * Checks which drop target answers when an item is let go, by calling findHandler and comparing
 * the returned handler's address with the expected object. The small subclasses open up the
 * protected lists and accept any item in canAcceptItem, so the result hangs on type lists,
 * visibility, nesting, the last handler and the display tree. Most tests build a tree under the
 * hall's layer, list holders where the search should enter them, and drop an apple. The last test
 * instead measures where a dropped item lies in a target's own space, with and without a parent.
 */
#include "game/ui/base/DropContainer.h"
#include "game/ui/base/InteractiveContainer.h"
#include "game/ui/base/SceneFixture.h"

namespace {

using scenetest::boxed;
using scenetest::SceneHost;
using ui::base::IDropHandler;
using ui::base::InteractiveObj;
using vo::ItemType;

// A target that accepts whatever its lists let through, with lists and holders set from outside.
class Shelf : public ui::base::DropContainer {
 public:
  // Replaces both lists at once. Passing {STONE} and {} later turns a shelf that took an apple
  // into one that refuses it, which the tests use to take a target out of the running.
  void setLists(std::vector<ItemType> accept, std::vector<ItemType> refuse) {
    acceptableList = std::move(accept);
    disacceptableList = std::move(refuse);
  }
  // Listing a holder does not put it in the display tree, so callers also need addChild. The order
  // of calls matters, since holders are searched in list order.
  void listHolder(const std::shared_ptr<rt::DisplayObjectContainer>& c) { childContainers.push_back(c); }
  // The list keeps weak references, so each is locked and compared by identity. An expired entry
  // locks to null and stays in the list unless c is null.
  void unlistHolder(const std::shared_ptr<rt::DisplayObjectContainer>& c) {
    std::erase_if(childContainers, [&](const auto& weak) { return weak.lock() == c; });
  }
  rt::Point localPt(const InteractiveObj& v) { return getLocalPt(v); }

  // Runs the hook before the base class consults any list, so a target that goes on to refuse the
  // item can still alter the tree in the middle of an outer target's search.
  std::shared_ptr<IDropHandler> findHandler(const vo::TouchedPointItem& item,
                                            const IDropHandler* lastHandler = nullptr) override {
    if (onAsked) onAsked();
    return DropContainer::findHandler(item, lastHandler);
  }
  // Run each time the target is asked, before it answers.
  std::function<void()> onAsked;

 protected:
  bool canAcceptItem(const vo::TouchedPointItem&) override { return true; }
};

class Person : public ui::base::InteractiveContainer {
 public:
  Person() { type = ItemType::PERSON; }
  void listHolder(const std::shared_ptr<rt::DisplayObjectContainer>& c) { childContainers.push_back(c); }

 protected:
  bool canAcceptItem(const vo::TouchedPointItem&) override { return true; }
};

vo::TouchedPointItem dropOf(const std::shared_ptr<rt::DisplayObject>& view) {
  vo::TouchedPointItem item;
  item.view = view;
  return item;
}

std::shared_ptr<InteractiveObj> ofType(ItemType type) {
  auto o = boxed<InteractiveObj>();
  o->type = type;
  return o;
}

// The upcast gives shelves and persons one pointer type to compare with an answer's get(). The
// result owns nothing, so the test's shared pointer must outlive it.
template <class T>
IDropHandler* asHandler(const std::shared_ptr<T>& t) {
  return static_cast<IDropHandler*>(t.get());
}

class DropTargetTest : public ::testing::Test {
 protected:
  SceneHost h;
};

TEST_F(DropTargetTest, TheTypeListsDecide) {
  struct Case {
    const char* what;
    std::vector<ItemType> accept, refuse;
    ItemType type;
    bool taken;
  };
  // A non-empty accept list decides alone: a stone in both lists is taken, and a key is turned
  // away simply for not being a stone. With an empty accept list the refusals decide, so {CART}
  // stops a cart but lets an apple through.
  const Case cases[] = {
      {"only stones: a stone", {ItemType::STONE}, {}, ItemType::STONE, true},
      {"only stones: a cart", {ItemType::STONE}, {}, ItemType::CART, false},
      {"only stones: a character", {ItemType::STONE}, {}, ItemType::PERSON, false},
      {"only stones: a key, though no list refuses it", {ItemType::STONE}, {ItemType::KEY}, ItemType::KEY, false},
      {"only stones, whatever the refusals", {ItemType::STONE}, {ItemType::STONE}, ItemType::STONE, true},
      {"default lists: a cart", {}, {ItemType::CART}, ItemType::CART, false},
      {"default lists: a character", {}, {ItemType::CART}, ItemType::PERSON, true},
      {"default lists: an apple", {}, {ItemType::CART}, ItemType::APPLE, true},
      {"characters refused", {}, {ItemType::CART, ItemType::PERSON}, ItemType::PERSON, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto shelf = rt::makeObject<Shelf>();
    shelf->setLists(c.accept, c.refuse);
    h.hall->layer->addChild(shelf);
    auto answer = shelf->findHandler(dropOf(ofType(c.type)));
    EXPECT_EQ(answer.get(), c.taken ? asHandler(shelf) : nullptr);
  }
}

TEST_F(DropTargetTest, AHiddenTargetAndEveryTargetInsideItAcceptNothing) {
  auto outer = rt::makeObject<Shelf>();
  auto inner = rt::makeObject<Shelf>();
  auto clip = rt::makeObject<rt::Sprite>();
  h.hall->layer->addChild(clip);
  clip->addChild(outer);
  outer->addChild(inner);
  const auto apple = dropOf(ofType(ItemType::APPLE));
  // Establishes that the apple is taken while everything is visible. Without this, the null
  // answers below could have some other cause.
  ASSERT_NE(outer->findHandler(apple), nullptr);

  outer->setVisible(false);
  EXPECT_EQ(outer->findHandler(apple), nullptr);
  EXPECT_EQ(inner->findHandler(apple), nullptr);
  // Shown again so that the last null answer can come only from the hidden clip.
  outer->setVisible(true);
  clip->setVisible(false);
  EXPECT_EQ(outer->findHandler(apple), nullptr) << "inside a hidden clip";
}

TEST_F(DropTargetTest, NestedTargetsAreAskedFirstInHolderAndChildOrder) {
  auto shelf = rt::makeObject<Shelf>();
  auto holderA = rt::makeObject<rt::Sprite>();
  auto holderB = rt::makeObject<rt::Sprite>();
  shelf->addChild(holderA);
  shelf->addChild(holderB);
  // Listed in the opposite order to the child order, so that b0 answering first shows that the
  // list's order counts and not the display order.
  shelf->listHolder(holderB);
  shelf->listHolder(holderA);
  auto a0 = rt::makeObject<Shelf>(), a1 = rt::makeObject<Shelf>(), b0 = rt::makeObject<Shelf>();
  auto own = rt::makeObject<Shelf>();  // a direct child of the shelf itself
  holderA->addChild(a0);
  holderA->addChild(a1);
  holderB->addChild(b0);
  shelf->addChild(own);
  h.hall->layer->addChild(shelf);
  const auto apple = dropOf(ofType(ItemType::APPLE));

  struct Step {
    const char* what;
    std::shared_ptr<Shelf> hide;  // refuses from now on
    IDropHandler* expected;
  };
  // The steps build on each other, because a target that has begun to refuse stays that way. By
  // the third step b0 and a0 both refuse, which leaves a1; by the last, only the shelf itself is
  // left to answer.
  const Step steps[] = {
      {"the earlier holder in the list", nullptr, asHandler(b0)},
      {"then the lower child index", b0, asHandler(a0)},
      {"next child", a0, asHandler(a1)},
      {"then the target's own children", a1, asHandler(own)},
      {"the target itself last", own, asHandler(shelf)},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.hide) s.hide->setLists({ItemType::STONE}, {});
    EXPECT_EQ(shelf->findHandler(apple).get(), s.expected);
  }
}

// A target asked during a search may change what is being searched: it leaves its holder, or the target above it
// stops listing the holder. The search goes on over the holders and children there were when it started, so the
// targets after the changed one are still asked.
TEST_F(DropTargetTest, ATargetThatChangesTheSearchWhileAskedSkipsNoOther) {
  struct Case {
    const char* what;
    std::function<void(Shelf& outer, Shelf& asked, rt::DisplayObjectContainer& holder)> change;
    bool besideAccepts;   // the target after it in the same holder
    bool answerIsBeside;  // else the target in the next holder answers
  };
  // In the first case the asked target leaves index 0 and its neighbour slides from 1 to 0, so a
  // walk over the live children by index would step past it. In the second, the next holder slides
  // down the list in the same way; the neighbour refuses there, so the answer has to come from
  // that holder.
  const Case cases[] = {
      {"it leaves its holder: the target beside it is asked",
       [](Shelf&, Shelf& asked, rt::DisplayObjectContainer& holder) { holder.removeChild(asked.shared()); }, true,
       true},
      {"its holder is no longer listed: the next holder is asked",
       [](Shelf& outer, Shelf&, rt::DisplayObjectContainer& holder) {
         outer.unlistHolder(std::static_pointer_cast<rt::DisplayObjectContainer>(holder.shared()));
       },
       false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto outer = rt::makeObject<Shelf>();
    auto first = rt::makeObject<rt::Sprite>();
    auto second = rt::makeObject<rt::Sprite>();
    outer->addChild(first);
    outer->addChild(second);
    outer->listHolder(first);
    outer->listHolder(second);
    auto asked = rt::makeObject<Shelf>();
    auto beside = rt::makeObject<Shelf>();
    auto next = rt::makeObject<Shelf>();
    first->addChild(asked);
    first->addChild(beside);
    second->addChild(next);
    h.hall->layer->addChild(outer);
    // The first target asked refuses, and changes the search as it does.
    asked->setLists({ItemType::STONE}, {});
    if (!c.besideAccepts) beside->setLists({ItemType::STONE}, {});
    // The flag lives in the closure, hence mutable, and limits the change to the first call. The
    // captured references stay valid because the hook is called only within this pass of the loop,
    // and the local pointer keeps the target alive after it leaves its holder.
    asked->onAsked = [&, once = true]() mutable {
      if (once) c.change(*outer, *asked, *first);
      once = false;
    };
    auto answer = outer->findHandler(dropOf(ofType(ItemType::APPLE)));
    EXPECT_EQ(answer.get(), c.answerIsBeside ? asHandler(beside) : asHandler(next));
  }
}

TEST_F(DropTargetTest, TheLastHandlerIsSkippedButTargetsRestingOnItAreAsked) {
  auto shelf = rt::makeObject<Shelf>();
  auto holder = rt::makeObject<rt::Sprite>();
  shelf->addChild(holder);
  shelf->listHolder(holder);
  h.hall->layer->addChild(shelf);
  const auto apple = dropOf(ofType(ItemType::APPLE));
  // With the holder still empty, the skipped shelf has nothing else to offer, so the answer is
  // null.
  EXPECT_EQ(shelf->findHandler(apple, asHandler(shelf)), nullptr);
  auto resting = rt::makeObject<Shelf>();
  holder->addChild(resting);
  EXPECT_EQ(shelf->findHandler(apple, asHandler(shelf)).get(), asHandler(resting));
}

TEST_F(DropTargetTest, ACharacterIsNeverOfferedToItselfAndAsksOnlyTheHoldersItLists) {
  auto person = rt::makeObject<Person>();
  auto hand = rt::makeObject<rt::Sprite>();
  person->addChild(hand);
  auto inHand = rt::makeObject<Shelf>();
  hand->addChild(inHand);
  h.hall->layer->addChild(person);
  const auto apple = dropOf(ofType(ItemType::APPLE));

  EXPECT_EQ(person->findHandler(dropOf(person)), nullptr);
  // The shelf in the hand would take the apple, but the hand is not listed yet. This differs from
  // a plain shelf, whose direct children are searched without being listed.
  EXPECT_EQ(person->findHandler(apple).get(), asHandler(person)) << "its own children are not asked";
  person->listHolder(hand);
  EXPECT_EQ(person->findHandler(apple).get(), asHandler(inHand));
}

TEST_F(DropTargetTest, OffTheDisplayACharacterTakesNothingWhileAPlacedTargetStillDoes) {
  auto person = rt::makeObject<Person>();
  auto shelf = rt::makeObject<Shelf>();
  const auto apple = dropOf(ofType(ItemType::APPLE));
  // Neither object has been added to a parent here, so the same apple and the same missing display
  // give two different answers.
  EXPECT_EQ(person->findHandler(apple), nullptr);
  EXPECT_EQ(shelf->findHandler(apple).get(), asHandler(shelf));
}

TEST_F(DropTargetTest, ACulledTargetFindsTheDroppedPointThroughItsItemsLayer) {
  h.hall->layer->setX(-300);  // the hall scrolled
  auto shelf = rt::makeObject<Shelf>();
  // Ties the shelf to the hall's layer while it has no parent. The record's x of 600 differs from
  // the shelf's own 1000 on purpose of the check: measuring from 600 would give 440 across instead
  // of 40.
  auto info = vo::SceneItemInfo::create({.x = 600, .y = 500, .c = "", .view = shelf}, h.hall->layer);
  shelf->setX(1000);
  shelf->setY(500);
  auto apple = ofType(ItemType::APPLE);
  // The layer's shift puts the shelf's place at stage x 1000 - 300 = 700, so the apple at 740 lies
  // 40 to its right. Vertically 470 - 500 gives -30.
  apple->setX(1000 - 300 + 40);  // on the stage, above the shelf's place
  apple->setY(470);
  h.stage.addChild(apple);
  EXPECT_EQ(shelf->localPt(*apple), rt::Point(40, -30)) << "culled";
  // Once the shelf has a parent the point must come out the same, so showing a culled target does
  // not move the drop.
  h.hall->layer->addChild(shelf);
  EXPECT_EQ(shelf->localPt(*apple), rt::Point(40, -30)) << "shown";
}

}  // namespace
