#include "prisk_shell/file_commands.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <span>
#include <string_view>

#include "app_session/launch/openable.hpp"
#include "base/base64.hpp"
#include "base/utf8.hpp"
#include "json/json.hpp"
#include "prisk_shell/ipc_args.hpp"
#include "prisk_shell/replace_file.hpp"

JSON_CODEC_DEFINE(app_prisk_lib::SavedFile)
JSON_CODEC_DEFINE(app_prisk_lib::LaunchDocuments)

namespace app_prisk_lib {
namespace {

using std::filesystem::path;

Answer err(const FileError& e) { return std::unexpected(e.to_json()); }
Answer err(std::string text) { return std::unexpected(json::Value(std::move(text))); }

std::string text_of(const path& p) { return base::utf8::repaired(p.native()); }
std::string name_of(const path& p) { return base::utf8::repaired(p.filename().native()); }

FileResult<std::optional<DialogAnswer>> ask(FileServices& s, const DialogRequest& request) {
  try {
    return s.dialogs.ask(request);
  } catch (const std::exception& e) {
    return std::unexpected(FileError::dialog_failed(e.what()));
  }
}

// A save always writes a plain presentation. Written over a template, a macro-enabled presentation
// or a show file, it would bear a name whose kind its content does not match, and other programs
// refuse such a file: those are saved through the dialog, which offers the name with ".pptx".
bool names_another_kind(const path& file) {
  constexpr std::string_view kOther[] = {".potx", ".potm", ".pptm", ".ppsx", ".ppsm"};
  const std::string extension = file.extension().string();
  return std::ranges::any_of(kOther, [&](std::string_view other) {
    return extension.size() == other.size() &&
           std::ranges::equal(extension, other, [](char a, char b) { return (a | 0x20) == b; });
  });
}

// Whether the file may be a presentation: of a presentation's kind and a package (a ZIP archive,
// whose first bytes are "PK\3\4"). Any other file is refused in the window it was chosen from,
// where it would otherwise open a window of its own only to say so there.
bool may_be_presentation(const path& file) {
  if (!app_common::launch::openable(file, app_common::launch::presentation_extensions)) return false;
  char head[4] = {};
  std::ifstream in(file, std::ios::binary);
  in.read(head, sizeof head);
  return in.gcount() == sizeof head && std::string_view(head, sizeof head) == std::string_view("PK\3\4", 4);
}

// Decodes first, so that bytes that do not decode never touch the disk.
FileResult<void> write_base64(const path& target, std::string_view base64) {
  auto bytes = base::base64_decode(base64);
  if (!bytes) return std::unexpected(FileError::invalid_base64(bytes.error()));
  auto written = replace_file(target, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!written) return std::unexpected(FileError::io(written.error()));
  return {};
}

// Whether the page asks the shell to hold the file's bytes for the window's engine ("hold" true)
// rather than hand them over as Base64.
std::expected<bool, std::string> holds(const json::Value& args, std::string_view cmd) {
  auto hold = read_optional_arg<bool>(args, "hold", cmd);
  if (!hold) return std::unexpected(std::move(hold.error()));
  return hold->value_or(false);
}

// The page's answer for a file read whole: its bytes as Base64, or held for the window's engine.
OpenedFile hand_over(FileServices& s, const path& file, std::string bytes, bool hold) {
  OpenedFile out = held_answer(file);
  if (hold) {
    s.doc.held.put(std::move(bytes));
    return out;
  }
  out.held = false;
  out.bytes_base64 = base::base64_encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  return out;
}

// A dialog's file: none when cancelled; a non-local address is refused.
FileResult<std::optional<path>> chosen(FileServices& s, const DialogRequest& request) {
  auto answer = ask(s, request);
  if (!answer) return std::unexpected(std::move(answer.error()));
  if (!*answer) return std::optional<path>{};
  auto local = into_path(**answer);
  if (!local) return std::unexpected(std::move(local.error()));
  return std::optional<path>(std::move(*local));
}

Answer open_file_dialog(const json::Value& args, FileServices& s) {
  auto texts = read_optional_arg<DialogText>(args, "dialog", "open_file_dialog");
  if (!texts) return err(std::move(texts.error()));
  auto hold = holds(args, "open_file_dialog");
  if (!hold) return err(std::move(hold.error()));
  auto file = chosen(s, pptx_request(DialogKind::Open, *texts));
  if (!file) return err(file.error());
  if (!*file) return nullptr;
  if (may_be_presentation(**file) && !s.open_here(**file)) return nullptr;
  auto opened = read_file_bytes(**file);
  if (!opened) return err(opened.error());
  // The window is bound to the file the system named, not to its display text; the file joins the
  // recent list once the engine has opened its bytes (the "dispatch" command).
  s.doc.binding.opening(**file);
  return answer_of(hand_over(s, **file, std::move(*opened), *hold));
}

Answer recent_open(const json::Value& args, FileServices& s) {
  auto text = read_arg<std::string>(args, "path", "recent_open");
  if (!text) return err(std::move(text.error()));
  auto hold = holds(args, "recent_open");
  if (!hold) return err(std::move(hold.error()));
  auto listed = s.session.is_recent(*text);
  if (!listed) return err(listed.error());
  if (!*listed) return err(FileError::not_recent(*text));
  const path file{*text};
  struct stat st{};
  if (::stat(file.c_str(), &st) == 0 && !s.open_here(file)) return nullptr;
  auto opened = s.session.open_recent(*text);
  if (!opened) return err(opened.error());
  s.doc.binding.opening(file);
  return answer_of(hand_over(s, file, std::move(*opened), *hold));
}

Answer save_file(const json::Value& args, FileServices& s) {
  constexpr std::string_view cmd = "save_file";
  auto name = read_arg<std::string>(args, "suggestedName", cmd);
  if (!name) return err(std::move(name.error()));
  auto base64 = read_arg<std::string>(args, "bytesBase64", cmd);
  if (!base64) return err(std::move(base64.error()));
  auto save_as = read_arg<bool>(args, "saveAs", cmd);
  if (!save_as) return err(std::move(save_as.error()));
  auto texts = read_optional_arg<DialogText>(args, "dialog", cmd);
  if (!texts) return err(std::move(texts.error()));

  // The binding as it is now; a command that overlaps this one does not change where it writes.
  const std::optional<path> bound = s.doc.binding.current();
  path target;
  if (!*save_as && bound && !names_another_kind(*bound)) {
    target = *bound;
  } else {
    DialogRequest request = pptx_request(DialogKind::Save, *texts);
    request.file_name = *name;
    request.folder = start_folder(bound, s.documents);
    auto file = chosen(s, request);
    if (!file) return err(file.error());
    if (!*file) return nullptr;
    target = std::move(**file);
  }
  if (auto written = write_base64(target, *base64); !written) return err(written.error());
  s.doc.binding.set(target);
  const SavedFile saved = SavedFile::of(target);
  (void)s.session.record(saved.path);
  return answer_of(saved);
}

Answer export_file(const json::Value& args, FileServices& s) {
  constexpr std::string_view cmd = "export_file";
  DialogRequest request;
  request.kind = DialogKind::Save;
  auto name = read_arg<std::string>(args, "suggestedName", cmd);
  if (!name) return err(std::move(name.error()));
  auto base64 = read_arg<std::string>(args, "bytesBase64", cmd);
  if (!base64) return err(std::move(base64.error()));
  auto filter = read_arg<std::string>(args, "filterName", cmd);
  if (!filter) return err(std::move(filter.error()));
  auto extension = read_arg<std::string>(args, "extension", cmd);
  if (!extension) return err(std::move(extension.error()));
  request.file_name = std::move(*name);
  request.filter_name = std::move(*filter);
  request.extension = std::move(*extension);
  request.folder = start_folder(s.doc.binding.current(), s.documents);

  auto file = chosen(s, request);
  if (!file) return err(file.error());
  if (!*file) return nullptr;
  if (auto written = write_base64(**file, *base64); !written) return err(written.error());
  return json::Value(name_of(**file));
}

Answer take_launch_documents(const json::Value& args, FileServices& s) {
  auto open = read_arg<bool>(args, "open", "take_launch_documents");
  if (!open) return err(std::move(open.error()));
  auto hold = holds(args, "take_launch_documents");
  if (!hold) return err(std::move(hold.error()));
  using app_common::launch::OpenFirst;
  const auto taken =
      s.doc.queue.take(app_common::launch::presentation_extensions, *open ? OpenFirst::Yes : OpenFirst::No);

  LaunchDocuments out;
  // Files that are not opened now stay at hand in the recent list.
  for (const path& p : taken.not_opened) {
    (void)s.session.record(text_of(p));
    out.not_opened.push_back(name_of(p));
  }
  for (const path& p : taken.unsupported) out.unsupported.push_back(name_of(p));
  if (taken.file) {
    auto opened = read_file_bytes(*taken.file);
    if (!opened) return err(opened.error());
    s.doc.binding.opening(*taken.file);
    out.file = hand_over(s, *taken.file, std::move(*opened), *hold);
  }
  return answer_of(out);
}

}  // namespace

DialogRequest pptx_request(DialogKind kind, const std::optional<DialogText>& texts) {
  DialogRequest r;
  r.kind = kind;
  if (texts) r.title = texts->title;
  r.filter_name = texts ? texts->filter_or_default() : std::string(kDefaultFilterName);
  r.extension = "pptx";
  return r;
}

std::optional<std::filesystem::path> start_folder(const std::optional<std::filesystem::path>& bound,
                                                  const std::optional<std::filesystem::path>& documents) {
  if (bound && bound->has_parent_path()) return bound->parent_path();
  return documents;
}

SavedFile SavedFile::of(const std::filesystem::path& p) { return {text_of(p), name_of(p)}; }

bool is_file_command(Command command) {
  switch (command) {
    case Command::OpenFileDialog:
    case Command::RecentOpen:
    case Command::SaveFile:
    case Command::ExportFile:
    case Command::TakeLaunchDocuments: return true;
    default: return false;
  }
}

Answer run_file_command(Command command, const json::Value& args, FileServices& services) {
  switch (command) {
    case Command::OpenFileDialog: return open_file_dialog(args, services);
    case Command::RecentOpen: return recent_open(args, services);
    case Command::SaveFile: return save_file(args, services);
    case Command::ExportFile: return export_file(args, services);
    case Command::TakeLaunchDocuments: return take_launch_documents(args, services);
    default: return err(std::string("Command ") + std::string(command_name(command)) + " not found");
  }
}

}  // namespace app_prisk_lib
