// The 41 command names, grouped by length so that one comparison of lengths rules most names out.
#include "prisk_shell/command_names.hpp"

#include <utility>

namespace app_prisk_lib {
namespace {

// Indexed by the value of Command, so the order must match the enum exactly: PrintPdf is 29 and
// kNames[29] is "print_pdf". Too few entries would still compile and leave empty names at the end.
constexpr std::array<std::string_view, kCommandCount> kNames{
    "ping",
    "smoke_report",
    "dispatch",
    "open_file_dialog",
    "save_file",
    "recent_list",
    "recent_open",
    "recovery_list",
    "recovery_get",
    "recovery_put",
    "recovery_remove",
    "set_close_guard",
    "print_webview",
    "show_monitors",
    "show_swap_displays",
    "export_file",
    "connector_list",
    "connector_stat",
    "connector_read",
    "connector_write",
    "connector_mkdir",
    "connector_delete",
    "connector_rename",
    "connector_store_load",
    "connector_store_save",
    "connector_secret_get",
    "connector_secret_set",
    "connector_secret_delete",
    "share_pdf",
    "print_pdf",
    "export_pdf",
    "take_launch_documents",
    "launch_pending",
    "take_launch_document",
    "share_document",
    "export_document",
    "save_document",
    "open_document",
    "menu_texts",
    "window_new",
    "close_cancelled",
};

// The commands of each name length, in comparison order; the longest name has 23 bytes.
struct Bucket {
  // Six is what the fullest length needs: 15 bytes, with recovery_remove and connector_mkdir among
  // them. A seventh name of that length needs a larger array, or the table's constant evaluation
  // fails to compile.
  std::array<Command, 6> commands;
  // Slots from count on hold the zero value, which is Ping, so readers must stop at count.
  std::uint8_t count = 0;
};

// The index is the name length, 0 to 23; a longer name needs more buckets here.
constexpr std::array<Bucket, 24> kByLength = [] {
  std::array<Bucket, 24> out{};
  using enum Command;
  constexpr std::array kOrder{
      Ping,
      Dispatch,
      SaveFile,
      PrintPdf,
      SharePdf,
      WindowNew,
      MenuTexts,
      ExportPdf,
      RecentList,
      RecentOpen,
      ExportFile,
      SmokeReport,
      RecoveryGet,
      RecoveryPut,
      RecoveryList,
      OpenDocument,
      SaveDocument,
      PrintWebview,
      ShowMonitors,
      ShareDocument,
      LaunchPending,
      ConnectorList,
      ConnectorStat,
      ConnectorRead,
      RecoveryRemove,
      SetCloseGuard,
      CloseCancelled,
      ExportDocument,
      ConnectorWrite,
      ConnectorMkdir,
      OpenFileDialog,
      ConnectorDelete,
      ConnectorRename,
      ShowSwapDisplays,
      TakeLaunchDocument,
      ConnectorStoreLoad,
      ConnectorStoreSave,
      ConnectorSecretGet,
      ConnectorSecretSet,
      TakeLaunchDocuments,
      ConnectorSecretDelete,
  };
  // Catches a list whose size differs from the number of commands. Each command must appear once,
  // since an unlisted one could never be matched.
  static_assert(kOrder.size() == kCommandCount);
  for (Command c : kOrder) {
    Bucket& b = out[kNames[std::to_underlying(c)].size()];
    b.commands[b.count++] = c;
  }
  return out;
}();

}  // namespace

std::string_view command_name(Command command) { return kNames[std::to_underlying(command)]; }

std::optional<Command> match_command(std::string_view name) {
  // Keeps the index below in range, as a name may have any length.
  if (name.size() >= kByLength.size()) return std::nullopt;
  const Bucket& bucket = kByLength[name.size()];
  // For "save_file", nine bytes, the candidates are SaveFile, PrintPdf and SharePdf; a five-byte
  // name finds an empty bucket and is refused without a comparison.
  for (std::uint8_t i = 0; i < bucket.count; ++i)
    if (kNames[std::to_underlying(bucket.commands[i])] == name) return bucket.commands[i];
  return std::nullopt;
}

// The default admits every window, so a new command that needs restricting has to be added to this
// list.
bool document_windows_only(Command command) {
  using enum Command;
  switch (command) {
    case OpenFileDialog:
    case SaveFile:
    case RecentList:
    case RecentOpen:
    case RecoveryList:
    case RecoveryGet:
    case RecoveryPut:
    case RecoveryRemove:
    case ExportFile:
    case ConnectorSecretGet:
    case ConnectorSecretSet:
    case ConnectorSecretDelete:
    case SharePdf:
    case PrintPdf:
    case ExportPdf:
    case TakeLaunchDocuments:
    case LaunchPending:
    case TakeLaunchDocument:
    case ShareDocument:
    case ExportDocument:
    case SaveDocument:
    case OpenDocument: return true;
    default: return false;
  }
}

// Relies on the connector commands standing together in the enum, values 16 to 27; a command
// inserted between them would count as one.
bool is_connector_command(Command command) {
  using enum Command;
  return std::to_underlying(command) >= std::to_underlying(ConnectorList) &&
         std::to_underlying(command) <= std::to_underlying(ConnectorSecretDelete);
}

}  // namespace app_prisk_lib
