#pragma once
// The session store's three records. Written compactly with every key present (null for an absent
// optional value); read from objects or member arrays, unknown keys ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "json/json.hpp"

namespace app_common::session {

// One recently opened document. Its key is its path when it has one, else its name: two entries with
// the same key are the same document.
struct RecentEntry {
  std::string name;
  std::optional<std::string> path;
  std::optional<std::string> blob_id;  // kept as stored; entries made here leave it none
  double opened_at = 0;                // milliseconds since the Unix epoch

  const std::string& key() const { return path ? *path : name; }
  bool operator==(const RecentEntry&) const = default;
};

// One crash-recovery snapshot, stored under its document id; `json` is opaque to the store.
struct RecoveryEntry {
  std::string id;
  std::optional<std::string> name;
  double saved_at = 0;  // larger is newer; only orders the list
  std::uint64_t revision = 0;
  std::string json;
  bool operator==(const RecoveryEntry&) const = default;
};

// A snapshot's header: the entry without its snapshot text.
struct RecoveryInfo {
  std::string id;
  std::optional<std::string> name;
  double saved_at = 0;
  std::uint64_t revision = 0;

  static RecoveryInfo of(const RecoveryEntry& e) { return {e.id, e.name, e.saved_at, e.revision}; }
  bool operator==(const RecoveryInfo&) const = default;
};

}  // namespace app_common::session

template <>
struct json::Record<app_common::session::RecentEntry> {
  using E = app_common::session::RecentEntry;
  static constexpr std::string_view name = "RecentEntry";
  static constexpr auto members = json::Members{
      json::required("name", &E::name),
      json::optional("path", &E::path, json::write_null),
      json::optional("blobId", &E::blob_id, json::write_null),
      json::required("openedAt", &E::opened_at),
  };
};
JSON_CODEC(app_common::session::RecentEntry);

template <>
struct json::Record<app_common::session::RecoveryEntry> {
  using E = app_common::session::RecoveryEntry;
  static constexpr std::string_view name = "RecoveryEntry";
  static constexpr auto members = json::Members{
      json::required("id", &E::id),
      json::optional("name", &E::name, json::write_null),
      json::required("savedAt", &E::saved_at),
      json::required("revision", &E::revision),
      json::required("json", &E::json),
  };
};
JSON_CODEC(app_common::session::RecoveryEntry);

template <>
struct json::Record<app_common::session::RecoveryInfo> {
  using E = app_common::session::RecoveryInfo;
  static constexpr std::string_view name = "RecoveryInfo";
  static constexpr auto members = json::Members{
      json::required("id", &E::id),
      json::optional("name", &E::name, json::write_null),
      json::required("savedAt", &E::saved_at),
      json::required("revision", &E::revision),
  };
};
JSON_CODEC(app_common::session::RecoveryInfo);
