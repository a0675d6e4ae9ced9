// A loose outfit: one class for every outfit, whose id is the frame it shows. It carries two library views, the
// outfit spread out ("Cloth_Expanded", under) and folded ("Cloth_Folded", on top): spread out while a finger holds
// it, folded wherever it lies. Every drop test on an outfit uses the folded size, whichever view shows, so an outfit
// fits where it will lie. An outfit never respawns.
#pragma once

#include <memory>

#include "game/ui/base/InteractiveObj.h"

namespace ui::clothesstore {

class Cloth : public ui::base::InteractiveObj {
 public:
  static constexpr double EXPANDED_SCALE = 1.6;
  static constexpr double FOLDED_SCALE = 1.5;

  // A new outfit made by the library (with its views), spread out, on outfit `id`.
  static std::shared_ptr<Cloth> make(int id);

  Cloth();
  void onCreated() override;

  // Moves the outfit and both its views to frame `frame`: the outfit becomes that id.
  void gotoAndStop(int frame);
  // The outfit's id: the frame the spread-out view shows.
  int clothId() const;

  void doAction(const ui::base::ActionObj& actionObj) override;
  rt::Rectangle getValidRect(rt::DisplayObject& relativeC) override;
  void setExpand();
  void setFolded();
  bool isExpanded() const;
  // An outfit stays where it is: a respawn request neither moves nor removes it.
  void reborn() override {}

  const std::shared_ptr<rt::MovieClip>& expandedView() const { return expanded_; }
  const std::shared_ptr<rt::MovieClip>& foldedView() const { return folded_; }

 private:
  std::shared_ptr<rt::MovieClip> expanded_;
  std::shared_ptr<rt::MovieClip> folded_;
};

}  // namespace ui::clothesstore
