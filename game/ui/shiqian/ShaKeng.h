// The fossil dig of the prehistoric hall, worked in three steps that never come back within a run: the pickaxe
// breaks the seven rock blocks (three strikes each, landing only on the swing's striking frame), the brush wipes
// the dust beneath them away, and the six bones it uncovers are carried one by one onto the skeleton display
// (LongGuPuzzle). Tools and bones take their touches themselves, so the hall does not scroll under them.
//
// The dust is brushed away for real: the brush strokes an erase drawing inside the dust's own layer, and at most
// every COUNT_INTERVAL_MS that drawing is painted into a picture aligned with a snapshot of the dust, the dust's
// pixels under it are cleared, and what is left is counted; under DUST_LEFT pixels the dust is gone.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/MouseTouch.h"
#include "game/core/Listener.h"
#include "game/ui/base/NormalSceneItem.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Shapes.h"

namespace ui::shiqian {

class ShaKeng : public base::NormalSceneItem {
 public:
  static inline const rt::Point STRIKE_OFFSET{78, 47};  // the pickaxe's blade from its grip, in the pit's space
  static constexpr int STRIKE_FRAME = 5;                // the frame of the swing that hits
  static constexpr double CRACK_STEP = 0.4;
  static constexpr double BROKEN_ALPHA = 0.9;
  static constexpr double BRUSH_LIFT = 30;
  static constexpr double DUST_MARGIN = 30;
  static constexpr double STROKE_WIDTH = 100;
  static constexpr double COUNT_INTERVAL_MS = 100;
  static constexpr std::uint8_t ALPHA_THRESHOLD = 15;
  static constexpr std::size_t DUST_LEFT = 1200;
  static constexpr int HINT_IDLE_FRAME = 73;
  static constexpr double TOOL_HOME_SECONDS = 0.3;
  static constexpr double BONE_TURN_SECONDS = 0.3;
  static constexpr double BONE_HOME_SECONDS = 0.5;
  static constexpr int PIT_DONE_FRAME = 4;
  static constexpr const char* EVENT_DONE = "拼成恐龙骨架";

  ShaKeng();
  ~ShaKeng() override;
  void onCreated() override;

  // 1 pickaxe, 2 brush, 3 bones (the hint shows the tool of steps 1 and 2).
  int actionStep() const { return actionStep_; }
  int puzzleCount() const { return puzzleCount_; }
  std::size_t blocksLeft() const { return blocks_.size(); }
  // The dust pixels left at the last count; 0 before the brush step.
  std::size_t dustLeft() const { return dustLeft_; }
  bool strokeStarted() const { return drawStarted_; }
  // The snapshot of the dust that brushing clears, null outside the brush step.
  const std::shared_ptr<rt::BitmapData>& dustImage() const { return dustImage_; }

 private:
  enum class Tool { None, Pickaxe, Brush };
  struct Block {
    std::shared_ptr<rt::DisplayObject> block, crack;
  };
  struct Bone {
    std::shared_ptr<rt::DisplayObject> view;
    rt::Point home;  // in the pit's space
    double homeRotation = 0;
    int id = 0;
    MouseTouch::Registration press;
  };

  std::shared_ptr<ShaKeng> self() { return std::static_pointer_cast<ShaKeng>(shared()); }
  std::shared_ptr<rt::MovieClip> clip(const std::string& name) const;
  void listenOnStage();
  void pressTool(rt::Event& e, Tool tool);
  void onFingerMove(rt::Event& e);
  void onFingerUp(rt::Event& e);
  // The tool in hand stands `lift` px above the finger (the screen model's drag offset is negative upwards).
  void placeTool(const rt::Point& finger, double lift);
  void releaseTool(bool stepEnded);
  void onStrikeCheck(core::Record&);
  void strike();
  void startBrushStep();
  void brushAt(const rt::Point& finger);
  void endStroke();
  void countDust();
  void startBoneStep();
  void pressBone(rt::Event& e, int index);
  void moveBone(const rt::Point& stagePt);
  void releaseBone();
  void sendBoneHome(const std::shared_ptr<rt::DisplayObject>& bone, int index);
  // The hall view the bones are carried over: this site's parent's parent.
  std::shared_ptr<rt::DisplayObjectContainer> hallView() const;

  std::shared_ptr<rt::MovieClip> tieGao_, brush_, hint_, pit_;
  rt::Point pickaxeHome_, brushHome_;
  int actionStep_ = 1;
  std::vector<Block> blocks_;

  Tool held_ = Tool::None;
  int toolTouch_ = 0;
  core::Subscription strikeTicks_;
  bool strikeShown_ = false;  // the swing's striking frame was counted and has not been left since

  std::shared_ptr<rt::DisplayObject> dust_;
  std::shared_ptr<rt::BitmapData> dustImage_;
  rt::Rectangle paintRect_;
  std::shared_ptr<rt::Drawing> paintMask_;
  bool drawStarted_ = false;
  double lastCheckStamp_ = 0;
  std::size_t dustLeft_ = 0;

  std::vector<Bone> bones_;
  int puzzleCount_ = 0;
  int boneHeld_ = -1;  // index into bones_
  int boneTouch_ = 0;
  rt::Point boneOffset_;
  std::weak_ptr<rt::DisplayObjectContainer> boneHall_, boneItems_;

  MouseTouch::Registration pickaxePress_, brushPress_, stageMove_, stageUp_;
};

}  // namespace ui::shiqian
