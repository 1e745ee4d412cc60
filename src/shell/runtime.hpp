#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/thread_pool.hpp>

#include <memory>
#include <mutex>

namespace quorvane_lite_lib::shell {

// The asynchronous run time lent to commands: a thread pool started on first
// use. It is never joined; the process ends with the event loop.
class Runtime {
 public:
  boost::asio::any_io_executor executor();

 private:
  std::once_flag started_;
  std::unique_ptr<boost::asio::thread_pool> pool_;
};

}  // namespace quorvane_lite_lib::shell
