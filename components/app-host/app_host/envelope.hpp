#pragma once
// The answer to every editing request: the change record with the revision and the three flags of
// the frontend's undo and save controls. JSON {"revision","patch","canUndo","canRedo","dirty"}.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "json/json.hpp"

namespace app_common::host {

// Raised by one on every successful edit, undo, redo and document replacement; never lowered, so a
// frontend can ignore a reply older than one it has shown. JSON: a non-negative integer.
using Revision = std::uint64_t;

template <class Patch>
struct Envelope {
  Revision revision = 0;
  Patch patch;
  bool can_undo = false;
  bool can_redo = false;
  bool dirty = false;
  bool operator==(const Envelope&) const = default;
};

}  // namespace app_common::host

// Each envelope type is compiled once like any other JSON type: beside its patch type,
// JSON_CODEC(app_common::host::Envelope<P>) and, in that type's .cpp, JSON_CODEC_DEFINE of the same.
template <class Patch>
struct json::Record<app_common::host::Envelope<Patch>> {
  using E = app_common::host::Envelope<Patch>;
  static constexpr std::string_view name = "Envelope";
  static constexpr auto members = json::Members{
      json::required("revision", &E::revision), json::required("patch", &E::patch),
      json::required("canUndo", &E::can_undo),  json::required("canRedo", &E::can_redo),
      json::required("dirty", &E::dirty),
  };
};
