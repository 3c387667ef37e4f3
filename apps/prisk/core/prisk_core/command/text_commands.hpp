/*
 * Declares the text commands as plain structs and the JSON records that read them. They go from
 * coarse to fine: a whole body, the body properties of several shapes, a patch for chosen
 * paragraphs, and run properties for part of one paragraph. The structs do not check offsets or
 * paragraph indexes, so these have to be tested against the actual text when a command is applied.
 * Each record is named after its Kind enumerator, and TextCommands groups the four structs.
 */
#pragma once
// The commands on the text of shapes: the whole body, run properties over a character range of one
// paragraph (offsets in Unicode scalar values, "to" exclusive), a paragraph patch, and body
// properties.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core_model/run_properties.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/text/body_props.hpp"
#include "model_prisk/text/text_body.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/text_paragraph_patch.hpp"

namespace prisk_core::command {

struct SetTextBody {
  model_prisk::NodeId shape;
  model_prisk::text::TextBody body;

  bool operator==(const SetTextBody&) const = default;
};

struct SetRunProps {
  model_prisk::NodeId shape;
  std::uint32_t paragraph = 0;
  std::uint32_t from = 0;
  // From 2 to 5 covers the three characters at 2, 3 and 4, and equal offsets cover none. An emoji
  // that takes two UTF-16 units or four UTF-8 bytes may be a single scalar value, so offsets from
  // such strings must be converted first.
  std::uint32_t to = 0;
  core_model::run::RunProperties patch;

  bool operator==(const SetRunProps&) const = default;
};

struct SetParagraphProps {
  model_prisk::NodeId shape;
  // All these paragraphs belong to the one shape above and get the same patch.
  std::vector<std::uint32_t> paragraphs;
  TextParagraphPatch patch;

  bool operator==(const SetParagraphProps&) const = default;
};

struct SetBodyProps {
  // Several shapes share one set of properties here, whereas the other text commands name a single
  // shape.
  std::vector<model_prisk::NodeId> shapes;
  model_prisk::text::BodyProps props;

  bool operator==(const SetBodyProps&) const = default;
};

// The kinds declared here; their arms are in doc/text_arms.cpp.
using TextCommands = Family<SetTextBody, SetRunProps, SetParagraphProps, SetBodyProps>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::SetTextBody> {
  using T = prisk_core::command::SetTextBody;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetTextBody);
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("body", &T::body)};
};
JSON_READ_CODEC(prisk_core::command::SetTextBody);

template <>
struct json::Record<prisk_core::command::SetRunProps> {
  using T = prisk_core::command::SetRunProps;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetRunProps);
  // All five keys are required, so a missing "from" or "to" is an error and never means the start
  // or end of the paragraph.
  static constexpr auto members =
      json::Members{json::required("shape", &T::shape), json::required("paragraph", &T::paragraph),
                    json::required("from", &T::from), json::required("to", &T::to), json::required("patch", &T::patch)};
};
JSON_READ_CODEC(prisk_core::command::SetRunProps);

template <>
struct json::Record<prisk_core::command::SetParagraphProps> {
  using T = prisk_core::command::SetParagraphProps;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetParagraphProps);
  static constexpr auto members =
      json::Members{json::required("shape", &T::shape), json::required("paragraphs", &T::paragraphs),
                    json::required("patch", &T::patch)};
};
JSON_READ_CODEC(prisk_core::command::SetParagraphProps);

template <>
struct json::Record<prisk_core::command::SetBodyProps> {
  using T = prisk_core::command::SetBodyProps;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetBodyProps);
  // The key is the plural "shapes" and takes a list, even for one shape.
  static constexpr auto members =
      json::Members{json::required("shapes", &T::shapes), json::required("props", &T::props)};
};
JSON_READ_CODEC(prisk_core::command::SetBodyProps);
