/*
 * Declares the command that changes the slide size and the one that undoes it, with the JSON
 * records that read them. The forward command holds only the new size and a scaling choice, while
 * the restoring one holds full copies of the master and layouts, so undo puts back stored values
 * instead of scaling in reverse.
 */
#pragma once
// The slide size, and what undo of a size change puts back: the size with the master and layouts
// as they were.
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "model_prisk/presentation/slide_size.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/targets.hpp"

namespace prisk_core::command {

struct SetSlideSize {
  model_prisk::presentation::SlideSize size;
  // Defaulted in the Record, so a request without "scale" means SlideScale::None.
  SlideScale scale = SlideScale::None;

  bool operator==(const SetSlideSize&) const = default;
};

struct RestoreSlideSize {
  model_prisk::presentation::SlideSize size;
  model_prisk::master::SlideMaster master;
  // Slides are not part of this command; it covers the size, the master and the layouts only.
  std::vector<model_prisk::layout::Layout> layouts;

  bool operator==(const RestoreSlideSize&) const = default;
};

// The kinds declared here; their arms are in doc/slide_size_arms.cpp.
using SlideSizeCommands = Family<SetSlideSize, RestoreSlideSize>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::SetSlideSize> {
  using T = prisk_core::command::SetSlideSize;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetSlideSize);
  static constexpr auto members = json::Members{json::required("size", &T::size), json::defaulted("scale", &T::scale)};
};
JSON_READ_CODEC(prisk_core::command::SetSlideSize);

template <>
struct json::Record<prisk_core::command::RestoreSlideSize> {
  using T = prisk_core::command::RestoreSlideSize;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::RestoreSlideSize);
  // Nothing is optional, so a partial snapshot is refused. A presentation without layouts still
  // has to write an empty "layouts" list.
  static constexpr auto members = json::Members{json::required("size", &T::size), json::required("master", &T::master),
                                                json::required("layouts", &T::layouts)};
};
JSON_READ_CODEC(prisk_core::command::RestoreSlideSize);
