/*
 * Declares one plain struct per slide command, and for each a json::Record that ties its members
 * to JSON keys, so a request goes from JSON text to a typed value that carries data and does no
 * work itself. Record names come from the Kind enumerators through record_name, which keeps the
 * name used in JSON and the kind from drifting apart. SlideCommands gathers the structs into one
 * family. A new command needs a struct, a Kind enumerator, a place in that family, a Record
 * followed by JSON_READ_CODEC, and the matching define in the .cpp.
 */
#pragma once
// The commands on whole slides: adding, copying, moving, deleting, re-laying out, hiding, notes,
// inserting slides from another presentation, and the two restore kinds that undo builds (deleted
// slides back at their positions, slides replaced by stored copies).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core_model/media_store.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/design/design.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/layout/layout_kind.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/slide/slide.hpp"
#include "prisk_core/command/kind.hpp"

namespace prisk_core::command {

// A new slide of a layout after a slide (first when "after" is none). "newIds", when not empty,
// asks for the ids of the slide and then of its shapes in pre-order (negative: temporary ids); the
// same holds for the copy of "duplicateSlide".
struct AddSlide {
  std::optional<model_prisk::NodeId> after;
  model_prisk::layout::LayoutKind layout;
  // For a slide with two shapes, [-1, -2, -3] asks for -1 on the slide, -2 on the first shape and
  // -3 on the second.
  std::vector<std::int64_t> new_ids;

  bool operator==(const AddSlide&) const = default;
};

struct DeleteSlides {
  // Order and repeats count in the comparison, so [1, 2] and [2, 1] are different commands even
  // though they list the same slides.
  std::vector<model_prisk::NodeId> ids;

  bool operator==(const DeleteSlides&) const = default;
};

struct DuplicateSlide {
  model_prisk::NodeId id;
  // The first id goes to the copied slide itself and the rest to its shapes, so a full list is one
  // longer than the number of shapes, counting nested ones.
  std::vector<std::int64_t> new_ids;

  bool operator==(const DuplicateSlide&) const = default;
};

struct MoveSlide {
  model_prisk::NodeId id;
  // The 0 only gives a default-built value a defined state; "toIndex" is required in the Record,
  // so a request cannot rely on it.
  std::uint32_t to_index = 0;

  bool operator==(const MoveSlide&) const = default;
};

struct SetSlideLayout {
  model_prisk::NodeId slide;
  model_prisk::layout::LayoutKind layout;

  bool operator==(const SetSlideLayout&) const = default;
};

struct SetSlidesHidden {
  std::vector<model_prisk::NodeId> slides;
  bool hidden = false;

  bool operator==(const SetSlidesHidden&) const = default;
};

// None, like an empty text, removes the notes.
struct SetNotes {
  model_prisk::NodeId slide;
  // The comparison still tells none from an empty text, so two commands that both remove the notes
  // can be unequal.
  std::optional<std::string> notes;

  bool operator==(const SetNotes&) const = default;
};

// Takes a list of slides despite the singular name, and reads it from the key "slides".
struct ResetSlide {
  std::vector<model_prisk::NodeId> slides;

  bool operator==(const ResetSlide&) const = default;
};

// Slides of another presentation with the layouts, designs (the source's primary one under id 0)
// and media they use.
struct InsertSlides {
  std::optional<model_prisk::NodeId> after;
  // These slides refer to the layouts, designs and media carried beside them, so the members have
  // to be filled from the same source presentation.
  std::vector<model_prisk::slide::Slide> slides;
  std::vector<model_prisk::layout::Layout> layouts;
  std::vector<model_prisk::design::Design> designs;
  core_model::media::MediaStore media;
  bool keep_source_formatting = false;

  bool operator==(const InsertSlides&) const = default;
};

// Each slide with the position it takes once inserted, in insertion order.
struct RestoreSlides {
  // Positions count the slides already put back. If B and D were deleted from A B C D, the list is
  // (1, B), (3, D): A C becomes A B C, then A B C D. In the opposite order, position 3 would lie
  // past the end of the two slides left.
  std::vector<std::pair<std::uint32_t, model_prisk::slide::Slide>> slides;

  bool operator==(const RestoreSlides&) const = default;
};

// Carries no positions, unlike RestoreSlides, because the slides it replaces are still in the
// presentation and keep their places.
struct RestoreSlideContent {
  std::vector<model_prisk::slide::Slide> slides;

