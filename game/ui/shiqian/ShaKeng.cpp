/*
 * Runs the dig as a chain of touch callbacks: presses come from the tool or bone itself, moves and
 * releases from the stage, matched by touch id. A pickaxe press starts a tick check that leads to
 * strike(); brush moves lead through brushAt() to countDust(). Whichever finds its work done calls
 * releaseTool(true), which retires the tool and starts the next step. Bones move between the pit
 * and the hall view until the skeleton accepts them, while bones_ keeps its entries so that
 * indexes stay valid.
 */
#include "game/ui/shiqian/ShaKeng.h"

#include <cmath>
#include <string>
#include <utility>

#include "game/LogApp.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/core/Time.h"
#include "game/ui/shiqian/LongGuPuzzle.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"

namespace ui::shiqian {

RT_REGISTER_CLASS("ui.shiqian.ShaKeng", ShaKeng);

namespace {

constexpr const char* FX_HAMMER = "FX_HAMMER";
constexpr const char* FX_BRUSH = "FX_SHI_QIAN_BRUSH";
constexpr const char* FX_BONE = "FX_SHI_ZU_NIAO_RIGHT";

std::shared_ptr<controller::sound::SoundCtrller> sound() {
  return controller::sound::SoundCtrller::getInstance();
}

rt::MovieClip* asClip(const std::shared_ptr<rt::DisplayObject>& o) {
  return o ? o->asMovieClip() : nullptr;
}

}  // namespace

ShaKeng::ShaKeng() = default;

ShaKeng::~ShaKeng() = default;

std::shared_ptr<rt::MovieClip> ShaKeng::clip(const std::string& name) const {
  return std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(name));
}

void ShaKeng::onCreated() {
  tieGao_ = clip("tieGao");
  brush_ = clip("brush");
  hint_ = clip("hintView");
  pit_ = clip("view");
  // Without all four clips no listener is added, so the site stays inert.
  if (!tieGao_ || !brush_ || !hint_ || !pit_) return;
  pickaxeHome_ = {tieGao_->x(), tieGao_->y()};
  brushHome_ = {brush_->x(), brush_->y()};
  tieGao_->gotoAndStop(1);
  brush_->gotoAndStop(1);
  pit_->gotoAndStop(1);
  if (auto blocks = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(pit_->getChildByName("blocksView"))) {
    for (int i = 1; i <= 7; ++i) {
      auto block =
          std::dynamic_pointer_cast<rt::DisplayObjectContainer>(blocks->getChildByName("p" + std::to_string(i)));
      if (!block || block->numChildren() == 0) continue;
      // The topmost child of a block is its crack, invisible until the first strike.
      auto crack = block->getChildAt(block->numChildren() - 1);
      crack->setAlpha(0);
      blocks_.push_back({block, crack});
    }
  }
  // The hint loops by itself; each round it shows the tool of the step under way.
  std::weak_ptr<ShaKeng> weak = self();
  // The site owns the hint and the hint owns this script, so the site is captured weakly to avoid
  // a cycle.
  auto showStepHint = [weak] {
    auto me = weak.lock();
    if (!me) return;
    if (auto* view = asClip(me->hint_->getChildByName("view"))) view->gotoAndStop(me->actionStep_);
  };
  hint_->setMouseEnabled(false);
  hint_->setMouseChildren(false);
  hint_->addFrameScript(1, showStepHint);
  showStepHint();
  hint_->play();
  pickaxePress_ = MouseTouch::addEventListener<ShaKeng>(
      *tieGao_, rt::events::MOUSE_DOWN, self(), [](ShaKeng& s, rt::Event& e) { s.pressTool(e, Tool::Pickaxe); });
}

