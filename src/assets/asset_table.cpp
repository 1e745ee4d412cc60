/*
 * Serves static files from a table of Brotli-compressed entries keyed by absolute path. A request
 * path loses one trailing slash, is percent-decoded, and is turned into valid UTF-8 by replacing
 * ill-formed sequences. It is then tried against a fixed list of candidate paths, ending with the
 * start page. Each lookup scans the table linearly and decompresses the matching entry on every
 * call. The free functions at the end forward to the embedded table.
 */
#include "assets/asset_table.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <memory>

namespace quorvane_lite_lib::assets {
namespace {

using DecoderPtr = std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)>;

// Streams the whole input through a fresh decoder into 64 KiB chunks. The result is nullopt if the
// decoder cannot be created or the stream does not end successfully.
std::optional<std::string> brotli_decompress(std::string_view compressed) {
  DecoderPtr decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr),
                     &BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;

  std::string output;
  std::array<std::uint8_t, 64 * 1024> chunk{};
  auto available_in = compressed.size();
  auto next_in = reinterpret_cast<const std::uint8_t*>(compressed.data());
  for (;;) {
    auto available_out = chunk.size();
    auto next_out = chunk.data();
    const auto result = BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in,
                                                      &available_out, &next_out, nullptr);
    // Bytes produced in this round are kept even when the result is about to be reported as a
    // failure.
    output.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - available_out);
    if (result == BROTLI_DECODER_RESULT_SUCCESS) return output;
    // The chunk filled up; loop again with an empty chunk to drain more output.
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) continue;
    return std::nullopt;  // corrupt or truncated data
  }
}

// Returns -1 for any non-hex character, which makes percent_decode_lossy keep the '%' literally.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

bool in_range(unsigned char c, unsigned char low, unsigned char high) {
  return c >= low && c <= high;
}

// Length of the well-formed UTF-8 sequence at `i`, or of the maximal prefix of
// one (at least 1) when it is ill-formed; `valid` tells which.
std::size_t utf8_sequence_at(std::string_view bytes, std::size_t i, bool& valid) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  valid = false;
  if (lead < 0x80) {
    valid = true;
    return 1;
  }
  std::size_t length = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  // The narrowed second-byte ranges reject overlong forms (E0, F0), surrogates (ED) and code
  // points above U+10FFFF (F4).
  if (in_range(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (lead == 0xE0) {
    length = 3, second_low = 0xA0;
  } else if (in_range(lead, 0xE1, 0xEC) || in_range(lead, 0xEE, 0xEF)) {
    length = 3;
  } else if (lead == 0xED) {
    length = 3, second_high = 0x9F;
  } else if (lead == 0xF0) {
    length = 4, second_low = 0x90;
  } else if (in_range(lead, 0xF1, 0xF3)) {
    length = 4;
  } else if (lead == 0xF4) {
    length = 4, second_high = 0x8F;
  } else {
    // C0, C1, F5 to FF and stray continuation bytes are ill-formed on their own, so one byte is
    // consumed.
    return 1;
  }
  for (std::size_t k = 1; k < length; ++k) {
    // A sequence cut off by the end, or broken by a bad byte, consumes only the bytes before the
    // break. For example, E0 80 yields 1 for E0, then 1 for the lone 80.
    if (i + k >= bytes.size()) return k;
    const auto c = static_cast<unsigned char>(bytes[i + k]);
    const bool ok = k == 1 ? in_range(c, second_low, second_high) : in_range(c, 0x80, 0xBF);
    if (!ok) return k;
  }
  valid = true;
  return length;
}

// Each ill-formed prefix becomes one replacement_character; well-formed sequences are copied
// unchanged.
std::string utf8_lossy(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    bool valid = false;
    const auto length = utf8_sequence_at(bytes, i, valid);
    if (valid) {
      text.append(bytes.substr(i, length));
    } else {
      text.append(replacement_character);
    }
    i += length;
  }
  return text;
}

// Prepends a slash unless one is already there, so "index.html" becomes "/index.html".
std::string absolute(std::string path) {
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  return path;
}

bool ends_with_any(std::string_view path, std::initializer_list<std::string_view> suffixes) {
  return std::any_of(suffixes.begin(), suffixes.end(),
                     [&](std::string_view suffix) { return path.ends_with(suffix); });
}

}  // namespace

// Decodes %XX escapes, so "a%20b" becomes "a b". Escapes with a non-hex digit, or too near the end
// to hold two digits, stay literal.
std::string percent_decode_lossy(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hex_value(text[i + 1]);
      const int low = hex_value(text[i + 2]);
      if (high >= 0 && low >= 0) {
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    bytes.push_back(text[i]);
  }
  // Decoded bytes can form invalid UTF-8, so the result passes through utf8_lossy.
  return utf8_lossy(bytes);
}

// Matches on the path suffix only; anything unlisted is served as generic binary.
std::string mime_type_for(std::string_view path) {
  if (ends_with_any(path, {".html", ".htm"})) return "text/html";
  if (ends_with_any(path, {".js", ".mjs"})) return "text/javascript";
  if (path.ends_with(".css")) return "text/css";
  if (path.ends_with(".svg")) return "image/svg+xml";
  if (path.ends_with(".png")) return "image/png";
  if (path.ends_with(".ico")) return "image/x-icon";
  if (path.ends_with(".json")) return "application/json";
  if (path.ends_with(".woff2")) return "font/woff2";
  return "application/octet-stream";
}

AssetTable::AssetTable(std::span<const AssetEntry> entries, std::string_view script_csp_hash)
    : entries_(entries), script_csp_hash_(script_csp_hash) {}

// Returns nullopt both for an absent path and for an entry whose data fails to decompress.
std::optional<std::string> AssetTable::lookup(std::string_view absolute_path) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const AssetEntry& entry) { return entry.path == absolute_path; });
  if (it == entries_.end()) return std::nullopt;
  return brotli_decompress(it->brotli_bytes);
}

ServedAsset AssetTable::serve(std::string_view request_path) const {
  // Only one trailing slash is removed, so "/docs/" and "/docs" resolve alike.
  if (request_path.ends_with('/')) request_path.remove_suffix(1);
  std::string path = percent_decode_lossy(request_path);
  if (path.empty()) path = "index.html";

  // For "/docs", the candidates are "/docs", "/docs.html", "/docs/index.html" and finally
  // "/index.html". For "/", the path becomes empty, then "index.html", so the first candidate is
  // already "/index.html".
  const std::array<std::string, 4> candidates = {
      absolute(path), absolute(path + ".html"), absolute(path + "/index.html"), "/index.html"};
  for (const auto& candidate : candidates) {
    if (auto bytes = lookup(candidate)) {
      return {candidate, mime_type_for(candidate), std::move(*bytes)};
    }
  }
  // Only a table without a start page gets here; answer with an empty page.
  return {"/index.html", "text/html", {}};
}

// Uses the embedded table.
std::optional<std::string> lookup(std::string_view absolute_path) {
  return AssetTable::embedded().lookup(absolute_path);
}

ServedAsset serve(std::string_view request_path) { return AssetTable::embedded().serve(request_path); }

std::string_view script_csp_hash() { return AssetTable::embedded().script_csp_hash(); }

}  // namespace quorvane_lite_lib::assets
