// The game's data event: a type, whether it rises through the display tree, whether it may be cancelled, and a
// free payload that is either a record or a bare number (the tray's "PersonPanelMove" sends -1 or 1).
#pragma once

#include <string>
#include <utility>
#include <variant>

#include "game/core/Record.h"
#include "game/events/Messages.h"
#include "runtime/Event.h"

namespace events {

class ExEvent : public rt::Event {
 public:
  using Payload = std::variant<std::monostate, core::Record, double>;

  explicit ExEvent(std::string type, Payload data = {}, bool bubbles = false, bool cancelable = false)
      : rt::Event(std::move(type), bubbles), data_(std::move(data)), cancelable_(cancelable) {}

  bool cancelable() const { return cancelable_; }
  const Payload& payload() const { return data_; }
  // The record payload; an empty record when the payload is a number or absent.
  const core::Record& data() const {
    static const core::Record none;
    auto* r = std::get_if<core::Record>(&data_);
    return r ? *r : none;
  }
  bool hasNumber() const { return std::holds_alternative<double>(data_); }
  double number(double def = 0) const {
    auto* n = std::get_if<double>(&data_);
    return n ? *n : def;
  }

  // A new event with the same type, flags and payload, ready to be dispatched again.
  ExEvent clone() const { return ExEvent(type(), data_, bubbles(), cancelable_); }

 private:
  Payload data_;
  bool cancelable_;
};

}  // namespace events