// Called on a press, when the site is on the stage. The listeners then stay for later presses, and
// the id check keeps them from being added twice.
void ShaKeng::listenOnStage() {
  if (stageMove_.id) return;
  rt::Stage* st = stage();
  if (!st) return;
  stageMove_ = MouseTouch::addEventListener<ShaKeng>(*st, rt::events::MOUSE_MOVE, self(),
                                                     [](ShaKeng& s, rt::Event& e) { s.onFingerMove(e); });
  stageUp_ = MouseTouch::addEventListener<ShaKeng>(*st, rt::events::MOUSE_UP, self(),
                                                   [](ShaKeng& s, rt::Event& e) { s.onFingerUp(e); });
}

// ---- the tools --------------------------------------------------------------------------------------------------

void ShaKeng::pressTool(rt::Event& e, Tool tool) {
  e.stopPropagation();
  auto view = tool == Tool::Pickaxe ? tieGao_ : brush_;
  if (tool == Tool::Brush) hint_->gotoAndStop(HINT_IDLE_FRAME);
  // A tool caught on its way home would otherwise be pulled from the finger by the running tween.
  rt::TweenEngine::getInstance().killTweensOf(view, false);
  // A second finger takes the tool over; the first one's moves and release no longer count.
  toolTouch_ = MouseTouch::getTouchID(e);
  held_ = tool;
  placeTool(MouseTouch::getLocalPt(e, *this), -controller::ScreenSolution::getInstance()->dragOffsetY);
  listenOnStage();
  view->gotoAndStop(2);
  if (tool == Tool::Pickaxe) {
    strikeShown_ = false;
    // The swing is watched tick by tick for as long as the pickaxe is held; releaseTool() drops
    // the subscription.
    strikeTicks_ = core::Ticker::getInstance()->subscribe(&ShaKeng::onStrikeCheck, self());
    hint_->gotoAndStop(HINT_IDLE_FRAME);
  }
}

// A drag offset of -40 arrives as a lift of 40, so a finger at y 300 puts the tool at 260.
void ShaKeng::placeTool(const rt::Point& finger, double lift) {
  auto view = held_ == Tool::Pickaxe ? tieGao_ : brush_;
  view->setX(finger.x);
  view->setY(finger.y - lift);
}

void ShaKeng::onFingerMove(rt::Event& e) {
  const int id = MouseTouch::getTouchID(e);
  if (boneHeld_ >= 0 && id == boneTouch_) {
    moveBone(MouseTouch::getStagePt(e));
    return;
  }
  if (held_ == Tool::None || id != toolTouch_) return;
  const rt::Point finger = MouseTouch::getLocalPt(e, *this);
  if (held_ == Tool::Pickaxe) {
    placeTool(finger, -controller::ScreenSolution::getInstance()->dragOffsetY);
  } else {
    placeTool(finger, BRUSH_LIFT);
    // Dust is wiped at the brush's own position, not under the finger.
    brushAt({brush_->x(), brush_->y()});
  }
}

void ShaKeng::onFingerUp(rt::Event& e) {
  const int id = MouseTouch::getTouchID(e);
  if (boneHeld_ >= 0 && id == boneTouch_) {
    releaseBone();
    return;
  }
  if (held_ != Tool::None && id == toolTouch_) releaseTool(false);
}

void ShaKeng::releaseTool(bool stepEnded) {
  // Clearing held_ first makes a second call return at once. When a step ends in mid-drag, the
  // finger's later release therefore finds no tool and is ignored.
  const Tool tool = std::exchange(held_, Tool::None);
  if (tool == Tool::None) return;
  auto view = tool == Tool::Pickaxe ? tieGao_ : brush_;
  const rt::Point home = tool == Tool::Pickaxe ? pickaxeHome_ : brushHome_;
  view->gotoAndStop(1);
  rt::TweenEngine::getInstance().to(view, TOOL_HOME_SECONDS, {{rt::prop::X, home.x}, {rt::prop::Y, home.y}});
  if (tool == Tool::Pickaxe) {
    strikeTicks_.reset();
  } else {
    sound()->stopFx(FX_BRUSH);
    drawStarted_ = false;
  }
  if (!stepEnded) {
    hint_->play();
    return;
  }
  view->setVisible(false);
  if (tool == Tool::Pickaxe) {
    MouseTouch::removeEventListener(*tieGao_, pickaxePress_);
    pickaxePress_ = {};
    // Sets actionStep_ to 2 before the hint plays on, so its next round shows the brush.
    startBrushStep();
    hint_->play();
  } else {
    MouseTouch::removeEventListener(*brush_, brushPress_);
    brushPress_ = {};
    dustImage_.reset();
    hint_->gotoAndStop(HINT_IDLE_FRAME);
    startBoneStep();
  }
}

