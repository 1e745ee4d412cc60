/*
 * Creates the shared thread pool lazily under call_once, with at least two threads even when the
 * hardware count is reported as zero.
 */
#include "shell/runtime.hpp"

#include <algorithm>
#include <thread>

namespace quorvane_lite_lib::shell {

boost::asio::any_io_executor Runtime::executor() {
  std::call_once(started_, [this] {
    const auto threads = std::max(2u, std::thread::hardware_concurrency());
    pool_ = std::make_unique<boost::asio::thread_pool>(threads);
  });
  return pool_->get_executor();
}

}  // namespace quorvane_lite_lib::shell
