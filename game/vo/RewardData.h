// The medal record of one run: which of the 27 medals (one per exhibit with an info board) the child has won.
// Nothing is stored: every launch starts with none. Winning a medal broadcasts "CHANGE" {idx} on the record's own
// hub, so the hall-selection page can light its medal button and the medal page can show the medal won.
#pragma once

#include <array>
#include <memory>
#include <set>

#include "game/core/Channel.h"
#include "game/events/Messages.h"

namespace vo {

class RewardData {
 public:
  static constexpr int FIRST_MEDAL = 1;
  static constexpr int LAST_MEDAL = 27;

  static std::shared_ptr<RewardData> getInstance();

  // Whether medal n was won in this run (false for a number outside 1..27).
  bool hasGot(int n) const;
  // Marks medal n won and broadcasts "CHANGE" {idx: n}. A number outside 1..27 is no medal: it is ignored.
  void onGot(int n);

  // Registers for "CHANGE" at the hub's default priority.
  template <class T>
  void addListener(void (T::*method)(core::Record&), const std::shared_ptr<T>& receiver) {
    channel_.addListener(method, receiver);
  }
  void addListener(const std::shared_ptr<const void>& receiver, core::Listener::Callback callback) {
    channel_.addListener(receiver, std::move(callback));
  }
  template <class T>
  void removeListener(void (T::*method)(core::Record&), const std::shared_ptr<T>& receiver) {
    channel_.removeListener(method, receiver);
  }
  void removeListener(const std::shared_ptr<const void>& receiver) { channel_.removeListener(receiver); }

 private:
  std::set<int> got_;
  core::Channel channel_{events::msg::CHANGE};
};

// A second medal collection that the camera and the bar's (never shown) collection button ask: it counts every
// medal as won and never shows anything. Each call hands out a fresh object.
class RewardsCollection {
 public:
  // Its twelve medal kinds, numbered 1 to 12. Only the camera's, the first, is asked for by name; the others have
  // no user in this game and go by their numbers.
  static constexpr int MEDAL_PHOTOGRAPHY = 1;
  static constexpr std::array<int, 12> MEDAL_KINDS{MEDAL_PHOTOGRAPHY, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  static std::shared_ptr<RewardsCollection> getInstance() { return std::make_shared<RewardsCollection>(); }
  bool hasGot(int) const { return true; }
  void show(int = 0) {}
};

}  // namespace vo
