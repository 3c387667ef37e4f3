/*
 * Builds the store's errors through one factory per kind and renders them as text. Each factory
 * fills just the fields that text() reads for its kind, so the two must change together.
 */
#include "app_session/session/error.hpp"

#include "base/quoted.hpp"

namespace app_common::session {

SessionError SessionError::invalid_id(std::string_view id) {
  return {SessionErrorKind::InvalidId, std::string(id), {}};
}

SessionError SessionError::invalid_name(std::string_view name) {
  return {SessionErrorKind::InvalidName, std::string(name), {}};
}

SessionError SessionError::storage_io(std::string message) {
  return {SessionErrorKind::StorageIo, {}, std::move(message)};
}

// Keeps the code's message but not its number, so callers cannot later tell one system failure
// from another.
SessionError SessionError::io(std::error_code code) { return storage_io(code.message()); }

SessionError SessionError::corrupt(std::string_view name, std::string message) {
  return {SessionErrorKind::Corrupt, std::string(name), std::move(message)};
}

std::string SessionError::text() const {
  switch (kind) {
    case SessionErrorKind::InvalidId: return "invalid document id " + base::quoted(subject);
    case SessionErrorKind::InvalidName: return "invalid storage name " + base::quoted(subject);
    case SessionErrorKind::StorageIo: return "storage error: " + message;
    case SessionErrorKind::Corrupt: return "corrupt " + subject + ": " + message;
  }
  // Reached only if kind holds a value outside the enumerators, as each case above returns.
  return message;
}

}  // namespace app_common::session
