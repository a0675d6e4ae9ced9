// The runtime clock of this run in milliseconds: the host's clock, or a monotonic one when no host has set it.
#pragma once

namespace core {

double nowMs();

}  // namespace core
