#pragma once

#include <boost/asio/experimental/concurrent_channel.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "capture/frame.hpp"

namespace quorvane_lite_lib::capture {

struct CaptureConfig {
  std::uint64_t display_index = 0;
  std::uint32_t target_fps = 0;
  float scale = 0;
  bool include_cursor = false;
};

struct CaptureError {
  std::string message;
};

// A prepared but idle capture engine: a configuration, a cleared run flag and
// a bounded queue of frames. No thread is started and no pixel is read.
class CaptureEngine {
 public:
  static constexpr std::size_t frame_queue_capacity = 3;
  using FrameQueue = boost::asio::experimental::concurrent_channel<void(boost::system::error_code, Frame)>;

  static std::variant<CaptureEngine, CaptureError> with_config(CaptureConfig config);

  CaptureEngine(CaptureEngine&&) noexcept = default;
  CaptureEngine& operator=(CaptureEngine&&) noexcept = default;
  ~CaptureEngine();

  void stop();

  const CaptureConfig& config() const { return config_; }
  bool running() const { return running_->load(); }
  // Both ends of the frame queue live here; a capture thread would feed it.
  FrameQueue& frames() { return *frames_; }

 private:
  explicit CaptureEngine(CaptureConfig config);

  CaptureConfig config_;
  std::shared_ptr<std::atomic<bool>> running_;
  std::unique_ptr<FrameQueue> frames_;
  std::optional<std::thread> capture_thread_;
};

}  // namespace quorvane_lite_lib::capture
