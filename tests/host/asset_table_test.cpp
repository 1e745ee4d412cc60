/*
 * Tests the asset table's serving rules, percent decoding and lookup against a small
 * Brotli-compressed fixture, then checks the embedded table against the interface build directory
 * it was generated from. FixtureTable compresses its sample files and builds table entries from
 * them, so every lookup goes through decompression. Parameterised cases pair a request path with
 * the path and MIME type the table must answer with.
 */
#include "assets/asset_table.hpp"

#include <brotli/encode.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace assets = quorvane_lite_lib::assets;

namespace {

// The buffer is sized to the encoder's worst-case bound plus slack, then shrunk to the size the
// encoder reports; quality 11 is Brotli's highest. A failed compression marks the test failed but
// still returns the buffer.
std::string brotli_compress(std::string_view bytes) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
  size_t size = out.size();
  const bool ok = BrotliEncoderCompress(11, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                                        bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()),
                                        &size, reinterpret_cast<uint8_t*>(out.data()));
  EXPECT_TRUE(ok);
  out.resize(size);
  return out;
}

// Read in binary mode so the bytes compare exactly with what the table serves.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// A small table with one file per serving rule.
struct FixtureTable {
  // Entries are built from the compressed bytes, as in the embedded table, so lookups must
  // decompress.
  FixtureTable() {
    for (const auto& [path, content] : files) compressed.push_back({path, brotli_compress(content)});
    for (const auto& [path, bytes] : compressed) entries.push_back({path, bytes});
  }
  // Each call makes a new table over the same entries.
  assets::AssetTable table() const { return assets::AssetTable(entries, "'sha256-test'"); }

  // One file per rule: the start page, a script, a stylesheet, a directory index, a page reached
  // without its extension, and a file with a non-ASCII name and no known type.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"/index.html", "<!doctype html><div id=root></div>"},
      {"/assets/app.js", "console.log('app')"},
      {"/assets/app.css", "body{}"},
      {"/docs/index.html", "<p>docs</p>"},
      {"/guide.html", "<p>guide</p>"},
      {"/\xED\x95\x9C\xEA\xB8\x80.txt", "hangul"},
  };
  std::vector<std::pair<std::string, std::string>> compressed;
  std::vector<assets::AssetEntry> entries;
};

struct ServeCase {
  std::string request;
  std::string served_path;
  std::string mime_type;
};

// Prints only the request, so failing cases are named by it in test output.
std::ostream& operator<<(std::ostream& out, const ServeCase& c) { return out << '"' << c.request << '"'; }

class ServingRules : public testing::TestWithParam<ServeCase> {
 protected:
  FixtureTable fixture;
};

// Comparing with a direct lookup of the served path shows that serve returns that file's content,
// not just its name.
TEST_P(ServingRules, AnswersFromTheTableOnly) {
  const auto& c = GetParam();
  const auto served = fixture.table().serve(c.request);
  EXPECT_EQ(served.path, c.served_path);
  EXPECT_EQ(served.mime_type, c.mime_type);
  EXPECT_EQ(served.bytes, fixture.table().lookup(c.served_path).value());
}

// Candidates are the path, the path with one trailing slash removed, and those with ".html" or
// "/index.html" appended; a relative request gains a leading slash. Dot segments are not resolved:
// "/assets/../assets/app.js" matches no key and gets the start page, while "/../index.html"
// reaches index.html only as that fallback.
INSTANTIATE_TEST_SUITE_P(
    RequestPaths, ServingRules,
    testing::Values(
        // The root and client-side routes give the start page.
        ServeCase{"", "/index.html", "text/html"}, ServeCase{"/", "/index.html", "text/html"},
        ServeCase{"/viewer", "/index.html", "text/html"},
        ServeCase{"/settings/", "/index.html", "text/html"},
        ServeCase{"/vite.svg", "/index.html", "text/html"},
        // Files by exact path, with one trailing slash removed.
        ServeCase{"/assets/app.js", "/assets/app.js", "text/javascript"},
        ServeCase{"/assets/app.css", "/assets/app.css", "text/css"},
        ServeCase{"/assets/app.js/", "/assets/app.js", "text/javascript"},
        ServeCase{"/assets/app.js//", "/index.html", "text/html"},
        ServeCase{"assets/app.css", "/assets/app.css", "text/css"},
        // The ".html" and "/index.html" candidates.
        ServeCase{"/guide", "/guide.html", "text/html"},
        ServeCase{"/docs", "/docs/index.html", "text/html"},
        ServeCase{"/docs/", "/docs/index.html", "text/html"},
        // Percent-encoding is decoded before the lookup.
        ServeCase{"/assets/%61pp.css", "/assets/app.css", "text/css"},
        ServeCase{"/assets%2Fapp.js", "/assets/app.js", "text/javascript"},
        ServeCase{"/%ED%95%9C%EA%B8%80.txt", "/\xED\x95\x9C\xEA\xB8\x80.txt", "application/octet-stream"},
        // Nothing outside the table is reachable, however the path is made.
        ServeCase{"/../index.html", "/index.html", "text/html"},
        ServeCase{"/assets/../assets/app.js", "/index.html", "text/html"},
        ServeCase{"/%2e%2e/%2e%2e/etc/passwd", "/index.html", "text/html"},
        ServeCase{"/..%2F..%2Fetc%2Fhostname", "/index.html", "text/html"},
        ServeCase{"/assets/app.js%00", "/index.html", "text/html"},
        ServeCase{std::string("/assets/app.js\0.png", 19), "/index.html", "text/html"},
        ServeCase{"/etc/passwd", "/index.html", "text/html"},
        ServeCase{"//etc/hostname", "/index.html", "text/html"},
        ServeCase{"/assets/%ff%fe", "/index.html", "text/html"}));

