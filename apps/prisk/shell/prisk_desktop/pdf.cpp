#include "prisk_desktop/pdf.hpp"

#include "base/utf8.hpp"
#include "prisk_shell/file_error.hpp"
#include "prisk_shell/ipc_args.hpp"
#include "velkora_mobile/pdf.hpp"
#include "velkora_mobile/print_to_pdf.hpp"

namespace app_prisk_lib::pdf {

Answer unsupported_pdf(std::string_view command, const json::Value& args) {
  auto name = read_arg<std::string>(args, "suggestedName", command);
  if (!name) return std::unexpected(json::Value(std::move(name.error())));
  auto paper = read_arg<velkora_mobile::pdf::Paper>(args, "paper", command);
  if (!paper) return std::unexpected(json::Value(std::move(paper.error())));
  if (auto valid = paper->validated(); !valid)
    return std::unexpected(FileError::mobile_bridge(valid.error().message()).to_json());
  return std::unexpected(FileError::mobile_bridge(velkora_mobile::error::Error::unsupported().message()).to_json());
}

std::expected<std::optional<velkora_mobile::pdf::Paper>, json::Value> print_paper(const json::Value& args) {
  auto paper = read_optional_arg<velkora_mobile::pdf::Paper>(args, "paper", "print_webview");
  if (!paper) return std::unexpected(json::Value(std::move(paper.error())));
  if (*paper) {
    if (auto valid = (*paper)->validated(); !valid) return std::unexpected(json::Value(valid.error().message()));
  }
  return std::move(*paper);
}

FileResult<void> smoke_pdf(std::function<WebKitWebView*()> view, const std::filesystem::path& path) {
  constexpr velkora_mobile::pdf::Paper kA4{210, 297, false};
  auto printed = velkora_mobile::pdf::print_to_pdf(std::move(view), path, kA4);
  if (!printed) return std::unexpected(FileError::mobile_bridge(printed.error().message()));
  return {};
}

Answer export_pdf(const json::Value& args, DialogService& dialogs, std::function<WebKitWebView*()> view,
                  std::optional<std::filesystem::path> folder) {
  constexpr std::string_view cmd = "export_pdf";
  auto name = read_arg<std::string>(args, "suggestedName", cmd);
  if (!name) return std::unexpected(json::Value(std::move(name.error())));
  auto paper = read_arg<velkora_mobile::pdf::Paper>(args, "paper", cmd);
  if (!paper) return std::unexpected(json::Value(std::move(paper.error())));
  auto texts = read_optional_arg<DialogText>(args, "dialog", cmd);
  if (!texts) return std::unexpected(json::Value(std::move(texts.error())));

  // The filter is always "PDF", whatever the page calls its PPTX filter.
  DialogRequest request{DialogKind::Save,
                        *texts ? (*texts)->title : std::nullopt,
                        "PDF",
                        "pdf",
                        velkora_mobile::pdf::pdf_file_name(*name),
                        std::move(folder)};
  std::optional<DialogAnswer> answer;
  try {
    answer = dialogs.ask(request);
  } catch (const std::exception& e) {
    return std::unexpected(FileError::dialog_failed(e.what()).to_json());
  }
  if (!answer) return nullptr;
  auto target = into_path(*answer);
  if (!target) return std::unexpected(target.error().to_json());
  auto printed = velkora_mobile::pdf::print_to_pdf(std::move(view), *target, *paper);
  if (!printed) return std::unexpected(FileError::mobile_bridge(printed.error().message()).to_json());
  return json::Value(base::utf8::repaired(target->filename().native()));
}

}  // namespace app_prisk_lib::pdf
