#pragma once
// FileError: the error of every file, session, launch, PDF and mobile-bridge command of the shell.
// It keeps what went wrong until `message()`, the one text that reaches the page (as a JSON string).
#include <cstdint>
#include <expected>
#include <string>
#include <system_error>
#include <variant>

#include "app_session/session/error.hpp"
#include "base/base64_error.hpp"
#include "json/value.hpp"

namespace app_prisk_lib {

struct FileError {
  enum class Kind : std::uint8_t {
    Io,
    InvalidBase64,
    NonFilePath,
    DialogFailed,
    SessionStore,
    NotRecent,
    MobileBridge
  };
  Kind kind = Kind::Io;
  // Io: the system error; InvalidBase64: the decoder's error; SessionStore: the store's error;
  // DialogFailed, NotRecent (the path), MobileBridge (the plugin's text): a text.
  std::variant<std::monostate, std::error_code, base::Base64Error, app_common::session::SessionError, std::string>
      detail;

  static FileError io(std::error_code ec) { return {Kind::Io, ec}; }
  static FileError invalid_base64(base::Base64Error e) { return {Kind::InvalidBase64, e}; }
  static FileError non_file_path() { return {Kind::NonFilePath, {}}; }
  static FileError dialog_failed(std::string text) { return {Kind::DialogFailed, std::move(text)}; }
  static FileError session_store(app_common::session::SessionError e) { return {Kind::SessionStore, std::move(e)}; }
  static FileError not_recent(std::string path) { return {Kind::NotRecent, std::move(path)}; }
  static FileError mobile_bridge(std::string text) { return {Kind::MobileBridge, std::move(text)}; }

  std::string message() const;
  // What the page's call is rejected with: the message as one JSON string.
  json::Value to_json() const { return json::Value(message()); }
};

template <class T>
using FileResult = std::expected<T, FileError>;

}  // namespace app_prisk_lib
