/*
 * Holds the part of the session store that touches no files: editing the recent list, turning
 * records into text and back, and recognising and ordering snapshots. Session reads a text, passes
 * it through these functions and writes the result.
 */
#include "app_session/session/session.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace app_common::session {

void push_recent(std::vector<RecentEntry>& list, RecentEntry entry) {
  // Has to run before the move below, since the comparison still needs the entry's key.
  std::erase_if(list, [&](const RecentEntry& e) { return e.key() == entry.key(); });
  list.insert(list.begin(), std::move(entry));
  // A new key on a full list makes eleven, and the last entry is dropped.
  if (list.size() > max_recent) list.resize(max_recent);
}

std::vector<RecentEntry> parse_recent(std::string_view text) {
  auto list = json::from_text<std::vector<RecentEntry>>(text);
  if (!list) return {};
  return std::move(*list);
}

std::expected<std::string, SessionError> recent_text(const std::vector<RecentEntry>& list) {
  auto text = json::try_to_text(list);
  if (!text) return std::unexpected(SessionError::storage_io(text.error().message()));
  return std::move(*text);
}

std::expected<RecoveryEntry, SessionError> parse_recovery(std::string_view name, std::string_view text) {
  auto entry = json::from_text<RecoveryEntry>(text);
  if (!entry) return std::unexpected(SessionError::corrupt(name, entry.error().text()));
  return std::move(*entry);
}

std::expected<std::string, SessionError> recovery_text(const RecoveryEntry& entry) {
  auto text = json::try_to_text(entry);
  if (!text) return std::unexpected(SessionError::storage_io(text.error().message()));
  return std::move(*text);
}

namespace {

// IEEE total order as a signed integer: negative values have their magnitude bits flipped, so
// -0.0 sorts below +0.0 and NaNs sit at the ends by sign.
std::int64_t total_order_key(double d) {
  const auto bits = std::bit_cast<std::int64_t>(d);
  // For a negative d the mask is 0x7FFFFFFFFFFFFFFF, which flips all but the sign bit; otherwise
  // it is 0.
  return bits ^ static_cast<std::int64_t>(static_cast<std::uint64_t>(bits >> 63) >> 1);
}

}  // namespace

void sort_newest_first(std::vector<RecoveryInfo>& list) {
  std::stable_sort(list.begin(), list.end(), [](const RecoveryInfo& a, const RecoveryInfo& b) {
    return total_order_key(a.saved_at) > total_order_key(b.saved_at);
  });
}

std::optional<std::string_view> recovery_candidate(std::string_view name) {
  constexpr std::string_view prefix = "recovery-", suffix = ".json";
  // The length test keeps the subtraction below from wrapping. "recovery-.json" passes with an
  // empty id, which recovery_name refuses later.
  if (name.size() < prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
    return std::nullopt;
  return name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
}

template class Session<DirStorage>;

}  // namespace app_common::session
