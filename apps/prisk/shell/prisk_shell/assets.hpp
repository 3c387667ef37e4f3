#pragma once
// The asset provider over the embedded table: a key gives the file decompressed whole at every
// request (no decompressed copy is kept), and a request path from a web view is resolved to a file
// in a fixed order that always ends at the page itself.
#include <optional>
#include <string>
#include <string_view>

#include "prisk_shell/asset_table.hpp"

namespace app_prisk_lib {

struct ServedAsset {
  std::string key;                // the table key that answered
  std::string bytes;              // the decompressed file
  std::string_view content_type;  // from the key's extension
};

class AssetProvider {
 public:
  explicit AssetProvider(const AssetTable& table) : table_(&table) {}
  AssetProvider(AssetTable&&) = delete;  // the table must outlive the provider

  // The file under `key` ("/index.html"), or nothing when the key is not in the table or its
  // stream does not decompress to the recorded size.
  std::optional<std::string> get(std::string_view key) const;

  // A request path as the web view gives it ("/", "/assets/x.js", "/some/route"): percent-decoded,
  // its leading "/" dropped (empty meaning "index.html"), then sought as itself, with ".html",
  // with "/index.html", and finally as "index.html".
  std::optional<ServedAsset> serve(std::string_view request_path) const;

  const AssetTable& table() const { return *table_; }

 private:
  const AssetTable* table_;
};

// "text/html", "text/javascript", "text/css" and a few other common types by extension;
// "application/octet-stream" for anything else.
std::string_view content_type_of(std::string_view key);

// %XX sequences decoded; a "%" not followed by two hexadecimal digits stays as it is.
std::string percent_decode(std::string_view text);

}  // namespace app_prisk_lib
