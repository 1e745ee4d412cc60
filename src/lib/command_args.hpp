#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/invoke.hpp"

namespace quorvane_lite_lib {

// Reads a command's named arguments in order. The first failing key records the
// bridge's error text; later reads then return empty values without looking, so
// the error always names the first bad key.
class CommandArgs {
 public:
  CommandArgs(std::string_view command, const shell::InvokePayload& payload);

  std::string string(std::string_view key);
  double number(std::string_view key);
  // Absent and null both give no value.
  std::optional<std::string> optional_string(std::string_view key);

  const std::optional<std::string>& error() const { return error_; }

 private:
  enum class Presence { required, optional };
  // The key's value, or null when absent/null (optional) or after a failure.
  const nlohmann::json* find(std::string_view key, Presence presence);
  void fail_invalid(std::string_view key, const nlohmann::json& value, std::string_view expected);

  std::string command_;
  const shell::InvokePayload& payload_;
  std::optional<std::string> error_;
};

// How a JSON value is named in argument errors, e.g. "integer `5`" or "string \"a\"".
std::string describe_json_value(const nlohmann::json& value);

}  // namespace quorvane_lite_lib
