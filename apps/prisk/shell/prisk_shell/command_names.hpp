#pragma once
// The vocabulary of the shell's IPC commands: the 41 names the page may call, matched byte for
// byte. A name of any other length than those below is refused without a comparison.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace app_prisk_lib {

// In the order in which the handler lists them.
enum class Command : std::uint8_t {
  Ping,
  SmokeReport,
  Dispatch,
  OpenFileDialog,
  SaveFile,
  RecentList,
  RecentOpen,
  RecoveryList,
  RecoveryGet,
  RecoveryPut,
  RecoveryRemove,
  SetCloseGuard,
  PrintWebview,
  ShowMonitors,
  ShowSwapDisplays,
  ExportFile,
  ConnectorList,
  ConnectorStat,
  ConnectorRead,
  ConnectorWrite,
  ConnectorMkdir,
  ConnectorDelete,
  ConnectorRename,
  ConnectorStoreLoad,
  ConnectorStoreSave,
  ConnectorSecretGet,
  ConnectorSecretSet,
  ConnectorSecretDelete,
  SharePdf,
  PrintPdf,
  ExportPdf,
  TakeLaunchDocuments,
  LaunchPending,
  TakeLaunchDocument,
  ShareDocument,
  ExportDocument,
  SaveDocument,
  OpenDocument,
  MenuTexts,
  WindowNew,
  CloseCancelled,
};
inline constexpr std::size_t kCommandCount = 41;

std::string_view command_name(Command command);

// The command of that wire name; none for any other name (also one that differs only in case or
// by a blank).
std::optional<Command> match_command(std::string_view name);

// Commands that reach files, snapshots, launch files or secrets: only document windows may call
// them (a slide show's audience window shows slides and needs none of them).
bool document_windows_only(Command command);

bool is_connector_command(Command command);

}  // namespace app_prisk_lib
