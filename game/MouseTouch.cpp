/*
 * Translates registrations made under mouse names into those the current input mode needs, and
 * reads touch ids and points back out of the events. init() fills one shared state, which
 * addEventListener() consults on each call, so a change of mode would not reach listeners already
 * registered.
 */
#include "game/MouseTouch.h"

#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "game/vo/Constant.h"
#include "runtime/PointerEvent.h"
#include "runtime/Trace.h"

namespace {

struct State {
  bool isNative = false;
  std::map<std::string, std::string> reflect;
};

State& state() {
  return *core::Singletons::get<State>();
}

}  // namespace

void MouseTouch::init() {
  auto& s = state();
  const auto& device = core::env().device;
  s.isNative = device.os.find("Windows") == std::string::npos && device.multitouch;
  // The map is filled in both modes; it is the isNative() test in addEventListener() that decides
  // whether it is used.
  s.reflect = {
      {rt::events::MOUSE_DOWN, rt::events::TOUCH_BEGIN},  {rt::events::MOUSE_MOVE, rt::events::TOUCH_MOVE},
      {rt::events::MOUSE_UP, rt::events::TOUCH_END},      {rt::events::CLICK, rt::events::TOUCH_TAP},
      {rt::events::ROLL_OUT, rt::events::TOUCH_ROLL_OUT}, {rt::events::ROLL_OVER, rt::events::TOUCH_ROLL_OVER}};
  // The stage always delivers one touch stream per finger, so touch mode needs nothing more from the runtime.
  if (s.isNative) rt::trace("MouseTouch", "MultiTouch 启用");
}

bool MouseTouch::isNative() {
  return state().isNative;
}

const std::map<std::string, std::string>& MouseTouch::reflectObj() {
  return state().reflect;
}

MouseTouch::Registration MouseTouch::addEventListener(rt::EventDispatcher& obj, const std::string& eventName,
                                                      rt::Listener listener) {
  Registration r;
  const auto& map = reflectObj();
  auto it = map.find(eventName);
  // In touch mode MOUSE_DOWN is registered twice, as MOUSE_DOWN and as TOUCH_BEGIN, and both ids
  // are kept. A name that is not in the map gets a single registration under itself.
  if (isNative() && it != map.end()) {
    r.type = it->second;
    r.mouseType = eventName;
    // The listener is copied here because the registration below moves it away.
    r.mouseId = obj.addEventListener(eventName, listener);
  } else {
    r.type = eventName;
  }
  r.id = obj.addEventListener(r.type, std::move(listener));
  return r;
}

void MouseTouch::removeEventListener(rt::EventDispatcher& obj, const Registration& registration) {
  // Id 0 means nothing was registered, so a default-made Registration can be passed without
  // effect.
  if (registration.id) obj.removeEventListener(registration.type, registration.id);
  if (registration.mouseId) obj.removeEventListener(registration.mouseType, registration.mouseId);
}

int MouseTouch::getTouchID(const rt::Event& evt) {
  auto* p = dynamic_cast<const rt::PointerEvent*>(&evt);
  return p && p->kind() == rt::PointerKind::Touch ? p->touchPointID() : vo::Constant::DEFAULT_TOUCHED_ID;
}

rt::Point MouseTouch::getStagePt(const rt::Event& evt) {
  auto* p = dynamic_cast<const rt::PointerEvent*>(&evt);
  return p ? p->stagePoint() : rt::Point{};
}

rt::Point MouseTouch::getLocalPt(const rt::Event& evt, const rt::DisplayObject& c) {
  return c.globalToLocal(getStagePt(evt));
}
