#include "runtime/Event.h"

#include <algorithm>
#include <deque>

#include "runtime/DisplayObject.h"

namespace rt {
namespace {
ListenerId nextListenerId() {
  static ListenerId next = 0;
  return ++next;
}

// Propagation paths, one per nesting level of dispatch, kept between dispatches so a dispatch does not allocate.
// A deque, so that growing it for a nested dispatch leaves the outer paths where they are.
std::deque<std::vector<std::shared_ptr<EventDispatcher>>>& pathPool() {
  static std::deque<std::vector<std::shared_ptr<EventDispatcher>>> pool;
  return pool;
}
std::size_t& dispatchDepth() {
  static std::size_t depth = 0;
  return depth;
}
}  // namespace

std::shared_ptr<DisplayObject> Event::targetObject() const {
  return std::dynamic_pointer_cast<DisplayObject>(targetRef_.lock());
}
std::shared_ptr<DisplayObject> Event::currentTargetObject() const {
  return std::dynamic_pointer_cast<DisplayObject>(currentTargetRef_.lock());
}

EventDispatcher::~EventDispatcher() = default;

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener, bool useCapture,
                                             int priority) {
  return addEntry(type, std::move(listener), useCapture, priority, {}, false);
}

ListenerId EventDispatcher::addEntry(const std::string& type, Listener fn, bool capture, int priority,
                                     std::weak_ptr<const void> owner, bool hasOwner) {
  TypeEntry* entry = find(type);
  if (!entry) {
    listeners_.push_back({type, std::make_shared<List>()});
    entry = &listeners_.back();
  }
  const bool firstOfType = entry->list->empty();
  List& list = writable(*entry);
  // Dead receivers are swept whenever the list is written anyway.
  std::erase_if(list, [](const std::shared_ptr<Record>& r) { return r->hasOwner && r->owner.expired(); });
  auto record =
      std::make_shared<Record>(Record{nextListenerId(), std::move(fn), capture, priority, hasOwner, std::move(owner)});
  auto pos = std::find_if(list.begin(), list.end(),
                          [priority](const std::shared_ptr<Record>& r) { return r->priority < priority; });
  const ListenerId id = record->id;
  list.insert(pos, std::move(record));
  if (firstOfType) listenerTypeAdded(type);
  return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
  TypeEntry* entry = find(type);
  if (!entry) return;
  auto it = std::find_if(entry->list->begin(), entry->list->end(),
                         [id](const std::shared_ptr<Record>& r) { return r->id == id; });
  if (it == entry->list->end()) return;
  // The flag reaches a dispatch that is walking its own copy of the list.
  (*it)->removed = true;
  List& list = writable(*entry);
  std::erase_if(list, [id](const std::shared_ptr<Record>& r) { return r->id == id; });
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  TypeEntry* entry = find(type);
  if (!entry) return;
  for (auto& r : *entry->list) r->removed = true;
  entry->list = std::make_shared<List>();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  const TypeEntry* entry = find(type);
  if (!entry) return false;
  return std::any_of(entry->list->begin(), entry->list->end(), [](const std::shared_ptr<Record>& r) {
    return !r->removed && !(r->hasOwner && r->owner.expired());
  });
}

EventDispatcher::TypeEntry* EventDispatcher::find(const std::string& type) {
  for (auto& e : listeners_)
    if (e.type == type) return &e;
  return nullptr;
}
const EventDispatcher::TypeEntry* EventDispatcher::find(const std::string& type) const {
  for (auto& e : listeners_)
    if (e.type == type) return &e;
  return nullptr;
}

EventDispatcher::List& EventDispatcher::writable(TypeEntry& entry) {
  if (entry.list.use_count() > 1) entry.list = std::make_shared<List>(*entry.list);
  return *entry.list;
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  TypeEntry* entry = find(event.type());
  if (!entry || entry->list->empty()) return;
  event.currentTarget_ = this;
  event.currentTargetRef_ = weak_from_this();
  // This reference pins the list as it stood: listeners added now wait for the next dispatch.
  std::shared_ptr<List> snapshot = entry->list;
  for (const auto& record : *snapshot) {
    if (event.stoppedNow_) return;
    if (record->removed || record->capture != capturePhase) continue;
    if (record->hasOwner && record->owner.expired()) continue;
    record->fn(event);
  }
}

bool EventDispatcher::dispatchEvent(Event& event) {
  auto& pool = pathPool();
  std::size_t& depth = dispatchDepth();
  if (pool.size() <= depth) pool.resize(depth + 1);
  // The path is fixed before any listener runs: listeners that move objects do not change where the event goes.
  std::vector<std::shared_ptr<EventDispatcher>>& path = pool[depth];
  path.clear();
  for (auto p = propagationParent(); p; p = p->propagationParent()) path.push_back(p);
  ++depth;

  std::shared_ptr<EventDispatcher> self = weak_from_this().lock();  // keeps the target alive during dispatch
  event.target_ = this;
  event.targetRef_ = weak_from_this();
  event.stopped_ = event.stoppedNow_ = false;

  event.phase_ = EventPhase::Capturing;
  for (std::size_t i = path.size(); i-- > 0 && !event.stopped_;) path[i]->invokeListeners(event, true);
  if (!event.stopped_) {
    event.phase_ = EventPhase::AtTarget;
    invokeListeners(event, false);
  }
  if (event.bubbles_) {
    event.phase_ = EventPhase::Bubbling;
    for (std::size_t i = 0; i < path.size() && !event.stopped_; ++i) path[i]->invokeListeners(event, false);
  }

  --depth;
  pool[depth].clear();
  event.phase_ = EventPhase::None;
  event.currentTarget_ = nullptr;
  event.currentTargetRef_.reset();
  return !event.stopped_;
}

}  // namespace rt
