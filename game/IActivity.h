// The life cycle of the two screens (the title and the game screen): the shell holds one current activity and
// sends it starts, stops, pauses, resumes and frame ticks.
#pragma once

#include "game/core/Record.h"

class IActivity {
 public:
  virtual ~IActivity() = default;
  virtual void onPause() = 0;
  virtual void onResume() = 0;
  virtual void onStop() = 0;
  // `bundle`: a free-form record, empty unless the caller has something to hand over.
  virtual void onStart(const core::Record& bundle = {}) = 0;
  // The same hook the library calls once the screen's content is built.
  virtual void onCreated() = 0;
  // `info`: the frame ticker's payload (`dt` milliseconds since the previous frame, `factor`, `message`).
  virtual void onTick(const core::Record& info) = 0;
  virtual unsigned getState() const = 0;
  virtual void onRestart(const core::Record& bundle = {}) = 0;
};
