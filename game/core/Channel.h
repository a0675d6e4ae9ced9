// An owner that carries one message type on its own hub (the ticker's "Ticker", the screen model's "RESIZE", the
// food hub's "FOOD_MOVE"): registration at the default level under that type.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/core/Listener.h"

namespace core {

class Channel {
 public:
  explicit Channel(std::string type) : type_(std::move(type)) {}

  template <class T>
  void addListener(void (T::*method)(Record&), const std::shared_ptr<T>& receiver) {
    listener.addListener(type_, method, receiver);
  }
  template <class T>
  void removeListener(void (T::*method)(Record&), const std::shared_ptr<T>& receiver) {
    listener.removeListener(type_, method, receiver);
  }
  void addListener(const std::shared_ptr<const void>& receiver, Listener::Callback callback) {
    listener.addListener(type_, receiver, std::move(callback));
  }
  void removeListener(const std::shared_ptr<const void>& receiver) { listener.removeListener(type_, receiver); }
  const std::string& channelType() const { return type_; }

  Listener listener;

 private:
  std::string type_;
};

}  // namespace core
