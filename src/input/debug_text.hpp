#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane_lite_lib::input {

// The shortest decimal text that reads back to the same double, never with an
// exponent; integral values carry no fractional part (10.0 gives "10").
std::string plain_decimal(double value);

// A text in double quotes with backslash escapes, as diagnostics show it.
std::string quoted(std::string_view text);

// A list of texts as ["a", "b"]; the empty list is [].
std::string quoted_list(const std::vector<std::string>& texts);

}  // namespace quorvane_lite_lib::input
