#pragma once

#include <chrono>
#include <cstdint>

namespace quorvane_signal {

// Counts messages per one-second window; one per client.
class rate_limiter {
 public:
  using clock = std::chrono::steady_clock;

  explicit rate_limiter(std::uint32_t max_per_second) : max_per_second_(max_per_second) {}

  // False once the current window has seen more than the allowed number.
  bool allow(clock::time_point now);

 private:
  std::uint32_t max_per_second_;
  clock::time_point window_start_{};
  std::uint32_t count_ = 0;
};

}  // namespace quorvane_signal
