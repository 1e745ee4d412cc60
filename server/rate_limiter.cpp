/*
 * Fixed windows, each opened by the first call at least one second after the last start.
 */
#include "rate_limiter.hpp"

namespace quorvane_signal {

bool rate_limiter::allow(clock::time_point now) {
  if (count_ == 0 || now - window_start_ >= std::chrono::seconds(1)) {
    window_start_ = now;
    count_ = 0;
  }
  ++count_;
  return count_ <= max_per_second_;
}

}  // namespace quorvane_signal
