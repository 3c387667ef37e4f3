#pragma once
// The files the page is handed: OpenedFile {"path", "name", "bytesBase64"}, read whole by
// `read_file`, or with "held" true and no bytes when the shell keeps them for the window's engine
// (`held_answer`); and `into_path`, which turns what a file dialog answered into a path.
#include <expected>
#include <filesystem>
#include <string>
#include <variant>

#include "json/record.hpp"
#include "prisk_shell/file_error.hpp"

namespace app_prisk_lib {

struct OpenedFile {
  std::string path;  // as text; bytes that are not UTF-8 become U+FFFD
  std::string name;  // the last component, the same way; empty when the path has none
  std::string bytes_base64;
  bool held = false;  // the bytes stay with the shell (HeldFile); "bytesBase64" is then empty
  bool operator==(const OpenedFile&) const = default;
};

// Reads the whole file in one go.
[[nodiscard]] std::expected<std::string, FileError> read_file_bytes(const std::filesystem::path& path);
[[nodiscard]] std::expected<OpenedFile, FileError> read_file(const std::filesystem::path& path);
// The page's answer for a file whose bytes the shell holds.
OpenedFile held_answer(const std::filesystem::path& path);

// A dialog answers a file-system path or an address.
struct DialogUrl {
  std::string url;
};
using DialogAnswer = std::variant<std::filesystem::path, DialogUrl>;

// A path unchanged; a file URL as the local path it names; any other address is NonFilePath.
[[nodiscard]] std::expected<std::filesystem::path, FileError> into_path(const DialogAnswer& answer);

}  // namespace app_prisk_lib

template <>
struct json::Record<app_prisk_lib::OpenedFile> {
  using F = app_prisk_lib::OpenedFile;
  static constexpr std::string_view name = "OpenedFile";
  static constexpr auto members = json::Members{
      json::required("path", &F::path),
      json::required("name", &F::name),
      json::required("bytesBase64", &F::bytes_base64),
      json::defaulted("held", &F::held, json::omit_if_false),
  };
};
JSON_CODEC(app_prisk_lib::OpenedFile);
