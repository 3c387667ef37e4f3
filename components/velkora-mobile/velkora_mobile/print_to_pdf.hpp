#pragma once
// Prints a page to a PDF file through the web engine's own print operation: the file printer
// (found by enumeration, since its name is translated), the paper as a custom portrait-shaped size
// with the orientation from the paper's shape, no margins and no dialog. Blocks its thread for up
// to 120 s and must not run on the main thread. The print counts only when it left a new file at
// the path: changed, not empty, and beginning with "%PDF-"; an old file there is no success.
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>

#include "velkora_mobile/error.hpp"
#include "velkora_mobile/pdf.hpp"

typedef struct _WebKitWebView WebKitWebView;
typedef struct _GtkPageSetup GtkPageSetup;

namespace velkora_mobile::pdf {

inline constexpr std::chrono::seconds kPrintWait{120};

// What a path held: nothing, or a file's identity, size and change time.
struct FileState {
  bool exists = false;
  std::uint64_t dev = 0, ino = 0;
  std::int64_t size = 0;
  std::int64_t mtime_sec = 0, mtime_nsec = 0;
  bool operator==(const FileState& o) const;
};
FileState file_state(const std::filesystem::path& path);

// The print left a new PDF: the file differs from `before`, is not empty and begins with "%PDF-".
bool is_new_pdf(const FileState& before, const std::filesystem::path& path);

// The sheet of `paper` without margins (a new reference): the desktop's own paper of that size when
// it knows one (its name is what a print dialog shows), else a custom size; portrait-shaped, turned
// as the paper says.
GtkPageSetup* page_setup_of(const Paper& paper);

// `view` is called on the main thread; it answers null when the window is gone.
[[nodiscard]] std::expected<void, error::Error> print_to_pdf(std::function<WebKitWebView*()> view,
                                                             const std::filesystem::path& path, const Paper& paper);

}  // namespace velkora_mobile::pdf
