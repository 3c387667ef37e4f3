#pragma once
// The recent list ("recent.json") and the crash-recovery snapshots ("recovery-" + id + ".json") on
// top of any Storage. A Session keeps nothing of its own: every call reads what it needs, so two
// sessions over one directory see each other's writes. No lock here; callers serialise.
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_session/session/dir_storage.hpp"
#include "app_session/session/error.hpp"
#include "app_session/session/names.hpp"
#include "app_session/session/records.hpp"
#include "app_session/session/storage.hpp"
#include "base/try.hpp"

namespace app_common::session {

inline constexpr std::string_view recent_file = "recent.json";
inline constexpr std::size_t max_recent = 10;

// Puts `entry` first, drops every older entry with its key, and keeps at most ten.
void push_recent(std::vector<RecentEntry>& list, RecentEntry entry);

// The texts of the two files. A recent list that does not read is an empty list (a damaged list
// is forgotten and overwritten by the next change); a snapshot that does not read is Corrupt.
std::vector<RecentEntry> parse_recent(std::string_view text);
[[nodiscard]] std::expected<std::string, SessionError> recent_text(const std::vector<RecentEntry>& list);
[[nodiscard]] std::expected<RecoveryEntry, SessionError> parse_recovery(std::string_view name, std::string_view text);
[[nodiscard]] std::expected<std::string, SessionError> recovery_text(const RecoveryEntry& entry);

// Orders headers newest first by "savedAt" under the total order of doubles; ties keep their order.
void sort_newest_first(std::vector<RecoveryInfo>& list);

// The snapshot id a storage name holds ("recovery-" + id + ".json"), or none for other names. The id
// may still be invalid.
std::optional<std::string_view> recovery_candidate(std::string_view name);

template <Storage S>
class Session {
 public:
  explicit Session(S storage) : storage_(std::move(storage)) {}

  S& storage() { return storage_; }

  [[nodiscard]] std::expected<std::vector<RecentEntry>, SessionError> recent() {
    auto text = TRY(storage_.read(recent_file));
    if (!text) return std::vector<RecentEntry>{};
    return parse_recent(*text);
  }

  [[nodiscard]] std::expected<std::vector<RecentEntry>, SessionError> add_recent(RecentEntry entry) {
    auto list = TRY(recent());
    push_recent(list, std::move(entry));
    TRY(write_recent(list));
    return list;
  }

  // Written even when nothing was removed.
  [[nodiscard]] std::expected<std::vector<RecentEntry>, SessionError> remove_recent(std::string_view key) {
    auto list = TRY(recent());
    std::erase_if(list, [&](const RecentEntry& e) { return e.key() == key; });
    TRY(write_recent(list));
    return list;
  }

  // The first entry whose path equals `path` byte for byte; entries without a path never match.
  [[nodiscard]] std::expected<std::optional<RecentEntry>, SessionError> recent_path(std::string_view path) {
    for (auto& e : TRY(recent()))
      if (e.path && *e.path == path) return std::optional<RecentEntry>(std::move(e));
    return std::optional<RecentEntry>{};
  }

  [[nodiscard]] std::expected<void, SessionError> write_recent(const std::vector<RecentEntry>& list) {
    return storage_.write(recent_file, TRY(recent_text(list)));
  }

  // The "id" inside the file is not compared with the id asked for.
  [[nodiscard]] std::expected<std::optional<RecoveryEntry>, SessionError> recovery_get(std::string_view id) {
    const std::string name = TRY(recovery_name(id));
    auto text = TRY(storage_.read(name));
    if (!text) return std::optional<RecoveryEntry>{};
    return std::optional<RecoveryEntry>(TRY(parse_recovery(name, *text)));
  }

  [[nodiscard]] std::expected<void, SessionError> recovery_put(const RecoveryEntry& entry) {
    const std::string name = TRY(recovery_name(entry.id));
    return storage_.write(name, TRY(recovery_text(entry)));
  }

  // Headers of every snapshot that reads, newest first; anything else is skipped silently.
  [[nodiscard]] std::expected<std::vector<RecoveryInfo>, SessionError> recovery_list() {
    std::vector<RecoveryInfo> out;
    for (const auto& name : TRY(storage_.names())) {
      const auto id = recovery_candidate(name);
      if (!id) continue;
      auto entry = recovery_get(*id);
      if (entry && *entry) out.push_back(RecoveryInfo::of(**entry));
    }
    sort_newest_first(out);
    return out;
  }

 private:
  S storage_;
};

extern template class Session<DirStorage>;

}  // namespace app_common::session
