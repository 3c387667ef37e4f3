/*
 * Reads the dialog texts argument, adding a length check for the array form before the general
 * optional reader runs.
 */
#include "prisk_shell/dialog_text.hpp"

#include "prisk_shell/ipc_args.hpp"

JSON_CODEC_DEFINE(app_prisk_lib::DialogText)

namespace app_prisk_lib {

std::expected<std::optional<DialogText>, std::string> read_dialog_arg(const json::Value& args, std::string_view key,
                                                                      std::string_view command) {
  const json::Value* v = arg_member(args, key);
  // Arrays of one or three elements fail here; null, missing and object forms go on to
  // read_optional_arg.
  if (v && v->is_array() && v->as_array().size() != 2)
    return std::unexpected(invalid_args(
        key, command,
        json::Error::invalid_length(v->as_array().size(), json::struct_expectation("DialogText", 2)).message()));
  return read_optional_arg<DialogText>(args, key, command);
}

}  // namespace app_prisk_lib
