#pragma once
// What a listing or a status query returns (ConnectorEntry) and what a file read returns
// (ConnectorFile). Both are written only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace app_common::connector {

enum class EntryKind : std::uint8_t { Folder, File };

struct ConnectorEntry {
  std::string name;  // last segment of `path`; for the root the display name, or empty
  std::string path;  // normalized connector path below the connection's root
  EntryKind kind = EntryKind::File;
  std::optional<double> size;       // bytes; never set for a folder
  std::optional<double> modified;   // milliseconds since 1970-01-01T00:00:00Z
  std::optional<std::string> etag;  // as the server sent it, quotes and "W/" kept
  bool operator==(const ConnectorEntry&) const = default;
};

struct ConnectorFile {
  std::string bytes_base64;
  std::optional<std::string> etag;
  bool operator==(const ConnectorFile&) const = default;
};

}  // namespace app_common::connector

template <>
struct json::Enum<app_common::connector::EntryKind> {
  using K = app_common::connector::EntryKind;
  static constexpr std::string_view name = "EntryKind";
  static constexpr std::array<std::pair<K, std::string_view>, 2> names{{
      {K::Folder, "folder"},
      {K::File, "file"},
  }};
};
JSON_CODEC(app_common::connector::EntryKind);

template <>
struct json::Record<app_common::connector::ConnectorEntry> {
  using E = app_common::connector::ConnectorEntry;
  static constexpr std::string_view name = "ConnectorEntry";
  static constexpr auto members = json::Members{
      json::required("name", &E::name),
      json::required("path", &E::path),
      json::required("kind", &E::kind),
      json::optional("size", &E::size, json::write_null),
      json::optional("modified", &E::modified, json::write_null),
      json::optional("etag", &E::etag, json::write_null),
  };
};
JSON_CODEC(app_common::connector::ConnectorEntry);

template <>
struct json::Record<app_common::connector::ConnectorFile> {
  using F = app_common::connector::ConnectorFile;
  static constexpr std::string_view name = "ConnectorFile";
  static constexpr auto members = json::Members{
      json::required("bytesBase64", &F::bytes_base64),
      json::optional("etag", &F::etag, json::write_null),
  };
};
JSON_CODEC(app_common::connector::ConnectorFile);
