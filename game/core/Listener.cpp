/*
 * Stores callbacks per message type in ten priority levels and runs them in level order, then in
 * order of registration. add and remove go through find, so a pair has at most one live entry per
 * type. run counts nested broadcasts in the channel's depth, and entries are erased only when that
 * count is zero, which keeps the indices of the running loops valid.
 */
#include "game/core/Listener.h"

#include "runtime/Trace.h"

namespace core {

Listener::Listener() : alive_(std::make_shared<bool>(true)) {}

Listener::~Listener() = default;

void Listener::add(const std::string& type, const CallbackKey& key, const std::shared_ptr<const void>& receiver,
                   Callback callback, int priority) {
  if (priority < MIN_PRIORITY || priority > MAX_PRIORITY) {
    rt::trace("core.Listener", "priority " + std::to_string(priority) + " refused for \"" + type + "\"");
    return;
  }
  // A live pair is refused at any level, so adding it again with another priority changes neither
  // its place nor its callback.
  if (find(type, key, receiver.get())) return;
  auto& level = channels_[type].levels[priority - 1];
  level.push_back(std::make_shared<Entry>(Entry{key, receiver.get(), receiver, std::move(callback)}));
}

Listener::Entry* Listener::find(const std::string& type, const CallbackKey& key, const void* receiverId) const {
  auto it = channels_.find(type);
  if (it == channels_.end() || !receiverId) return nullptr;
  for (const auto& level : it->second.levels)
    for (const auto& e : level)
      if (e->live() && e->receiverId == receiverId && e->key == key) return e.get();
  return nullptr;
}

void Listener::remove(const std::string& type, const CallbackKey& key, const void* receiverId) {
  Entry* e = find(type, key, receiverId);
  if (!e) return;
  e->del = true;
  // Outside a broadcast nobody walks the lists, so the entry can go now.
  auto& channel = channels_.find(type)->second;
  if (channel.depth == 0) sweep(channel);
}

// The token holds the hub by raw pointer and asks the weak alive flag first, since it may outlive
// the hub.
Subscription Listener::leaving(const std::string& type, const CallbackKey& key, const void* receiverId) {
  std::weak_ptr<bool> alive = alive_;
  return Subscription([this, alive, type, key, receiverId] {
    if (!alive.expired()) remove(type, key, receiverId);
  });
}

void Listener::broadcast(const std::string& type) {
  run(type, nullptr);
}

void Listener::broadcast(const std::string& type, Record& data) {
  run(type, &data);
}

void Listener::run(const std::string& type, Record* data) {
  auto it = channels_.find(type);
  if (it == channels_.end()) return;
  Channel& channel = it->second;  // map nodes stay put while callbacks add other types
  std::weak_ptr<bool> alive = alive_;

  // Sweeps when the outermost broadcast of this type ends, even if a callback throws; not when the hub has gone.
  struct Depth {
    Channel& channel;
    std::weak_ptr<bool> alive;
    ~Depth() {
      if (alive.expired()) return;
      if (--channel.depth == 0) sweep(channel);
    }
  } depth{channel, alive};
  ++channel.depth;

  for (auto& level : channel.levels) {
    // The size is read afresh, so an entry that a callback adds to this or a later level still
    // runs in this broadcast.
    for (std::size_t i = 0; i < level.size(); ++i) {
      std::shared_ptr<Entry> entry = level[i];
      auto receiver = entry->receiver.lock();
      if (entry->del || !entry->callback || !receiver) continue;
      Record fresh;
      Record& payload = data ? *data : fresh;
      // Set before each call, as an earlier callback may have overwritten it in a shared record.
      payload.set("message", type);
      entry->callback(payload);  // `entry` keeps it alive even if a nested broadcast sweeps it
      if (alive.expired()) return;
    }
  }
}

void Listener::sweep(Channel& channel) {
  // Each level is walked backwards, so that an erase shifts only entries already checked.
  for (auto& level : channel.levels)
    for (std::size_t i = level.size(); i-- > 0;)
      if (level[i]->del || level[i]->receiver.expired()) level.erase(level.begin() + static_cast<long>(i));
}

}  // namespace core
