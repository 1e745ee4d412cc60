#pragma once

// The shell's permission check for its own commands ("plugin:<module>|<name>").
// Application commands are not subject to it.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane_lite_lib::shell {

struct ShellCommandName {
  std::string module;
  std::string command;
};

// "plugin:window|start_dragging" -> {"window", "start_dragging"}; nothing for
// names that do not have that form.
std::optional<ShellCommandName> parse_shell_command(std::string_view name);

// The commands each shell module offers. It belongs to the shell; the
// application adds nothing to it.
class PermissionCatalogue {
 public:
  static PermissionCatalogue shell_default();

  void add_module(std::string module, std::set<std::string> commands);
  bool knows(std::string_view full_name) const;
  const std::map<std::string, std::set<std::string>, std::less<>>& modules() const { return modules_; }

 private:
  std::map<std::string, std::set<std::string>, std::less<>> modules_;
};

enum class AclDecision { allowed, refused, not_a_shell_command };

// The catalogue and the commands granted to each window label.
class Acl {
 public:
  explicit Acl(PermissionCatalogue catalogue = PermissionCatalogue::shell_default());

  void grant(std::string window_label, std::string full_command_name);
  AclDecision check(std::string_view window_label, std::string_view command) const;
  const PermissionCatalogue& catalogue() const { return catalogue_; }

 private:
  PermissionCatalogue catalogue_;
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> grants_;
};

// The refusal text the page receives.
std::string acl_refusal(std::string_view command);

}  // namespace quorvane_lite_lib::shell
