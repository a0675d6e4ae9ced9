// Exhibits that dress the characters: mannequins, the clothes stand's hangers, the loom model. Each shows what it
// wears on views whose frame N shows wearable N (an outfit view for outfits, a hat view for hats) and whose last
// frame is bare. A touch on a dressed view takes the wearable off as a loose one under the same finger; a loose
// one dropped on a view is put on, and what the view wore before pops out for the hall to place elsewhere.
//
// Wardrobe is that shared behaviour; Model is the mannequin of the ancient hall (an outfit view "cloth" and a hat
// view "hat"), which the stone-age mannequins reuse with their own view names and placement boxes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/MouseTouch.h"
#include "game/ui/base/DropContainer.h"
#include "game/ui/base/InteractiveObj.h"

namespace ui::guWenMing {

class Wardrobe : public base::DropContainer {
 public:
  enum class Kind { OUTFIT, HAT };

  // The id `obj` carries as a wearable of `kind` (0 when it is none).
  static int wearableId(base::InteractiveObj& obj, Kind kind);
  // Whether `view` has a dressed frame for `id`: 1 up to, not including, its bare last frame.
  static bool shows(const rt::MovieClip& view, int id) { return id >= 1 && id < view.totalFrames(); }
  static bool isBare(const rt::MovieClip& view) { return view.currentFrame() >= view.totalFrames(); }

 protected:
  // Makes `view` (a child of this exhibit) take touches as a whole and hand out what it shows.
  void listenForTakeOff(const std::shared_ptr<rt::MovieClip>& view, Kind kind);
  // A new loose wearable of what `view` shows, at the view's place among this exhibit's children; null when the
  // view is bare or shows a frame that no wearable class shows.
  std::shared_ptr<base::InteractiveObj> makeShown(rt::MovieClip& view, Kind kind);
  // The touch on `view`: its wearable leaves it under the finger, and the view goes bare.
  void takeOff(rt::Event& e, rt::MovieClip& view, Kind kind);
  // `dropped` worn on `view`: a wearable the view showed pops out to the hall (never straight back here), the view
  // shows the new id, and the dropped object leaves the display for good.
  void putOn(rt::MovieClip& view, Kind kind, base::InteractiveObj& dropped);
  // Takes the dropped object in: it stops taking touches and leaves the display.
  static void swallow(base::InteractiveObj& dropped);
  std::shared_ptr<IDropHandler> asHandler();
  std::shared_ptr<rt::MovieClip> view(const std::string& name) const;

 private:
  std::vector<MouseTouch::Registration> presses_;
};

class Model : public Wardrobe {
 public:
  static constexpr double WEAR_REACH = 80;

  Model();
  void onCreated() override;
  void handleDrop(const vo::TouchedPointItem& item) override;
  rt::Rectangle getPlaceArea() override { return placeArea_ ? *placeArea_ : getBounds(this); }

  const std::shared_ptr<rt::MovieClip>& clothView() const { return clothView_; }
  const std::shared_ptr<rt::MovieClip>& hatView() const { return hatView_; }

 protected:
  Model(std::string clothName, std::string hatName, std::optional<rt::Rectangle> placeArea);
  // Sets clothId and hatId, what the mannequin wears at the start.
  virtual void initData() {}
  bool canAcceptItem(const vo::TouchedPointItem& item) override;

  int clothId = 0;
  int hatId = 0;

 private:
  // The view a dropped wearable goes to, or null.
  std::shared_ptr<rt::MovieClip> targetOf(base::InteractiveObj& obj, Kind& kind);

  std::string clothName_;
  std::string hatName_;
  std::optional<rt::Rectangle> placeArea_;
  std::shared_ptr<rt::MovieClip> clothView_;
  std::shared_ptr<rt::MovieClip> hatView_;
};

class Model1 : public Model {
 protected:
  void initData() override;
};
class Model2 : public Model {
 protected:
  void initData() override;
};
class Model3 : public Model {
 protected:
  void initData() override;
};
class Model4 : public Model {
 protected:
  void initData() override;
};

}  // namespace ui::guWenMing
