// A message hub: callbacks register under a message type at a priority level (1 runs first, 10 last) and are
// called with a payload record when something broadcasts that type. Each channel of the game has its own hub.
//
// An entry is known by its pair (callback, receiver): a member function with the object it runs on, or a free
// callback with an explicit receiver object that stands for it. Receivers are held weakly: one that has gone is
// never called and its entries are swept. Removal only marks an entry; marked entries are swept when the
// outermost broadcast of their type ends, so a callback may add, remove or broadcast again without making the
// running broadcast skip or repeat anyone.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/core/Record.h"

namespace core {

// One entry's place in a hub, held for as long as the entry should run: reset, assigned over or destroyed, it
// takes the entry out. It never reaches a hub that has gone. Held as a member in place of a "listening" flag
// beside a hand-written add and remove.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& o) noexcept : leave_(std::exchange(o.leave_, {})) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      reset();
      leave_ = std::exchange(o.leave_, {});
    }
    return *this;
  }
  ~Subscription() { reset(); }

  void reset() {
    if (auto leave = std::exchange(leave_, {})) leave();
  }
  bool active() const { return static_cast<bool>(leave_); }

 private:
  friend class Listener;
  explicit Subscription(std::function<void()> leave) : leave_(std::move(leave)) {}
  std::function<void()> leave_;
};

class Listener {
 public:
  using Callback = std::function<void(Record&)>;
  static constexpr int MIN_PRIORITY = 1;
  static constexpr int MAX_PRIORITY = 10;
  static constexpr int DEFAULT_PRIORITY = 5;

  Listener();
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  // Member-function form: the pair is (&T::method, receiver).
  template <class T>
  void addListener(const std::string& type, void (T::*method)(Record&), const std::shared_ptr<T>& receiver,
                   int priority = DEFAULT_PRIORITY) {
    std::weak_ptr<T> weak = receiver;
    add(
        type, keyOf(method), receiver,
        [weak, method](Record& r) {
          if (auto self = weak.lock()) ((*self).*method)(r);
        },
        priority);
  }
  // The same, held by the token it answers.
  template <class T>
  [[nodiscard]] Subscription subscribe(const std::string& type, void (T::*method)(Record&),
                                       const std::shared_ptr<T>& receiver, int priority = DEFAULT_PRIORITY) {
    addListener(type, method, receiver, priority);
    return leaving(type, keyOf(method), receiver.get());
  }
  template <class T>
  bool findListener(const std::string& type, void (T::*method)(Record&), const std::shared_ptr<T>& receiver) const {
    return find(type, keyOf(method), receiver.get()) != nullptr;
  }
  template <class T>
  void removeListener(const std::string& type, void (T::*method)(Record&), const std::shared_ptr<T>& receiver) {
    remove(type, keyOf(method), receiver.get());
  }

  // Free-callback form: the receiver alone is the identity (one such callback per receiver and type). The callback
  // runs only while the receiver lives.
  void addListener(const std::string& type, const std::shared_ptr<const void>& receiver, Callback callback,
                   int priority = DEFAULT_PRIORITY) {
    add(type, CallbackKey{}, receiver, std::move(callback), priority);
  }
  bool findListener(const std::string& type, const std::shared_ptr<const void>& receiver) const {
    return find(type, CallbackKey{}, receiver.get()) != nullptr;
  }
  void removeListener(const std::string& type, const std::shared_ptr<const void>& receiver) {
    remove(type, CallbackKey{}, receiver.get());
  }

  // Every callback gets its own fresh record whose only key is "message".
  void broadcast(const std::string& type);
  // Every callback gets `data` itself, with "message" set to `type`.
  void broadcast(const std::string& type, Record& data);

 private:
  // Which callback an entry runs: the member function's class and bytes; empty for a free callback.
  struct CallbackKey {
    std::type_index cls = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool operator==(const CallbackKey&) const = default;
  };
  template <class T>
  static CallbackKey keyOf(void (T::*method)(Record&)) {
    static_assert(sizeof(method) <= sizeof(CallbackKey::bytes));
    CallbackKey k;
    k.cls = typeid(T);
    std::memcpy(k.bytes.data(), &method, sizeof(method));
    return k;
  }

  struct Entry {
    CallbackKey key;
    const void* receiverId;
    std::weak_ptr<const void> receiver;
    Callback callback;
    bool del = false;
    bool live() const { return !del && callback && !receiver.expired(); }
  };
  using Level = std::vector<std::shared_ptr<Entry>>;
  struct Channel {
    std::array<Level, MAX_PRIORITY> levels;
    int depth = 0;  // broadcasts of this type now running
  };

  void add(const std::string& type, const CallbackKey& key, const std::shared_ptr<const void>& receiver,
           Callback callback, int priority);
  Entry* find(const std::string& type, const CallbackKey& key, const void* receiverId) const;
  void remove(const std::string& type, const CallbackKey& key, const void* receiverId);
  Subscription leaving(const std::string& type, const CallbackKey& key, const void* receiverId);
  void run(const std::string& type, Record* data);
  static void sweep(Channel& channel);

  std::map<std::string, Channel> channels_;
  // Lets a broadcast notice that a callback destroyed the hub itself.
  std::shared_ptr<bool> alive_;
};

}  // namespace core
