#include "prisk_desktop/pdf.hpp"

#include "prisk_shell/file_error.hpp"
#include "prisk_shell/ipc_args.hpp"
#include "velkora_mobile/pdf.hpp"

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

}  // namespace app_prisk_lib::pdf