struct DecodeCase {
  std::string encoded;
  std::string decoded;
};

std::ostream& operator<<(std::ostream& out, const DecodeCase& c) { return out << '"' << c.encoded << '"'; }

class PercentDecoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(PercentDecoding, DecodesAndReplacesInvalidUtf8) {
  EXPECT_EQ(assets::percent_decode_lossy(GetParam().encoded), GetParam().decoded);
}

// Invalid escapes such as "%zz" and a lone trailing "%" stay literal; invalid UTF-8 becomes
// U+FFFD, three replacements for "%ED%A0%80" and one for "a%E2%82b", and "%00" gives a real NUL
// byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, PercentDecoding,
    testing::Values(DecodeCase{"/plain", "/plain"}, DecodeCase{"%41%62", "Ab"},
                    DecodeCase{"%zz%4", "%zz%4"}, DecodeCase{"100%", "100%"},
                    DecodeCase{"%C3%A9", "\xC3\xA9"}, DecodeCase{"%FF", "\xEF\xBF\xBD"},
                    DecodeCase{"a%E2%82b", "a\xEF\xBF\xBD" "b"},
                    DecodeCase{"%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                    DecodeCase{"%F0%9F%98%80", "\xF0\x9F\x98\x80"},
                    DecodeCase{"%00", std::string(1, '\0')}));

TEST(AssetLookup, ReturnsNothingForPathsOutsideTheTable) {
  FixtureTable fixture;
  EXPECT_FALSE(fixture.table().lookup("/missing.js").has_value());
  EXPECT_FALSE(fixture.table().lookup("index.html").has_value());
  EXPECT_FALSE(fixture.table().lookup("/INDEX.HTML").has_value());
}

// An entry that fails to decompress yields no value rather than its raw bytes.
TEST(AssetLookup, RejectsCorruptCompressedBytes) {
  const assets::AssetEntry broken[] = {{"/index.html", "not brotli at all"}};
  EXPECT_FALSE(assets::AssetTable(broken, "").lookup("/index.html").has_value());
}

// The embedded table against the interface build it was generated from.
class EmbeddedTable : public testing::Test {
 protected:
  static std::filesystem::path dist() { return QUORVANE_UI_DIST_DIR; }
};

// Each regular file of the build must be served under its relative path with identical bytes and
// the type mime_type_for gives, and the table may hold no extra entries.
TEST_F(EmbeddedTable, HoldsEveryFileOfTheBuildByteForByte) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dist())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const auto key = "/" + entry.path().lexically_relative(dist()).generic_string();
    const auto served = assets::serve(key);
    EXPECT_EQ(served.path, key);
    EXPECT_EQ(served.bytes, read_file(entry.path())) << key;
    EXPECT_EQ(served.mime_type, assets::mime_type_for(key));
  }
  EXPECT_EQ(assets::AssetTable::embedded().entries().size(), files);
}

TEST_F(EmbeddedTable, ServesBundleAndStylesheetWithTheirTypes) {
  std::vector<std::string> types;
  for (const auto& entry : assets::AssetTable::embedded().entries()) {
    const auto served = assets::serve(entry.path);
    if (entry.path.ends_with(".js")) {
      EXPECT_EQ(served.mime_type, "text/javascript");
    }
    if (entry.path.ends_with(".css")) {
      EXPECT_EQ(served.mime_type, "text/css");
    }
    types.push_back(served.mime_type);
  }
  EXPECT_NE(std::find(types.begin(), types.end(), "text/javascript"), types.end());
  EXPECT_NE(std::find(types.begin(), types.end(), "text/css"), types.end());
}

TEST_F(EmbeddedTable, AnswersRootAndRoutesWithTheStartPage) {
  const auto start_page = read_file(dist() / "index.html");
  for (const char* request : {"/", "/viewer", "/chat/", "/nowhere/at/all"}) {
    const auto served = assets::serve(request);
    EXPECT_EQ(served.mime_type, "text/html") << request;
    EXPECT_EQ(served.bytes, start_page) << request;
  }
}

// Recomputes the SHA-256 of the decompressed bundle and base64-encodes it in CSP source form; with
// several bundle scripts, the last one listed is used.
TEST_F(EmbeddedTable, RecordsTheBundleHashAsCspSource) {
  std::string bundle_path;
  for (const auto& entry : assets::AssetTable::embedded().entries()) {
    if (entry.path.starts_with("/assets/") && entry.path.ends_with(".js")) bundle_path = entry.path;
  }
  ASSERT_FALSE(bundle_path.empty());
  const auto bundle = assets::lookup(bundle_path).value();

  GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(checksum, reinterpret_cast<const guchar*>(bundle.data()), bundle.size());
  guint8 digest[32];
  gsize digest_size = sizeof digest;
  g_checksum_get_digest(checksum, digest, &digest_size);
  g_checksum_free(checksum);
  gchar* base64 = g_base64_encode(digest, digest_size);
  const std::string expected = std::string("'sha256-") + base64 + "'";
  g_free(base64);

  EXPECT_EQ(assets::script_csp_hash(), expected);
}

}  // namespace
