// The base of the title and the game screen: a timeline clip that keeps its life-cycle state (a pause only from
// started, a resume only from paused, a restart is a start) and writes trace lines under its class name.
#pragma once

#include <string>
#include <string_view>

#include "game/IActivity.h"
#include "runtime/MovieClip.h"

class IScreenActivity : public rt::MovieClip, public IActivity {
 public:
  explicit IScreenActivity(std::string tag);

  void onPause() override;
  void onResume() override;
  void onStop() override;
  void onStart(const core::Record& bundle = {}) override;
  void onCreated() override {}
  void onTick(const core::Record&) override {}
  unsigned getState() const override { return state; }
  void onRestart(const core::Record& bundle = {}) override { onStart(bundle); }

 protected:
  void log(std::string_view words) const;

  unsigned state;
  const std::string TAG;
};
