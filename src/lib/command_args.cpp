/*
 * Reads named command arguments from an IPC payload and turns the first failure into one error
 * text. Each typed getter calls find, which returns early once an error is recorded, rejects byte
 * payloads and non-map JSON, and separates missing from present keys. The getter then checks the
 * JSON type and records a mismatch through fail_invalid, whose wording comes from
 * describe_json_value.
 */
#include "lib/command_args.hpp"

namespace quorvane_lite_lib {

CommandArgs::CommandArgs(std::string_view command, const shell::InvokePayload& payload)
    : command_(command), payload_(payload) {}

std::string describe_json_value(const nlohmann::json& value) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::null: return "null";
    case Type::boolean: return "boolean `" + value.dump() + "`";
    case Type::number_integer:
    case Type::number_unsigned: return "integer `" + value.dump() + "`";
    case Type::number_float: return "floating point `" + value.dump() + "`";
    // Strings appear with their quotes; invalid UTF-8 is replaced instead of making dump throw.
    case Type::string: return "string " + value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    case Type::array: return "sequence";
    case Type::object: return "map";
    // Remaining JSON types, such as binary, are named bytes.
    default: return "bytes";
  }
}

const nlohmann::json* CommandArgs::find(std::string_view key, Presence presence) {
  if (error_) return nullptr;
  if (std::holds_alternative<shell::BytesPayload>(payload_)) {
    error_ = "command " + command_ + " expected a value for key " + std::string(key) +
             " but the IPC call used a bytes payload";
    return nullptr;
  }
  const auto& json = std::get<nlohmann::json>(payload_);
  // A call without arguments may arrive as null; it simply has no keys.
  if (!json.is_object() && !json.is_null()) {
    fail_invalid(key, json, "a map of named arguments");
    return nullptr;
  }
  const nlohmann::json* value = nullptr;
  if (json.is_object()) {
    if (auto it = json.find(key); it != json.end()) value = &*it;
  }
  // An optional key holding null counts as absent; a required key holding null is returned and
  // then fails the getter's type check with "invalid type: null, expected a string".
  if (presence == Presence::optional) return value && !value->is_null() ? value : nullptr;
  if (!value) {
    error_ = "command " + command_ + " missing required key " + std::string(key);
    return nullptr;
  }
  return value;
}

void CommandArgs::fail_invalid(std::string_view key, const nlohmann::json& value, std::string_view expected) {
  error_ = "invalid args `" + std::string(key) + "` for command `" + command_ + "`: invalid type: " +
           describe_json_value(value) + ", expected " + std::string(expected);
}

std::string CommandArgs::string(std::string_view key) {
  const auto* value = find(key, Presence::required);
  if (!value) return {};
  if (!value->is_string()) {
    fail_invalid(key, *value, "a string");
    return {};
  }
  return value->get<std::string>();
}

double CommandArgs::number(std::string_view key) {
  const auto* value = find(key, Presence::required);
  if (!value) return 0;
  if (!value->is_number()) {
    fail_invalid(key, *value, "a number");
    return 0;
  }
  // Integers pass the check and are converted, so {"x": 5} gives 5.0, while {"x": "5"} records
  // invalid type: string "5", expected a number.
  return value->get<double>();
}

std::optional<std::string> CommandArgs::optional_string(std::string_view key) {
  const auto* value = find(key, Presence::optional);
  if (!value) return std::nullopt;
  if (!value->is_string()) {
    fail_invalid(key, *value, "a string");
    return std::nullopt;
  }
  return value->get<std::string>();
}

}  // namespace quorvane_lite_lib
