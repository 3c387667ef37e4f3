#pragma once
// The PDF commands: "export_pdf" asks where to write and prints the calling window's page there;
// "print_webview" starts the print dialog on the page's own sheet;
// "print_pdf" and "share_pdf", which the desktop has no service for, read their arguments and check
// the paper, then answer that this platform does not support them.
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "json/value.hpp"
#include "prisk_shell/command_handler.hpp"
#include "prisk_shell/file_commands.hpp"
#include "prisk_shell/file_error.hpp"
#include "velkora_mobile/pdf.hpp"

typedef struct _WebKitWebView WebKitWebView;

namespace app_prisk_lib::pdf {

Answer unsupported_pdf(std::string_view command, const json::Value& args);

// The self-test's PDF of a window's page at `path`, on A4 portrait; blocks on the print (a worker
// only). `view` is called on the main thread (null: the window is gone).
FileResult<void> smoke_pdf(std::function<WebKitWebView*()> view, const std::filesystem::path& path);

// The sheet a "print_webview" call asks its dialog to start on: its "paper" as "export_pdf" takes it,
// or none when it names none; the error to answer when it is not a paper or not a valid one.
std::expected<std::optional<velkora_mobile::pdf::Paper>, json::Value> print_paper(const json::Value& args);

// Blocks on the dialog and the print; `view` is called on the main thread (null: the window is gone).
// The dialog starts in `folder` when one is given.
Answer export_pdf(const json::Value& args, DialogService& dialogs, std::function<WebKitWebView*()> view,
                  std::optional<std::filesystem::path> folder);

}  // namespace app_prisk_lib::pdf
