/*
 * Checks names byte by byte against one ASCII set, so the locale plays no part and every byte of a
 * multi-byte UTF-8 character is refused.
 */
#include "app_session/session/names.hpp"

namespace app_common::session {

namespace {

bool is_id_byte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

bool is_storage_name(std::string_view name) {
  // Testing for empty first keeps front() defined; the leading-dot test also refuses "." and "..".
  if (name.empty() || name.front() == '.') return false;
  for (char c : name)
    if (!is_id_byte(c) && c != '.') return false;
  return true;
}

bool is_document_id(std::string_view id) {
  if (id.empty() || id.size() > max_document_id) return false;
  for (char c : id)
    if (!is_id_byte(c)) return false;
  return true;
}

std::expected<std::string, SessionError> recovery_name(std::string_view id) {
  if (!is_document_id(id)) return std::unexpected(SessionError::invalid_id(id));
  std::string name = "recovery-";
  name += id;
  name += ".json";
  return name;
}

}  // namespace app_common::session
