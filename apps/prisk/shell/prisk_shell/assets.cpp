/*
 * Answers web-view requests from the compressed asset table. serve() turns a request path into
 * candidate keys and tries each through get(), which looks the key up and decompresses the file
 * into a fresh string. The content type follows the key that answered, not the path that was asked
 * for.
 */
#include "prisk_shell/assets.hpp"

#include <brotli/decode.h>

#include <array>
#include <utility>

namespace app_prisk_lib {

std::optional<std::string> AssetProvider::get(std::string_view key) const {
  const AssetEntry* e = table_->find(key);
  if (!e) return std::nullopt;
  std::string out(e->size, '\0');
  std::size_t decoded = out.size();
  auto* dst = reinterpret_cast<std::uint8_t*>(out.data());
  const auto* src = reinterpret_cast<const std::uint8_t*>(e->data.data());
  // `decoded` goes in as the buffer's capacity and comes back as the number of bytes written. A
  // stream longer than the recorded size fails in the decoder, a shorter one in the second test.
  if (BrotliDecoderDecompress(e->data.size(), src, &decoded, dst) != BROTLI_DECODER_RESULT_SUCCESS ||
      decoded != e->size)
    return std::nullopt;
  return out;
}

std::optional<ServedAsset> AssetProvider::serve(std::string_view request_path) const {
  std::string path = percent_decode(request_path);
  if (path.starts_with('/')) path.erase(0, 1);
  if (path.empty()) path = "index.html";
  // "/some/route" tries "/some/route", "/some/route.html", "/some/route/index.html" and then
  // "/index.html", so an address known only to the page's own routing still loads the page.
  const std::array<std::string, 4> candidates{"/" + path, "/" + path + ".html", "/" + path + "/index.html",
                                              std::string("/index.html")};
  for (const std::string& key : candidates) {
    if (auto bytes = get(key)) return ServedAsset{key, std::move(*bytes), content_type_of(key)};
  }
  return std::nullopt;
}

std::string_view content_type_of(std::string_view key) {
  static constexpr std::pair<std::string_view, std::string_view> types[] = {
      {".html", "text/html"},       {".js", "text/javascript"},    {".mjs", "text/javascript"},
      {".css", "text/css"},         {".json", "application/json"}, {".svg", "image/svg+xml"},
      {".png", "image/png"},        {".ico", "image/x-icon"},      {".woff2", "font/woff2"},
      {".wasm", "application/wasm"}};
  // The comparison is case-sensitive, so "/A.PNG" falls through to the generic type.
  for (const auto& [ext, type] : types)
    if (key.ends_with(ext)) return type;
  return "application/octet-stream";
}

namespace {
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: "%2F" becomes 2 * 16 + 15 = 47, a "/", while a
    // trailing "%2" is copied unchanged. Decoded output is not scanned again, so "%2541" gives
    // "%41".
    if (text[i] == '%' && i + 2 < text.size()) {
      int hi = hex_digit(text[i + 1]), lo = hex_digit(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace app_prisk_lib
