// The night layer of a hall: a 30 % black veil over the screen in which the hall's light shapes cut holes. It is
// shown only at night. A light shape whose name begins with "lamp" is switchable and starts hidden (the game screen
// shows it while its lamp is on); every other light shape is a hole that is always there.
//
// The layer composes its children as one group, so the erasing light shapes cut only the veil, never the hall
// under it. The veil is as wide as the screen in the layer's space: update() keeps it at the screen's left edge as
// the hall scrolls, and a change of screen size draws it again at the new width.
#pragma once

#include <memory>

#include "game/core/Record.h"
#include "runtime/MovieClip.h"

namespace ui::base {

class DarkLayer : public rt::MovieClip {
 public:
  static constexpr double SHIFT_X = 400;
  static constexpr double VEIL_HEIGHT = 1080;
  static constexpr double VEIL_ALPHA = 0.3;

  DarkLayer();

  // Moves the veil to the screen's left edge in the layer's space.
  void update();
  void onStart() {}
  void layout(core::Record&) {}

  // The veil, once built.
  const std::shared_ptr<rt::Sprite>& veil() const { return veil_; }
  bool isBuilt() const { return built_; }

 protected:
  // Whether the veil is shown; a hall whose night changes nothing keeps it hidden.
  virtual bool showsVeil() const { return true; }

 private:
  void build();
  void drawVeil();
  void onDayNight(core::Record& info);
  void onResize(core::Record&);

  std::shared_ptr<rt::Sprite> veil_;
  bool built_ = false;
};

// The night layer of the halls that do not darken: its veil stays hidden.
class DarkLayer2 : public DarkLayer {
 protected:
  bool showsVeil() const override { return false; }
};

// The empire hall's night layer, with its five switchable lights "lamp1" to "lamp5".
class DiGuoDark : public DarkLayer {
 public:
  static constexpr int LAMP_COUNT = 5;
  void onCreated() override;
};

}  // namespace ui::base