// ---- step 1: the pickaxe ----------------------------------------------------------------------------------------

void ShaKeng::onStrikeCheck(core::Record&) {
  // The swing clip is looked up again on each tick, and only while the pickaxe is on its held
  // frame, 2.
  auto* swing = tieGao_->currentFrame() == 2 ? asClip(tieGao_->getChildByName("view")) : nullptr;
  const bool striking = swing && swing->currentFrame() == STRIKE_FRAME;
  // One strike per showing of the striking frame, however many ticks it stays.
  if (!striking || strikeShown_) {
    strikeShown_ = striking;
    return;
  }
  strikeShown_ = true;
  strike();
}

void ShaKeng::strike() {
  // The blocks are tested in the pit's space, so the grip is converted before the blade offset is
  // added.
  const rt::Point grip = localTo(*pit_, {tieGao_->x(), tieGao_->y()});
  const rt::Point pt{grip.x + STRIKE_OFFSET.x, grip.y + STRIKE_OFFSET.y};
  for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
    if (!it->block->getBounds(pit_.get()).containsPoint(pt)) continue;
    sound()->showFx(FX_HAMMER);
    // The crack's alpha goes 0.4, 0.8, then past 0.9, so the third strike removes the block.
    it->crack->setAlpha(it->crack->alpha() + CRACK_STEP);
    if (it->crack->alpha() > BROKEN_ALPHA) {
      it->block->setVisible(false);
      blocks_.erase(it);
    }
    // One strike hits one block, the first in list order, even where bounds overlap. Leaving the
    // loop here also matters because erase() has invalidated the iterator.
    break;
  }
  // Checked after a miss too, so a pit without any blocks ends the step on the first strike.
  if (blocks_.empty()) releaseTool(true);
}

// ---- step 2: the brush ------------------------------------------------------------------------------------------

void ShaKeng::startBrushStep() {
  pit_->gotoAndStop(2);
  dust_ = pit_->getChildByName("dust");
  auto dustLayer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(dust_);
  if (!dustLayer) return;
  paintRect_ = dust_->getBounds(dust_.get());
  dustImage_ = std::make_shared<rt::BitmapData>(int(std::ceil(paintRect_.width)), int(std::ceil(paintRect_.height)));
  // Shifts the dust so that its bounds start at pixel 0: with bounds from x -20, a point at x -20
  // lands in column 0. countDust() applies the same shift to the strokes, which keeps both
  // pictures aligned.
  dustImage_->draw(*dust_, rt::Matrix(1, 0, 0, 1, -paintRect_.x, -paintRect_.y));
  paintMask_ = rt::makeObject<rt::Drawing>();
  paintMask_->fillRect({0, 0, 10, 10}, 0xFFFFFFFF);
  paintMask_->lineStyle({0xFFFFFFFF, STROKE_WIDTH, rt::LineCap::Round, rt::LineJoin::Round});
  paintMask_->setBlendMode(rt::BlendMode::Erase);
  paintMask_->setMouseEnabled(false);
  dustLayer->addChild(paintMask_);
  // Layer blending confines the erase strokes to the dust; without it they would not cut holes in
  // the dust alone.
  dust_->setBlendMode(rt::BlendMode::Layer);
  drawStarted_ = false;
  lastCheckStamp_ = core::nowMs();
  dustLeft_ = dustImage_->countAlphaAbove(ALPHA_THRESHOLD);
  actionStep_ = 2;
  brushPress_ = MouseTouch::addEventListener<ShaKeng>(*brush_, rt::events::MOUSE_DOWN, self(),
                                                      [](ShaKeng& s, rt::Event& e) { s.pressTool(e, Tool::Brush); });
}