  bool operator==(const RestoreSlideContent&) const = default;
};

// The kinds declared here; their arms are in doc/slide_arms.cpp.
using SlideCommands = Family<AddSlide, DeleteSlides, DuplicateSlide, MoveSlide, SetSlideLayout, SetSlidesHidden,
                             SetNotes, ResetSlide, InsertSlides, RestoreSlides, RestoreSlideContent>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::AddSlide> {
  using T = prisk_core::command::AddSlide;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::AddSlide);
  // A missing or null "after" reads as none, and a missing "newIds" leaves the vector empty, which
  // asks for no particular ids. Only "layout" must be given.
  static constexpr auto members = json::Members{
      json::optional("after", &T::after), json::required("layout", &T::layout), json::defaulted("newIds", &T::new_ids)};
};
// Has to stay below the Record specialization, since C++ wants an explicit specialization declared
// before the first use that would instantiate the template. The same order holds for each command
// below.
JSON_READ_CODEC(prisk_core::command::AddSlide);

template <>
struct json::Record<prisk_core::command::DeleteSlides> {
  using T = prisk_core::command::DeleteSlides;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::DeleteSlides);
  static constexpr auto members = json::Members{json::required("ids", &T::ids)};
};
JSON_READ_CODEC(prisk_core::command::DeleteSlides);

template <>
struct json::Record<prisk_core::command::DuplicateSlide> {
  using T = prisk_core::command::DuplicateSlide;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::DuplicateSlide);
  static constexpr auto members = json::Members{json::required("id", &T::id), json::defaulted("newIds", &T::new_ids)};
};
JSON_READ_CODEC(prisk_core::command::DuplicateSlide);

template <>
struct json::Record<prisk_core::command::MoveSlide> {
  using T = prisk_core::command::MoveSlide;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::MoveSlide);
  // The key is camel case while the member is not. The string is what callers write, so renaming
  // the member is free but changing the key breaks existing requests.
  static constexpr auto members = json::Members{json::required("id", &T::id), json::required("toIndex", &T::to_index)};
};
JSON_READ_CODEC(prisk_core::command::MoveSlide);

template <>
struct json::Record<prisk_core::command::SetSlideLayout> {
  using T = prisk_core::command::SetSlideLayout;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetSlideLayout);
  static constexpr auto members =
      json::Members{json::required("slide", &T::slide), json::required("layout", &T::layout)};
};
JSON_READ_CODEC(prisk_core::command::SetSlideLayout);

template <>
struct json::Record<prisk_core::command::SetSlidesHidden> {
  using T = prisk_core::command::SetSlidesHidden;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetSlidesHidden);
  // "hidden" is required although the member has an initializer, so leaving it out is an error
  // rather than a silent request to show the slides.
  static constexpr auto members =
      json::Members{json::required("slides", &T::slides), json::required("hidden", &T::hidden)};
};
JSON_READ_CODEC(prisk_core::command::SetSlidesHidden);

template <>
struct json::Record<prisk_core::command::SetNotes> {
  using T = prisk_core::command::SetNotes;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetNotes);
  // Because "notes" is optional, a request that names only the slide is valid and removes its
  // notes.
  static constexpr auto members = json::Members{json::required("slide", &T::slide), json::optional("notes", &T::notes)};
};
JSON_READ_CODEC(prisk_core::command::SetNotes);

template <>
struct json::Record<prisk_core::command::ResetSlide> {
  using T = prisk_core::command::ResetSlide;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::ResetSlide);
  static constexpr auto members = json::Members{json::required("slides", &T::slides)};
};
JSON_READ_CODEC(prisk_core::command::ResetSlide);

template <>
struct json::Record<prisk_core::command::InsertSlides> {
  using T = prisk_core::command::InsertSlides;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::InsertSlides);
  // Only "slides" has to be present. Missing layouts, designs or media read as empty collections,
  // and a missing "keepSourceFormatting" reads as false, the member's initializer.
  static constexpr auto members = json::Members{
      json::optional("after", &T::after),      json::required("slides", &T::slides),
      json::defaulted("layouts", &T::layouts), json::defaulted("designs", &T::designs),
      json::defaulted("media", &T::media),     json::defaulted("keepSourceFormatting", &T::keep_source_formatting)};
};
JSON_READ_CODEC(prisk_core::command::InsertSlides);

template <>
struct json::Record<prisk_core::command::RestoreSlides> {
  using T = prisk_core::command::RestoreSlides;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::RestoreSlides);
  static constexpr auto members = json::Members{json::required("slides", &T::slides)};
};
JSON_READ_CODEC(prisk_core::command::RestoreSlides);

template <>
struct json::Record<prisk_core::command::RestoreSlideContent> {
  using T = prisk_core::command::RestoreSlideContent;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::RestoreSlideContent);
  // Uses the same key as RestoreSlides, but the elements are bare slides here and position and
  // slide pairs there, so the two contents are not interchangeable.
  static constexpr auto members = json::Members{json::required("slides", &T::slides)};
};
JSON_READ_CODEC(prisk_core::command::RestoreSlideContent);
