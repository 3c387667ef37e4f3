#include "prisk_shell/file_error.hpp"

namespace app_prisk_lib {

std::string FileError::message() const {
  auto text = [&] {
    return std::holds_alternative<std::string>(detail) ? std::get<std::string>(detail) : std::string();
  };
  switch (kind) {
    case Kind::Io:
      return "i/o error: " + (std::holds_alternative<std::error_code>(detail)
                                  ? std::get<std::error_code>(detail).message()
                                  : std::string());
    case Kind::InvalidBase64:
      return "invalid base64: " + (std::holds_alternative<base::Base64Error>(detail)
                                       ? std::get<base::Base64Error>(detail).message()
                                       : std::string());
    case Kind::NonFilePath: return "the dialog returned a non-file path";
    case Kind::DialogFailed: return "file dialog failed: " + text();
    case Kind::SessionStore:
      return std::holds_alternative<app_common::session::SessionError>(detail)
                 ? std::get<app_common::session::SessionError>(detail).text()
                 : std::string();
    case Kind::NotRecent: return "not a recent file: " + text();
    case Kind::MobileBridge: return text();
  }
  return {};
}

}  // namespace app_prisk_lib