void ShaKeng::brushAt(const rt::Point& brushPt) {
  if (!paintMask_) return;
  const rt::Point pt = localTo(*dust_, brushPt);
  const rt::Rectangle area(paintRect_.x - DUST_MARGIN, paintRect_.y - DUST_MARGIN, paintRect_.width + 2 * DUST_MARGIN,
                           paintRect_.height + 2 * DUST_MARGIN);
  // Outside the dust and its margin the stroke ends, so coming back in starts a new one instead of
  // drawing a line across the gap.
  if (!area.containsPoint(pt)) {
    endStroke();
    return;
  }
  // The first point only sets the start of the stroke; wiping begins with the next move.
  if (!drawStarted_) {
    sound()->showFx(FX_BRUSH, 0);
    paintMask_->moveTo(pt);
    drawStarted_ = true;
    return;
  }
  paintMask_->lineTo(pt);
  countDust();
}

void ShaKeng::endStroke() {
  if (drawStarted_) sound()->stopFx(FX_BRUSH);
  drawStarted_ = false;
}

void ShaKeng::countDust() {
  const double now = core::nowMs();
  // Strokes skipped here are not lost: the drawing keeps them all, and the next count takes them
  // in.
  if (now - lastCheckStamp_ < COUNT_INTERVAL_MS) return;
  lastCheckStamp_ = now;
  {
    rt::BitmapData erased(dustImage_->width(), dustImage_->height());
    erased.draw(*paintMask_,
                paintMask_->transformToParent().concatenated(rt::Matrix(1, 0, 0, 1, -paintRect_.x, -paintRect_.y)));
    dustImage_->clearWhereAlphaAbove(erased, ALPHA_THRESHOLD);
  }
  dustLeft_ = dustImage_->countAlphaAbove(ALPHA_THRESHOLD);
  // 1200 pixels still count as dusty, 1199 end the step.
  if (dustLeft_ >= DUST_LEFT) return;
  dust_->setVisible(false);
  // Must come last, since it drops dustImage_.
  releaseTool(true);
}

// ---- step 3: the bones ------------------------------------------------------------------------------------------

void ShaKeng::startBoneStep() {
  actionStep_ = 3;
  for (int i = 1; i <= 6; ++i) {
    auto bone = pit_->getChildByName("p" + std::to_string(i));
    if (!bone) continue;
    // The index is the place in bones_, not the bone's number: with p3 missing, p4 gets index 2
    // but keeps id 4. The listener captures the index because growing the vector may move its
    // elements.
    const int index = int(bones_.size());
    Bone b{bone, {bone->x(), bone->y()}, bone->rotation(), i, {}};
    b.press = MouseTouch::addEventListener<ShaKeng>(*bone, rt::events::MOUSE_DOWN, self(),
                                                    [index](ShaKeng& s, rt::Event& e) { s.pressBone(e, index); });
    bones_.push_back(std::move(b));
  }
}

std::shared_ptr<rt::DisplayObjectContainer> ShaKeng::hallView() const {
  auto items = parent();
  return items ? items->parent() : nullptr;
}

