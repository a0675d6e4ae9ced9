// A timeline clip: numbered frames (from 1), a playhead, frame scripts added by code, and the content's children
// living on spans of frames. Entering a span makes a fresh instance through the normal add path, leaving it removes
// that instance, staying keeps it; children that code added are never touched. Timeline children are matched to
// their placement in the symbol, never by child index.
//
// When scripts run: a clip shown for the first time stays on frame 1 for its first frame and runs its frame-1 script
// in that frame's script phase; after that a playing clip advances one frame per runtime frame and loops at the end.
// gotoAndPlay/gotoAndStop/nextFrame/prevFrame update the children and run the new frame's script at once, so a
// script may move its own clip's or its parent's playhead, or remove its own clip, and every script still runs.
#pragma once

#include <functional>
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {

class MovieClip : public Sprite {
 public:
  // A clip made by code has `frames` empty frames; one made from a symbol takes the symbol's frame count.
  explicit MovieClip(int frames = 1);

  int currentFrame() const { return frame_; }
  int totalFrames() const { return total_; }
  bool isPlaying() const { return playing_; }
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  // Frames outside 1..totalFrames are clamped into it.
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  // Both stop the clip; neither wraps.
  void nextFrame();
  void prevFrame();
  // Runs `fn` each time `frame` is entered; an empty function removes the script.
  void addFrameScript(int frame, std::function<void()> fn);

  void applySymbol(std::shared_ptr<const SymbolDefinition> symbol) override;
  MovieClip* asMovieClip() override { return this; }

  // Steps of the runtime frame (Stage::advanceFrame), in this order over all clips on the display.
  // Moves the playhead of a playing clip one frame on; true when the frame changed.
  bool advancePlayhead();
  // Builds and removes timeline children for the current frame.
  void updateTimeline();
  // Runs the script of the frame entered, if it has not run yet.
  void runPendingScript();

 private:
  struct Slot {
    std::weak_ptr<DisplayObject> instance;
    bool live = false;  // the placement's span holds the playhead (its instance may have been taken by code)
  };
  void gotoFrame(int frame, bool play);
  void runScript(int frame);

  int frame_ = 1;
  int total_ = 1;
  bool playing_ = true;
  bool fresh_ = true;      // not yet through a script phase of the runtime frame
  int pendingScript_ = 1;  // the frame whose script waits for the script phase, or 0
  bool updating_ = false;
  bool updateAgain_ = false;
  std::vector<std::function<void()>> scripts_;  // index frame - 1
  std::vector<Slot> slots_;                     // one per placement of the symbol
};

}  // namespace rt
