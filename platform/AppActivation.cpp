/*
 * Keeps callbacks for weakly held receivers and calls them when the active state changes,
 * tolerating listeners that are added, replaced or removed during the round.
 */
#include "platform/AppActivation.h"

#include <algorithm>

namespace platform {
namespace {
// Compares ownership rather than addresses, which also works once the receiver has expired.
bool same(const std::weak_ptr<const void>& w, const std::shared_ptr<const void>& s) {
  return !w.owner_before(s) && !s.owner_before(w);
}
}  // namespace

void AppActivation::addListener(const std::shared_ptr<const void>& receiver, Listener fn) {
  if (!receiver || !fn) return;
  for (auto& e : entries_)
    if (same(e.receiver, receiver)) {
      // A fresh pointer, not an assignment into the old one: a round in progress then finds the
      // old callback unlisted and skips it.
      e.fn = std::make_shared<Listener>(std::move(fn));
      return;
    }
  entries_.push_back({receiver, std::make_shared<Listener>(std::move(fn))});
}

void AppActivation::removeListener(const std::shared_ptr<const void>& receiver) {
  // Only empties the entry; setActive erases it after its next round.
  for (auto& e : entries_)
    if (same(e.receiver, receiver)) e.fn.reset();
}

void AppActivation::setActive(bool active) {
  if (active == active_) return;
  // Set before the calls, so a listener that asks isActive() sees the new state.
  active_ = active;
  // A listener may add or remove listeners: walk a snapshot, skip entries removed meanwhile.
  auto snapshot = entries_;
  for (auto& e : snapshot) {
    // The lock keeps the receiver alive while its callback runs.
    auto alive = e.receiver.lock();
    if (!alive) continue;
    auto fn = e.fn;
    bool stillListed = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.fn == fn; });
    if (fn && stillListed) (*fn)(active);
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.fn || e.receiver.expired(); });
}

}  // namespace platform
