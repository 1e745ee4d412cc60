/*
 * Checks how floats and the two result structures become JSON. Floats are written with the
 * shortest digits that read back as the same float, and the structures as compact objects with
 * keys in field order.
 */
#include <limits>

#include "command_harness.hpp"
#include "lib/json_format.hpp"

namespace quorvane_lite_lib::testing_support {
namespace {

struct FloatCase {
  float value;
  const char* json;
};

class SinglePrecision : public ::testing::TestWithParam<FloatCase> {};

// 16777217 has no float form and rounds to 16777216, which keeps its .0. 2400 / 1000.0f prints as
// 2.4 rather than wider double digits, and NaN and both infinities become null.
TEST_P(SinglePrecision, IsWrittenInItsShortestForm) { EXPECT_EQ(single_precision(GetParam().value).dump(), GetParam().json); }

INSTANTIATE_TEST_SUITE_P(Table, SinglePrecision,
                         ::testing::Values(FloatCase{2400 / 1000.0f, "2.4"}, FloatCase{0.1f, "0.1"},
                                           FloatCase{1.0f / 3.0f, "0.33333334"}, FloatCase{16777217.0f, "16777216.0"},
                                           FloatCase{-2.5f, "-2.5"}, FloatCase{1.0f, "1.0"},
                                           FloatCase{std::numeric_limits<float>::quiet_NaN(), "null"},
                                           FloatCase{std::numeric_limits<float>::infinity(), "null"},
                                           FloatCase{-std::numeric_limits<float>::infinity(), "null"}));

TEST(ResultJson, ConnectionInfoIsCompactWithKeysInOrder) {
  const ConnectionInfo info{"123 456 789", "connected", 15, 2.4f, 60};
  EXPECT_EQ(to_json(info).dump(),
            R"({"remote_id":"123 456 789","status":"connected","latency_ms":15,"bandwidth_mbps":2.4,"fps":60})");
}

TEST(ResultJson, DeviceInfoIsCompactWithKeysInOrder) {
  const DeviceInfo info{"012 345 678", "abcd2345", "desk", "linux"};
  EXPECT_EQ(to_json(info).dump(), R"({"id":"012 345 678","password":"abcd2345","hostname":"desk","platform":"linux"})");
}

}  // namespace
}  // namespace quorvane_lite_lib::testing_support
