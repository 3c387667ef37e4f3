#pragma once
// Writes a whole file so that a reader, or a crash, sees either the old content or the new one:
// the bytes go to a temporary file in the target's folder, are flushed, and the temporary file is
// renamed over the target. An existing file keeps its mode; when the target is a symbolic link the
// file it points to is replaced and the link stays. A file that may not be written (no write
// permission for the user, or none for anyone) is refused, though the folder would allow replacing
// it. A failed write leaves the old file whole. Each
// write first removes the temporary files that earlier writes of the same file left behind when they
// were cut short (the program killed mid-write).
#include <expected>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace app_prisk_lib {

[[nodiscard]] std::expected<void, std::error_code> replace_file(const std::filesystem::path& target,
                                                                std::string_view bytes);

}  // namespace app_prisk_lib
