#pragma once
// The file commands of a document window, without the window system: the open and save dialogs,
// the recent list's "recent_open", the export dialog and the window's launch documents. The dialog
// and the routing of a file to another window come in as services, so that each body runs as one
// piece of blocking work off the main thread.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/record.hpp"
#include "prisk_shell/command_handler.hpp"
#include "prisk_shell/dialog_text.hpp"
#include "prisk_shell/docs.hpp"
#include "prisk_shell/opened_file.hpp"
#include "prisk_shell/session_state.hpp"

namespace app_prisk_lib {

enum class DialogKind { Open, Save };

// One file dialog: one filter, an optional title, file name and starting folder.
struct DialogRequest {
  DialogKind kind = DialogKind::Open;
  std::optional<std::string> title;
  std::string filter_name;
  std::string extension;  // without the dot
  std::optional<std::string> file_name;
  std::optional<std::filesystem::path> folder;
  bool operator==(const DialogRequest&) const = default;
};

// The PPTX dialog: the page's texts, else the filter "PowerPoint presentation" and no title.
DialogRequest pptx_request(DialogKind kind, const std::optional<DialogText>& texts);

class DialogService {
 public:
  virtual ~DialogService() = default;
  // Waits for the user: a path or an address, none when cancelled. A failure throws.
  virtual std::optional<DialogAnswer> ask(const DialogRequest& request) = 0;
};

struct FileServices {
  DialogService& dialogs;
  SessionState& session;
  windows::Doc& doc;
  // True when the calling window opens the file itself; false when another window shows it (it is
  // brought forward) or a new window was started for it.
  std::function<bool(const std::filesystem::path&)> open_here;
  // The user's documents folder, where the save and export dialogs of a window without a file
  // start; none leaves the dialog's own choice.
  std::optional<std::filesystem::path> documents = std::nullopt;
};

// Where a save or export dialog starts: the folder of the window's file, else the documents folder.
std::optional<std::filesystem::path> start_folder(const std::optional<std::filesystem::path>& bound,
                                                  const std::optional<std::filesystem::path>& documents);

// The file just written by "save_file".
struct SavedFile {
  std::string path;  // bytes that are not UTF-8 become U+FFFD
  std::string name;
  static SavedFile of(const std::filesystem::path& path);
  bool operator==(const SavedFile&) const = default;
};

// The answer of "take_launch_documents".
struct LaunchDocuments {
  std::optional<OpenedFile> file;
  std::vector<std::string> not_opened;
  std::vector<std::string> unsupported;
};

// open_file_dialog, recent_open, save_file, export_file and take_launch_documents.
bool is_file_command(Command command);

// Reads the arguments and runs the body; blocks on the dialog and the disk.
Answer run_file_command(Command command, const json::Value& args, FileServices& services);

}  // namespace app_prisk_lib

template <>
struct json::Record<app_prisk_lib::SavedFile> {
  using F = app_prisk_lib::SavedFile;
  static constexpr std::string_view name = "SavedFile";
  static constexpr auto members = json::Members{json::required("path", &F::path), json::required("name", &F::name)};
};
JSON_CODEC(app_prisk_lib::SavedFile);

template <>
struct json::Record<app_prisk_lib::LaunchDocuments> {
  using L = app_prisk_lib::LaunchDocuments;
  static constexpr std::string_view name = "LaunchDocuments";
  static constexpr auto members = json::Members{
      json::optional("file", &L::file, json::write_null),
      json::required("notOpened", &L::not_opened),
      json::required("unsupported", &L::unsupported),
  };
};
JSON_CODEC(app_prisk_lib::LaunchDocuments);
