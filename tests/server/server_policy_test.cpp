/*
 * Unit tests of the server's policy pieces, with no network involved: the origin allow-list for
 * upgrades, signaling path matching, the per-second rate_limiter, connection_limit slot handling
 * and command-line parsing. Most of them are parameterised tables that use the row name as the
 * test name.
 */
#include <gtest/gtest.h>

#include "connection_limit.hpp"
#include "rate_limiter.hpp"
#include "request_policy.hpp"
#include "server_options.hpp"

namespace quorvane_signal {
namespace {

using namespace std::chrono_literals;

struct origin_row {
  const char* name;
  std::optional<std::string_view> origin;
  std::string_view host;
  bool allowed;
};

class OriginPolicy : public testing::TestWithParam<origin_row> {};

TEST_P(OriginPolicy, AllowsOnlyNativeClientsTheDesktopPageAndOwnPages) {
  EXPECT_EQ(is_origin_allowed(GetParam().origin, GetParam().host), GetParam().allowed);
}

// Allowed are no Origin, the exact desktop origin, and an http origin whose host:port equals the
// Host header, compared without regard to case. Refused are another host or port, https with the
// same host, a port that is only a prefix, an empty host, "null", and the desktop origin with a
// port.
INSTANTIATE_TEST_SUITE_P(
    Rows, OriginPolicy,
    testing::Values(
        origin_row{"no_origin", std::nullopt, "127.0.0.1:21116", true},
        origin_row{"desktop_page", "quorvane://localhost", "localhost:21116", true},
        origin_row{"own_address", "http://192.168.0.5:21116", "192.168.0.5:21116", true},
        origin_row{"own_address_other_case", "http://MyHost:21116", "myhost:21116", true},
        origin_row{"other_host", "http://evil.example", "127.0.0.1:21116", false},
        origin_row{"other_port", "http://127.0.0.1:8080", "127.0.0.1:21116", false},
        origin_row{"https_lookalike", "https://127.0.0.1:21116", "127.0.0.1:21116", false},
        origin_row{"prefix_only", "http://127.0.0.1:2111", "127.0.0.1:21116", false},
        origin_row{"empty_host", "http://", "", false},
        origin_row{"opaque", "null", "127.0.0.1:21116", false},
        origin_row{"desktop_lookalike", "quorvane://localhost:1", "localhost:21116", false}),
    [](const auto& info) { return std::string(info.param.name); });

// path_of drops the query and the fragment. Only "/" and "/ws" themselves count as signaling
// paths, so "/ws/" with a trailing slash does not.
TEST(RequestPaths, SignalingSocketsLiveOnRootAndWsWithAnyQuery) {
  EXPECT_TRUE(is_signaling_path(path_of("/")));
  EXPECT_TRUE(is_signaling_path(path_of("/ws?token=1")));
  EXPECT_TRUE(is_signaling_path(path_of("/#x")));
  EXPECT_FALSE(is_signaling_path(path_of("/ws/")));
  EXPECT_FALSE(is_signaling_path(path_of("/viewer")));
  EXPECT_EQ(path_of("/assets/a.js?v=2"), "/assets/a.js");
}

// Time points are built from a zero epoch, so the result does not depend on the real clock. With a
// limit of 3, the fourth call at 900 ms is refused, and the call at exactly 1000 ms starts a new
// second.
TEST(RateLimiter, AllowsTheLimitPerSecondAndStartsAfreshInTheNextSecond) {
  rate_limiter limiter(3);
  const rate_limiter::clock::time_point t0{};
  const auto start = t0 + 10s;
  EXPECT_TRUE(limiter.allow(start));
  EXPECT_TRUE(limiter.allow(start + 100ms));
  EXPECT_TRUE(limiter.allow(start + 200ms));
  EXPECT_FALSE(limiter.allow(start + 900ms));
  EXPECT_TRUE(limiter.allow(start + 1000ms));
}

// Resetting an optional that still holds a slot frees it, so open_count drops from 2 to 1. Moving
// the slot into moved and then resetting the emptied optional frees nothing, so the count stays 1
// and one more acquire fits under the limit of 2.
TEST(ConnectionLimit, HandsOutAtMostTheLimitAndTakesSlotsBack) {
  connection_limit limit(2);
  auto first = limit.try_acquire();
  auto second = limit.try_acquire();
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(limit.try_acquire());
  first.reset();
  EXPECT_EQ(limit.open_count(), 1u);
  auto moved = std::move(*second);
  second.reset();
  EXPECT_EQ(limit.open_count(), 1u);
  EXPECT_TRUE(limit.try_acquire());
}

struct options_row {
  const char* name;
  std::vector<std::string_view> arguments;
  // summary produces one string for a row: the address, the port, then t, c, m, r and p followed
  // by the threads, connections, message rate, request timeout and ping interval.
  std::string expected;  // a summary of the options or "error: ..." or "help"
};

// Flattens the parse result into one comparable string. r and p are the raw counts of the two
// durations.
std::string summary(const parsed_options& parsed) {
  if (std::holds_alternative<help_requested>(parsed)) return "help";
  if (auto* e = std::get_if<option_error>(&parsed)) return "error: " + e->message;
  const auto& o = std::get<server_options>(parsed);
  return o.address + " " + std::to_string(o.port) + " t" + std::to_string(o.threads) + " c" +
         std::to_string(o.max_connections) + " m" + std::to_string(o.max_messages_per_second) +
         " r" + std::to_string(o.request_timeout.count()) + " p" +
         std::to_string(o.ping_interval.count());
}

class Options : public testing::TestWithParam<options_row> {};

TEST_P(Options, AreReadFromTheCommandLine) {
  EXPECT_EQ(summary(parse_server_options(GetParam().arguments)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Options,
    testing::Values(
        options_row{"defaults", {}, "127.0.0.1 21116 t1 c10000 m100 r35000 p30000"},
        options_row{"listen_any_free_port", {"--listen", "0.0.0.0:0"}, "0.0.0.0 0 t1 c10000 m100 r35000 p30000"},
        options_row{"listen_ipv6", {"--listen=[::1]:9000"}, "::1 9000 t1 c10000 m100 r35000 p30000"},
        options_row{"all_limits",
                    {"--threads", "0", "--max-connections", "5", "--max-messages-per-second=7",
                     "--request-timeout-ms", "250", "--ping-interval-ms", "60"},
                    "127.0.0.1 21116 t0 c5 m7 r250 p60"},
        options_row{"help", {"--threads", "2", "--help"}, "help"},
        options_row{"port_too_large", {"--listen", "127.0.0.1:70000"},
                    "error: invalid value for --listen: 127.0.0.1:70000"},
        options_row{"no_port", {"--listen", "127.0.0.1"}, "error: invalid value for --listen: 127.0.0.1"},
        options_row{"host_name", {"--listen", "localhost:21116"},
                    "error: invalid value for --listen: localhost:21116"},
        options_row{"unbracketed_ipv6", {"--listen", "::1:21116"}, "error: invalid value for --listen: ::1:21116"},
        options_row{"negative_threads", {"--threads", "-1"}, "error: invalid value for --threads: -1"},
        options_row{"zero_rate", {"--max-messages-per-second", "0"},
                    "error: invalid value for --max-messages-per-second: 0"},
        options_row{"missing_value", {"--threads"}, "error: missing value for --threads"},
        options_row{"unknown", {"--verbose", "1"}, "error: unknown option --verbose"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane_signal
