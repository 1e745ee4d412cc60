#include "capture/capture_engine.hpp"

#include <boost/asio/system_executor.hpp>

namespace quorvane_lite_lib::capture {

CaptureEngine::CaptureEngine(CaptureConfig config)
    : config_(config),
      running_(std::make_shared<std::atomic<bool>>(false)),
      // The queue's handlers would run on the system executor; nothing waits on it yet.
      frames_(std::make_unique<FrameQueue>(boost::asio::system_executor(), frame_queue_capacity)) {}

CaptureEngine::~CaptureEngine() {
  if (frames_) frames_->close();
  // A capture thread is never started; should one exist, it must not outlive the engine.
  if (capture_thread_ && capture_thread_->joinable()) capture_thread_->join();
}

std::variant<CaptureEngine, CaptureError> CaptureEngine::with_config(CaptureConfig config) {
  return CaptureEngine(config);
}

void CaptureEngine::stop() { running_->store(false); }

}  // namespace quorvane_lite_lib::capture
