/*
 * Plays a list of scripted steps against a headless host: waiting, pointer input, pictures of the
 * stage and JSON dumps of its display tree. run takes the steps in order and passes each to
 * runStep, which drives the host or writes a file. Time passes only in the wait and frame steps,
 * so input and output steps act between frames.
 */
#include "runtime/host/Player.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <typeinfo>

#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"
#include "runtime/render/TextField.h"

namespace rt {

namespace {

constexpr const char* TRACE_NAME = "rt.Player";

// Prefers the symbol's name from the content. Other objects give their C++ class with dots, so
// "rt::MovieClip" reads "rt.MovieClip".
std::string className(const DisplayObject& o) {
  if (const auto& symbol = o.symbol()) return symbol->name;
  int status = 0;
  // The returned buffer is allocated with malloc and must be freed here. If demangling fails, the
  // raw type name is used.
  char* demangled = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(o).name();
  std::free(demangled);
  for (std::size_t at = 0; (at = name.find("::", at)) != std::string::npos;) name.replace(at, 2, ".");
  return name;
}

nlohmann::ordered_json rectJson(const Rectangle& r) {
  return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

nlohmann::ordered_json dumpObject(const DisplayObject& o, const DisplayObject& root) {
  auto parent = o.parent();
  // The position is converted from the parent's space to the root's; the root itself, or an object
  // with no parent, keeps its own x and y.
  Point at = parent && &o != &root ? parent->localTo(root, {o.x(), o.y()}) : Point{o.x(), o.y()};
  // The transform's parts are the object's own, in its parent's space, as code sets them.
  nlohmann::ordered_json j = {
      {"class", className(o)},
      {"name", o.name()},
      {"x", at.x},
      {"y", at.y},
      {"rotation", o.rotation()},
      {"scaleX", o.scaleX()},
      {"scaleY", o.scaleY()},
      {"alpha", o.alpha()},
      {"bounds", rectJson(o.getBounds(&root))},
      {"visible", o.visible()},
  };
  if (const auto* clip = dynamic_cast<const MovieClip*>(&o)) {
    j["currentFrame"] = clip->currentFrame();
    j["totalFrames"] = clip->totalFrames();
  }
  if (const auto* text = dynamic_cast<const TextField*>(&o)) j["text"] = text->text();
  if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&o)) {
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const auto& child : container->children()) children.push_back(dumpObject(*child, root));
    j["children"] = std::move(children);
  }
  return j;
}

}  // namespace

nlohmann::ordered_json dumpDisplayTree(const DisplayObject& root) {
  return dumpObject(root, root);
}

Player::Player(HeadlessHost& host, Renderer& renderer, Argb background)
    : host_(host), renderer_(renderer), background_(background), painter_(renderer, background) {}

bool Player::screenshot(const std::string& path) {
  Stage& stage = host_.stage();
  // The bitmap is kept between screenshots and made anew only when the stage's size has changed.
  if (!frame_ || frame_->width() != stage.stageWidth() || frame_->height() != stage.stageHeight())
    frame_ = std::make_unique<BitmapData>(stage.stageWidth(), stage.stageHeight());
  painter_.update(stage, *frame_);
  return frame_->writePng(path);
}

bool Player::dump(const std::string& path) {
  std::ofstream out(path);
  out << dumpDisplayTree(host_.stage()).dump(2) << "\n";
  // Tested after writing, which also catches a file that could not be opened.
  if (!out) {
    trace(TRACE_NAME, "cannot write " + path);
    return false;
  }
  return true;
}

// Only the steps that write a file can return false. For input, any pointer other than MOUSE is
// passed on as the touch id.
bool Player::runStep(const PlayerStep& s) {
  using Kind = PlayerStep::Kind;
  const bool mouse = s.pointer == PlayerStep::MOUSE;
  switch (s.kind) {
    case Kind::Wait:
      host_.stepFor(s.ms);
      break;
    case Kind::Frames:
      host_.step(s.frames);
      break;
    case Kind::Press:
      mouse ? host_.mouseDown(s.x, s.y) : host_.touchDown(s.pointer, s.x, s.y);
      break;
    case Kind::Move:
      mouse ? host_.mouseMove(s.x, s.y) : host_.touchMove(s.pointer, s.x, s.y);
      break;
    case Kind::Release:
      mouse ? host_.mouseUp(s.x, s.y) : host_.touchUp(s.pointer, s.x, s.y);
      break;
    case Kind::Tap:
      mouse ? host_.click(s.x, s.y) : host_.tap(s.pointer, s.x, s.y);
      break;
    case Kind::Screenshot:
      return screenshot(s.path);
    case Kind::Dump:
      return dump(s.path);
  }
  return true;
}

// Stops at the first step that fails, leaving the effects of earlier steps in place; `error` is
// set only then.
bool Player::run(const std::vector<PlayerStep>& steps, std::string& error) {
  for (const PlayerStep& s : steps) {
    if (!runStep(s)) {
      error = "line " + std::to_string(s.line) + ": cannot write " + s.path;
      return false;
    }
  }
  return true;
}

}  // namespace rt