void ShaKeng::pressBone(rt::Event& e, int index) {
  if (boneHeld_ >= 0) return;
  auto hall = hallView();
  if (!hall) return;
  e.stopPropagation();
  auto bone = bones_[index].view;
  // Taken before the bone changes parent, then re-expressed in the hall's space, so the bone does
  // not jump on the screen.
  const rt::Matrix onScreen = bone->concatenatedMatrix();
  hall->addChild(bone);
  bone->setMatrix(onScreen.concatenated(hall->concatenatedMatrix().inverted()));
  auto& tweens = rt::TweenEngine::getInstance();
  // Also stops an earlier trip home, whose completion would put the bone back into the pit while
  // it is being carried.
  tweens.killTweensOf(bone, false);
  tweens.to(bone, BONE_TURN_SECONDS, {{rt::prop::ROTATION, 0}}, {.ease = rt::Ease::linear()});
  const rt::Point finger = MouseTouch::getLocalPt(e, *hall);
  // Keeps the grab point: a bone at x 112 taken at 100 stays 12 to the right of the finger.
  boneOffset_ = {bone->x() - finger.x, bone->y() - finger.y};
  boneHeld_ = index;
  boneTouch_ = MouseTouch::getTouchID(e);
  // Remembered for the release, when the site may no longer be under these parents.
  boneHall_ = hall;
  boneItems_ = parent();
  listenOnStage();
}

void ShaKeng::moveBone(const rt::Point& stagePt) {
  // While the hall has taken the dig site off the screen the bone waits where it is.
  if (!stage()) return;
  Bone& b = bones_[boneHeld_];
  auto hall = boneHall_.lock();
  if (!hall) return;
  const rt::Point finger = hall->globalToLocal(stagePt);
  b.view->setX(finger.x + boneOffset_.x);
  b.view->setY(finger.y + boneOffset_.y);
  auto puzzle = LongGuPuzzle::getInstance();
  if (!puzzle || !puzzle->checkBone(*b.view, b.id)) return;
  // Cleared before the bone is taken off, so the finger's release does not send a placed bone
  // home.
  boneHeld_ = -1;
  rt::TweenEngine::getInstance().killTweensOf(b.view, false);
  if (auto p = b.view->parent()) p->removeChild(b.view);
  ++puzzleCount_;
  sound()->showFx(FX_BONE);
  if (puzzleCount_ == 6) {
    LogApp::getInstance()->logEvent(EVENT_DONE);
    pit_->gotoAndStop(PIT_DONE_FRAME);
  }
}

void ShaKeng::releaseBone() {
  const int index = std::exchange(boneHeld_, -1);
  // A bone let go while the dig site is off the screen still goes home into the pit.
  sendBoneHome(bones_[index].view, index);
}

void ShaKeng::sendBoneHome(const std::shared_ptr<rt::DisplayObject>& bone, int index) {
  auto hall = boneHall_.lock();
  auto items = boneItems_.lock();
  const Bone& b = bones_[index];
  // With either parent gone there is nothing to fly across, so the bone goes back at once.
  if (!hall || !items) {
    pit_->addChild(bone);
    bone->setX(b.home.x);
    bone->setY(b.home.y);
    bone->setRotation(b.homeRotation);
    return;
  }
  // Built from the parents' own transforms, not through the stage, so it also works off the
  // screen. With plain shifts, home x 10, pit 20, site 300 and items 5 give 335 in the hall.
  const rt::Matrix pitToHall =
      pit_->transformToParent().concatenated(transformToParent()).concatenated(items->transformToParent());
  const rt::Point home = pitToHall.transformPoint(b.home);
  std::weak_ptr<ShaKeng> weak = self();
  std::weak_ptr<rt::DisplayObject> weakBone = bone;
  rt::TweenEngine::getInstance().to(
      bone, BONE_HOME_SECONDS, {{rt::prop::X, home.x}, {rt::prop::Y, home.y}, {rt::prop::ROTATION, b.homeRotation}},
      {.ease = rt::Ease::linear(), .onComplete = [weak, weakBone, index] {
         auto me = weak.lock();
         auto view = weakBone.lock();
         if (!me || !view) return;
         const Bone& bone = me->bones_[index];
         // The tween ended in hall coordinates, so the position is set again in the pit's space
         // after the move.
         me->pit_->addChild(view);
         view->setX(bone.home.x);
         view->setY(bone.home.y);
         view->setRotation(bone.homeRotation);
       }});
}

}  // namespace ui::shiqian
