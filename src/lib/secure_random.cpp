#include "lib/secure_random.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quorvane_lite_lib {
namespace {

void fill_secure(void* destination, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(destination);
  while (size > 0) {
    const auto got = ::getrandom(bytes, size, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      // Without a secure source no safe ID or password can be made.
      std::perror("getrandom");
      std::abort();
    }
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
}

}  // namespace

std::uint32_t secure_random_u32() {
  std::uint32_t value = 0;
  fill_secure(&value, sizeof value);
  return value;
}

std::string device_id_from_draw(std::uint32_t draw) {
  const auto n = draw % 999'999'999u;
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%03u %03u %03u", n / 1'000'000u, (n / 1'000u) % 1'000u, n % 1'000u);
  return text.data();
}

std::string make_device_id() { return device_id_from_draw(secure_random_u32()); }

std::string make_password() {
  std::array<unsigned char, 8> draws{};
  fill_secure(draws.data(), draws.size());
  std::string password;
  // 256 is a multiple of 32, so the low five bits of a byte are a uniform index.
  for (const auto draw : draws) password += password_alphabet[draw % password_alphabet.size()];
  return password;
}

}  // namespace quorvane_lite_lib
