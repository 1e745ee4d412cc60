/*
 * Checks the device identity helpers. It covers the shape of the id and password a
 * default-constructed AppState holds and the password alphabet. It also covers how a 32-bit draw
 * is reduced to a spaced nine-digit id, lossy decoding of byte strings, and the host name and
 * platform that get_device_info reports.
 */
#include <fstream>

#include "command_harness.hpp"
#include "lib/device_info.hpp"
#include "lib/secure_random.hpp"
#include "lib/utf8_lossy.hpp"

namespace quorvane_lite_lib::testing_support {
namespace {

TEST(DeviceIdentity, IdsAreThreeGroupsOfThreeDigitsAndPasswordsUseTheAlphabet) {
  const std::regex id_shape(R"(\d{3} \d{3} \d{3})");
  const std::regex password_shape("[abcdefghijkmnpqrstuvwxyz23456789]{8}");
  // 500 default-constructed states are checked so that a rare badly shaped value has a chance to
  // show up, and each failure prints the offending value.
  for (int i = 0; i < 500; ++i) {
    const AppState state;
    ASSERT_TRUE(std::regex_match(state.device_id, id_shape)) << state.device_id;
    ASSERT_TRUE(std::regex_match(state.password, password_shape)) << state.password;
  }
}

TEST(DeviceIdentity, PasswordsDrawEveryCharacterOfTheAlphabet) {
  std::string seen;
  for (int i = 0; i < 200; ++i) seen += make_password();
  // 1600 uniform draws miss a given character with probability about 1e-22.
  for (const char c : password_alphabet) EXPECT_NE(seen.find(c), std::string::npos) << c;
  // Besides covering the whole alphabet, no character outside it may appear in any of the 200
  // passwords.
  EXPECT_EQ(seen.find_first_not_of(password_alphabet), std::string::npos);
}

struct DrawCase {
  std::uint32_t draw;
  const char* id;
};

class DeviceIdReduction : public ::testing::TestWithParam<DrawCase> {};

// The draw is reduced modulo 999,999,999, zero-padded to nine digits and split into three groups.
// For example, 4,294,967,295 minus 4 × 999,999,999 leaves 294,967,299, and 999,999,999 itself
// wraps to 000 000 000.
TEST_P(DeviceIdReduction, ReducesModuloNineHundredNinetyNineMillionNineHundredNinetyNineThousandNineHundredNinetyNine) {
  EXPECT_EQ(device_id_from_draw(GetParam().draw), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Table, DeviceIdReduction,
                         ::testing::Values(DrawCase{0, "000 000 000"}, DrawCase{1'234'567, "001 234 567"},
                                           DrawCase{999'999'998, "999 999 998"}, DrawCase{999'999'999, "000 000 000"},
                                           DrawCase{4'294'967'295u, "294 967 299"}));

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::string text;
};

class Utf8Lossy : public ::testing::TestWithParam<Utf8Case> {};

// Each maximal invalid byte run becomes one fffd sequence. A truncated multi-byte start therefore
// counts once, while the overlong, surrogate and above-range cases give one fffd per byte.
TEST_P(Utf8Lossy, ReplacesEachMaximalInvalidSequence) { EXPECT_EQ(utf8_lossy(GetParam().bytes), GetParam().text); }

const std::string fffd = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Lossy,
    ::testing::Values(Utf8Case{"Ascii", "desk-01", "desk-01"}, Utf8Case{"Hangul", "\xEC\x82\xAC\xEB\xAC\xB4\xEC\x8B\xA4", "사무실"},
                      Utf8Case{"LoneContinuation", "a\x80z", "a" + fffd + "z"},
                      Utf8Case{"TruncatedThreeByte", "a\xE2\x82z", "a" + fffd + "z"},
                      Utf8Case{"TruncatedAtEnd", "a\xF0\x9F\x98", "a" + fffd},
                      Utf8Case{"Overlong", "\xC0\xAF", fffd + fffd}, Utf8Case{"Surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
                      Utf8Case{"AboveUnicode", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
                      Utf8Case{"FourByte", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}, Utf8Case{"Ff", "x\xFFy", "x" + fffd + "y"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostName, IsTheKernelsHostName) {
  // getline drops the file's trailing newline, so read_host_name must return the name without one.
  std::ifstream kernel("/proc/sys/kernel/hostname");
  std::string expected;
  std::getline(kernel, expected);
  EXPECT_EQ(read_host_name(), expected);
}

TEST(HostName, DeviceInfoUsesTheStateAndTheLinuxPlatform) {
  const AppState state;
  const auto info = get_device_info(state);
  EXPECT_EQ(info.id, state.device_id);
  EXPECT_EQ(info.password, state.password);
  EXPECT_EQ(info.platform, "linux");
}

}  // namespace
}  // namespace quorvane_lite_lib::testing_support
