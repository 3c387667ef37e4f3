#pragma once
// The session store's one error: a rejected document id or storage name, a failed file operation,
// or a snapshot that does not read. It becomes text in `text()` and nowhere else.
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace app_common::session {

enum class SessionErrorKind : std::uint8_t {
  InvalidId,    // a document id that cannot name a snapshot
  InvalidName,  // a storage name that could leave the directory or hide as a temporary file
  StorageIo,    // the file system (or the JSON writer) failed
  Corrupt,      // a stored file that does not read as its record
};

struct SessionError {
  SessionErrorKind kind = SessionErrorKind::StorageIo;
  std::string subject;  // the id, the storage name, or the corrupt file's storage name
  std::string message;  // the I/O error's text, or the JSON reader's message with its position

  static SessionError invalid_id(std::string_view id);
  static SessionError invalid_name(std::string_view name);
  static SessionError storage_io(std::string message);
  static SessionError io(std::error_code code);
  static SessionError corrupt(std::string_view name, std::string message);

  // "invalid document id \"a.b\"", "invalid storage name \".x\"", "storage error: {message}",
  // "corrupt {name}: {message}".
  std::string text() const;

  bool operator==(const SessionError&) const = default;
};

}  // namespace app_common::session
