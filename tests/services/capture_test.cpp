/*
 * Calls the screen-capture commands through the CommandHarness dispatcher and checks their
 * replies, the captured log records and the capture-engine slot in AppState. Start stores an idle
 * CaptureEngine and logs each time it is called; stop empties the slot without logging; neither
 * command touches a stored connection. One test builds a CaptureEngine directly to check how many
 * frames its channel holds.
 */
#include "capture/capture_engine.hpp"
#include "command_harness.hpp"

namespace quorvane_lite_lib::testing_support {
namespace {

class ScreenCapture : public CommandHarness {
 protected:
  // The slot's with accessor passes the stored optional to the lambda and returns the lambda's
  // result.
  bool engine_stored() {
    return state_->capture_engine.with([](auto& stored) { return stored.has_value(); });
  }
};

TEST_F(ScreenCapture, StopBeforeStartIsNullAndChangesNothing) {
  capture_logs("trace");
  EXPECT_EQ(call("stop_screen_capture"), Outcome::resolved("null"));
  EXPECT_FALSE(engine_stored());
  EXPECT_TRUE(records().empty());
}

TEST_F(ScreenCapture, StartLogsEachTimeAndStopEmptiesTheSlotSilently) {
  capture_logs("trace");
  EXPECT_EQ(call("start_screen_capture"), Outcome::resolved("null"));
  EXPECT_TRUE(engine_stored());
  // A second start while an engine is stored still resolves and logs again, which is why two
  // identical records are expected below.
  EXPECT_EQ(call("start_screen_capture"), Outcome::resolved("null"));
  EXPECT_EQ(call("stop_screen_capture"), Outcome::resolved("null"));
  EXPECT_FALSE(engine_stored());
  const std::vector<std::string> started(2, "INFO  quorvane_lite_lib] Starting screen capture...");
  EXPECT_EQ(records(), started);
}

// The start message is logged at INFO, so a warn filter drops it.
TEST_F(ScreenCapture, StartIsSilentWithTheFilterAtWarn) {
  capture_logs("warn");
  EXPECT_EQ(call("start_screen_capture"), Outcome::resolved("null"));
  EXPECT_TRUE(records().empty());
}

TEST_F(ScreenCapture, NeedsNoConnectionAndLeavesAStoredOneAlone) {
  ASSERT_TRUE(connect("123456789").taken);
  EXPECT_EQ(call("start_screen_capture"), Outcome::resolved("null"));
  EXPECT_EQ(call("stop_screen_capture"), Outcome::resolved("null"));
  // get_connection_stats is non-null only while a connection is stored, so this shows that the
  // capture calls left it in place.
  EXPECT_NE(call("get_connection_stats").payload, "null");
}

TEST_F(ScreenCapture, TheStoredEngineIsIdleWithTheCommandsConfiguration) {
  ASSERT_EQ(call("start_screen_capture"), Outcome::resolved("null"));
  state_->capture_engine.with([](std::optional<capture::CaptureEngine>& stored) {
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->running());
    const auto& config = stored->config();
    EXPECT_EQ(config.display_index, 0u);
    EXPECT_EQ(config.target_fps, 60u);
    EXPECT_EQ(config.scale, 1.0f);
    EXPECT_TRUE(config.include_cursor);
  });
}

// with_config returns a variant holding either an engine or an error. Three try_send calls fill
// the channel, and the fourth is refused rather than blocking.
TEST(CaptureEngine, HoldsAtMostThreeQueuedFrames) {
  auto created = capture::CaptureEngine::with_config({});
  ASSERT_TRUE(std::holds_alternative<capture::CaptureEngine>(created));
  auto& engine = std::get<capture::CaptureEngine>(created);
  auto& frames = engine.frames();
  EXPECT_TRUE(frames.is_open());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(frames.try_send(boost::system::error_code{}, capture::Frame{{1, 2, 3}}));
  EXPECT_FALSE(frames.try_send(boost::system::error_code{}, capture::Frame{}));
  engine.stop();
  EXPECT_FALSE(engine.running());
}

}  // namespace
}  // namespace quorvane_lite_lib::testing_support
