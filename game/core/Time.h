// The runtime clock of this run in milliseconds, as the host set it in the game's services (Env::clock). There is
// no other source of time: asking before a clock is set is a fault of the caller and throws std::logic_error.
#pragma once

namespace core {

double nowMs();

}  // namespace core
