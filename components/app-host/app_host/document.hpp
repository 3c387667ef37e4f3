#pragma once
// What an editor's document gives the undo host: a command type, a change-record type, an error
// type and `apply`, which runs one command and answers its change record and (for most documents,
// always) the command that undoes it, or an error that left the document unchanged.
#include <concepts>
#include <cstdint>
#include <expected>
#include <optional>

namespace app_common::host {

// Why a command runs: a new command from a request, or the replay of an inverse the document made
// itself. A document may check requests more strictly than its own inverses.
enum class Run : std::uint8_t { Command, Undo, Redo };

template <class Patch, class Command>
struct Applied {
  Patch patch;
  std::optional<Command> inverse;
};

template <class D>
concept Document = requires(D& d, const typename D::Command& c, Run run) {
  typename D::Command;
  typename D::Patch;
  typename D::Error;
  {
    d.apply(c, run)
  } -> std::same_as<std::expected<Applied<typename D::Patch, typename D::Command>, typename D::Error>>;
};

}  // namespace app_common::host
