// The headless player: replays a script of timed input on a headless host, takes screenshots and dumps the
// display tree as JSON, so that a play session can be replayed and inspected without writing code.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/PlayerScript.h"
#include "runtime/render/FramePainter.h"
#include "runtime/render/Renderer.h"

namespace rt {

// The tree under `root` as JSON: per object its class (the symbol's qualified name, else the C++ class as
// "rt.Sprite"), name, position and bounds in `root`'s space, visibility, current and total frames for clips,
// text for text fields, and its children bottom first.
nlohmann::ordered_json dumpDisplayTree(const DisplayObject& root);

class Player {
 public:
  Player(HeadlessHost& host, Renderer& renderer, Argb background = 0xFFFFFFFF);

  // Runs the steps in order. Stops at the first file that cannot be written, with `error` saying which step.
  bool run(const std::vector<PlayerStep>& steps, std::string& error);
  // Brings the frame up to date with the stage as it stands now (repainting only what changed since the last
  // screenshot) and writes it to a PNG.
  bool screenshot(const std::string& path);
  bool dump(const std::string& path);

 private:
  bool runStep(const PlayerStep& step);

  HeadlessHost& host_;
  Renderer& renderer_;
  Argb background_;
  FramePainter painter_;
  std::unique_ptr<BitmapData> frame_;  // kept between screenshots while the stage keeps its size
};

}  // namespace rt
