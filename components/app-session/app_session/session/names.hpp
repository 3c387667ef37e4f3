#pragma once
// The names the store accepts. A storage name is one file name inside the store's directory: ASCII
// letters, digits, "-", "." and "_", not empty and not beginning with "." (so it can neither leave
// the directory nor be mistaken for a temporary file). A document id, chosen by the frontend, is 1 to
// 64 letters, digits, "-" or "_" and names the snapshot file "recovery-" + id + ".json".
#include <expected>
#include <string>
#include <string_view>

#include "app_session/session/error.hpp"

namespace app_common::session {

inline constexpr std::size_t max_document_id = 64;

bool is_storage_name(std::string_view name);
bool is_document_id(std::string_view id);

// "recovery-" + id + ".json", or InvalidId carrying the id.
[[nodiscard]] std::expected<std::string, SessionError> recovery_name(std::string_view id);

}  // namespace app_common::session
