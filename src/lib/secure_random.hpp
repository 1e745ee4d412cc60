#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane_lite_lib {

inline constexpr std::string_view password_alphabet = "abcdefghijkmnpqrstuvwxyz23456789";

// A uniform 32-bit number from the operating system's secure generator.
std::uint32_t secure_random_u32();

// Nine digits as "DDD DDD DDD", from a secure 32-bit draw reduced modulo 999,999,999.
std::string make_device_id();
// The ID text for a given draw; exposed so the reduction can be checked.
std::string device_id_from_draw(std::uint32_t draw);

// Eight characters drawn uniformly from `password_alphabet`.
std::string make_password();

}  // namespace quorvane_lite_lib
