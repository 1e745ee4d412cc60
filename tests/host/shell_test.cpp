// The shell's pure parts and the application's context, without a display.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include "lib/app_context.hpp"
#include "shell/acl.hpp"
#include "shell/builder.hpp"
#include "shell/context.hpp"
#include "shell/uri_scheme.hpp"

namespace shell = quorvane_lite_lib::shell;

namespace {

// One grant check: the window label, the full command string and the expected decision.
struct AclCase {
  std::string window;
  std::string command;
  shell::AclDecision decision;
};

std::ostream& operator<<(std::ostream& out, const AclCase& c) { return out << c.window << " " << c.command; }

class ApplicationGrants : public testing::TestWithParam<AclCase> {};

TEST_P(ApplicationGrants, LetOnlyTheMainWindowDragAndToggleMaximisation) {
  // An empty asset table suffices here; std::get throws bad_variant_access if generation produced
  // the other alternative instead of a Context.
  const auto result = quorvane_lite_lib::generate_context(quorvane_lite_lib::assets::AssetTable({}, ""));
  const auto& context = std::get<shell::Context>(result);
  EXPECT_EQ(context.acl.check(GetParam().window, GetParam().command), GetParam().decision);
}

// Three outcomes: allowed for the two window commands on the main window, refused for known
// commands without a grant or from another window, and not_a_shell_command for names unknown,
// differing in case, or lacking the "plugin:" prefix.
INSTANTIATE_TEST_SUITE_P(
    Commands, ApplicationGrants,
    testing::Values(
        AclCase{"main", "plugin:window|start_dragging", shell::AclDecision::allowed},
        AclCase{"main", "plugin:window|toggle_maximize", shell::AclDecision::allowed},
        AclCase{"other", "plugin:window|start_dragging", shell::AclDecision::refused},
        AclCase{"main", "plugin:window|close", shell::AclDecision::refused},
        AclCase{"main", "plugin:window|set_title", shell::AclDecision::refused},
        AclCase{"main", "plugin:shell|execute", shell::AclDecision::refused},
        AclCase{"main", "plugin:shell|open", shell::AclDecision::refused},
        AclCase{"main", "plugin:shell|spawn", shell::AclDecision::refused},
        AclCase{"main", "plugin:shell|kill", shell::AclDecision::refused},
        AclCase{"main", "plugin:shell|stdin_write", shell::AclDecision::refused},
        AclCase{"main", "plugin:app|version", shell::AclDecision::refused},
        AclCase{"main", "plugin:shell|format_disk", shell::AclDecision::not_a_shell_command},
        AclCase{"main", "plugin:window|Start_Dragging", shell::AclDecision::not_a_shell_command},
        AclCase{"main", "get_device_info", shell::AclDecision::not_a_shell_command},
        AclCase{"main", "window|start_dragging", shell::AclDecision::not_a_shell_command}));

TEST(ShellCommandNames, SplitIntoModuleAndCommand) {
  const auto name = shell::parse_shell_command("plugin:window|start_dragging");
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(name->module, "window");
  EXPECT_EQ(name->command, "start_dragging");
  // A name needs the "plugin:" prefix, a "|" separator and non-empty parts on both sides.
  for (const char* malformed : {"plugin:window", "plugin:|x", "plugin:window|", "window|x", "get_device_info"}) {
    EXPECT_FALSE(shell::parse_shell_command(malformed).has_value()) << malformed;
  }
}

TEST(ShellCommandNames, RefusalNamesTheCommand) {
  EXPECT_EQ(shell::acl_refusal("plugin:shell|open"), "Command plugin:shell|open not allowed by ACL");
}

struct OriginCase {
  std::string uri;
  bool trusted;
};

std::ostream& operator<<(std::ostream& out, const OriginCase& c) { return out << c.uri; }

class PageOrigins : public testing::TestWithParam<OriginCase> {};

// A data: address carrying the app address in its body is still rejected, because only its own
// scheme and host are compared.
TEST_P(PageOrigins, OnlyOurSchemeOnLocalhostMayCallCommands) {
  EXPECT_EQ(shell::is_app_origin(GetParam().uri), GetParam().trusted);
}

INSTANTIATE_TEST_SUITE_P(
    Uris, PageOrigins,
    testing::Values(OriginCase{"quorvane://localhost/", true}, OriginCase{"quorvane://localhost/viewer", true},
                    OriginCase{"quorvane://localhost/chat?x=1#y", true},
                    OriginCase{"quorvane://localhost.example/", false}, OriginCase{"quorvane://evil/", false},
                    OriginCase{"quorvane://localhost:8080/", false}, OriginCase{"quorvane://user@localhost/", false},
                    OriginCase{"http://localhost/", false}, OriginCase{"https://localhost:1420/", false},
                    OriginCase{"about:blank", false}, OriginCase{"", false},
                    OriginCase{"data:text/html,quorvane://localhost/", false}));

TEST(AppUrls, StartPageIsTheBareRoot) {
  EXPECT_EQ(shell::app_url_for("index.html"), "quorvane://localhost/");
  EXPECT_EQ(shell::app_url_for("/index.html"), "quorvane://localhost/");
  EXPECT_EQ(shell::app_url_for("settings.html"), "quorvane://localhost/settings.html");
}

TEST(ConfigurationValues, VersionsAndAddressesParseStrictly) {
  EXPECT_EQ(shell::SemanticVersion::parse("0.1.0"), (shell::SemanticVersion{0, 1, 0}));
  EXPECT_EQ(shell::SemanticVersion::parse("12.30.4"), (shell::SemanticVersion{12, 30, 4}));
  // Exactly three plain decimal parts with no leading zero are needed; signs, extra parts and
  // pre-release suffixes are rejected.
  for (const char* bad : {"", "1", "1.2", "1.2.3.4", "01.2.3", "a.b.c", "1.2.-3", "1.2.3-beta"}) {
    EXPECT_FALSE(shell::SemanticVersion::parse(bad).has_value()) << bad;
  }
  const auto dev = shell::HttpAddress::parse("http://localhost:1420/");
  ASSERT_TRUE(dev.has_value());
  EXPECT_EQ(dev->host, "localhost");
  EXPECT_EQ(dev->port, 1420);
  EXPECT_EQ(dev->path, "/");
  // An address needs the http scheme, a host and a port in range; both 0 and 99999 are rejected.
  for (const char* bad : {"localhost:1420", "http://:1420/", "http://localhost:0/", "http://localhost:99999/"}) {
    EXPECT_FALSE(shell::HttpAddress::parse(bad).has_value()) << bad;
  }
}

class ApplicationContext : public testing::Test {
 protected:
  // Each test gets a context generated from the embedded table.
  shell::Context context = std::get<shell::Context>(
      quorvane_lite_lib::generate_context(quorvane_lite_lib::assets::AssetTable::embedded()));
};

// The minimum of 800 × 600 lies below the default 1000 × 680, so the start size fits within the
// size hints the window receives.
TEST_F(ApplicationContext, ConfiguresOneUndecoratedMainWindow) {
  ASSERT_EQ(context.config.windows.size(), 1u);
  const auto& window = context.config.windows.front();
  EXPECT_EQ(window.label, "main");
  EXPECT_TRUE(window.create);
  EXPECT_EQ(window.url, "index.html");
  EXPECT_EQ(window.title, "Quorvane Lite");
  EXPECT_EQ(window.width, 1000);
  EXPECT_EQ(window.height, 680);
  EXPECT_EQ(window.min_width, 800);
  EXPECT_EQ(window.min_height, 600);
  EXPECT_FALSE(window.max_width.has_value());
  EXPECT_FALSE(window.decorations);
  EXPECT_FALSE(window.center);
  EXPECT_TRUE(window.resizable);
  EXPECT_TRUE(window.visible);
  EXPECT_FALSE(context.config.with_global_script_api);
  EXPECT_FALSE(context.config.content_security_policy.has_value());
}

TEST_F(ApplicationContext, CarriesIdentityAndPackageInformation) {
  EXPECT_EQ(context.config.product_name, "Quorvane Lite");
  EXPECT_EQ(context.config.version, "0.1.0");
  EXPECT_EQ(context.config.identifier, "com.quorvane-lite.app");
  EXPECT_EQ(context.config.build.frontend_dist, "../dist");
  EXPECT_EQ(context.config.build.dev_url.port, 1420);
  EXPECT_EQ(context.package.version, (shell::SemanticVersion{0, 1, 0}));
  EXPECT_EQ(context.package.authors, "Quorvane Lite Team");
  EXPECT_EQ(context.package.description, "Fast & lightweight remote desktop control");
  EXPECT_EQ(context.package.package_name, "quorvane-lite");
  EXPECT_FALSE(context.app_icon.has_value());
  // The context carries the table it was given, so its entry count matches the embedded one.
  EXPECT_EQ(context.assets.entries().size(), quorvane_lite_lib::assets::AssetTable::embedded().entries().size());
}

TEST_F(ApplicationContext, DefaultIconIsTheGradientOfThePackagingIcon) {
  const auto& icon = context.default_window_icon;
  // 32 × 32 pixels of 4 bytes each give 4096 bytes of RGBA.
  ASSERT_EQ(icon.width, 32u);
  ASSERT_EQ(icon.height, 32u);
  ASSERT_EQ(icon.rgba.size(), 4096u);
  // Pixels run row by row, so (x, y) starts at byte (y × 32 + x) × 4; e.g. (31, 0) starts at 124.
  auto pixel = [&](int x, int y) {
    const auto* p = &icon.rgba[(y * 32 + x) * 4];
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  // Red and blue grow along x (30 to 78, 200 to 254), green along y (80 to 128), and alpha stays
  // 255.
  EXPECT_EQ(pixel(0, 0), (std::vector<int>{30, 80, 200, 255}));
  EXPECT_EQ(pixel(31, 31), (std::vector<int>{78, 128, 254, 255}));
  EXPECT_EQ(pixel(31, 0), (std::vector<int>{78, 80, 254, 255}));

  GError* error = nullptr;
  // Rows are read by rowstride, since a pixbuf row may be padded beyond 32 × 4 = 128 bytes.
  GdkPixbuf* png = gdk_pixbuf_new_from_file(QUORVANE_ICONS_DIR "/32x32.png", &error);
  ASSERT_NE(png, nullptr) << (error ? error->message : "");
  // Four channels are required so that each row's first 128 bytes are 32 RGBA pixels.
  ASSERT_EQ(gdk_pixbuf_get_n_channels(png), 4);
  const int stride = gdk_pixbuf_get_rowstride(png);
  const guchar* pixels = gdk_pixbuf_read_pixels(png);
  for (int y = 0; y < 32; ++y) {
    EXPECT_EQ(std::vector<guchar>(pixels + y * stride, pixels + y * stride + 128),
              std::vector<guchar>(icon.rgba.begin() + y * 128, icon.rgba.begin() + (y + 1) * 128))
        << "row " << y;
  }
  g_object_unref(png);
}

}  // namespace

namespace {

// A type used only as a key when managing objects by type.
struct Probe {
  int value = 0;
};

// Runs in a child process: the second manage of the same type must end it with exit code 101 and
// print text containing "is already managed".
TEST(BuilderDeathTest, ManagingASecondObjectOfOneTypeIsFatal) {
  EXPECT_EXIT(
      {
        quorvane_lite_lib::shell::Builder builder;
        builder.manage(std::make_shared<Probe>());
        builder.manage(std::make_shared<Probe>());
      },
      testing::ExitedWithCode(101), "is already managed");
}

// The child exits with 0 itself, since EXPECT_EXIT needs the statement to end the process;
// reaching that exit shows neither manage call ended it.
TEST(BuilderDeathTest, ManagingObjectsOfDifferentTypesIsFine) {
  EXPECT_EXIT(
      {
        quorvane_lite_lib::shell::Builder builder;
        builder.manage(std::make_shared<Probe>());
        builder.manage(std::make_shared<int>(1));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
