#pragma once

// The web interface embedded in the executable: the files of the front-end
// build, brotli-compressed, keyed by absolute path. Free of GTK so that the
// signaling server can serve the same bytes over HTTP.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvane_lite_lib::assets {

struct AssetEntry {
  std::string_view path;           // absolute and case-sensitive, e.g. "/index.html"
  std::string_view brotli_bytes;   // the file compressed with brotli
};

struct ServedAsset {
  std::string path;       // the table key that answered
  std::string mime_type;  // "text/html", "text/javascript", "text/css", ...
  std::string bytes;      // decompressed content
};

// A view over a table of compressed files. Cheap to copy; the generated
// table lives for the whole process.
class AssetTable {
 public:
  AssetTable(std::span<const AssetEntry> entries, std::string_view script_csp_hash);

  // The table generated from the interface build and linked into the program.
  static AssetTable embedded();

  // Decompressed bytes of the file at `absolute_path`; decompresses on every
  // call and caches nothing.
  std::optional<std::string> lookup(std::string_view absolute_path) const;

  // Answers a request path: one trailing "/" removed, percent-decoded, then
  // the path itself, path + ".html", path + "/index.html", and finally the
  // start page. Only the table is ever consulted.
  ServedAsset serve(std::string_view request_path) const;

  // "'sha256-<base64 of the script bundle's SHA-256>'".
  std::string_view script_csp_hash() const { return script_csp_hash_; }

  std::span<const AssetEntry> entries() const { return entries_; }

 private:
  std::span<const AssetEntry> entries_;
  std::string_view script_csp_hash_;
};

// The same operations on the embedded table.
std::optional<std::string> lookup(std::string_view absolute_path);
ServedAsset serve(std::string_view request_path);
std::string_view script_csp_hash();

// Pure helpers of the serving rules, exposed for tests.
std::string percent_decode_lossy(std::string_view text);  // invalid UTF-8 becomes U+FFFD
std::string mime_type_for(std::string_view path);

}  // namespace quorvane_lite_lib::assets
