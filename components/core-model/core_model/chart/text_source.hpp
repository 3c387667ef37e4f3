#pragma once
// TextSource: where one chart text (a series name, a title) comes from: the text itself, or a
// reference formula with the text its cell held when last filled.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "base/choice.hpp"
#include "json/json.hpp"

namespace core_model::chart {

namespace text_source {

struct Literal {
  std::string text;
  bool operator==(const Literal&) const = default;
};

struct Ref {
  std::string formula;
  std::optional<std::string> cache;
  bool operator==(const Ref&) const = default;
};

}  // namespace text_source

// The literal comes first here, unlike DataRef.
struct TextSource : std::variant<text_source::Literal, text_source::Ref> {
  using variant::variant;
  BASE_CHOICE(TextSource);
  using Literal = text_source::Literal;
  using Ref = text_source::Ref;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::text_source::Literal> {
  using T = core_model::chart::text_source::Literal;
  static constexpr std::string_view name = "variant TextSource::Literal";
  static constexpr auto members = json::Members{json::required("text", &T::text)};
};
JSON_CODEC(core_model::chart::text_source::Literal);

template <>
struct json::Record<core_model::chart::text_source::Ref> {
  using T = core_model::chart::text_source::Ref;
  static constexpr std::string_view name = "variant TextSource::Ref";
  static constexpr auto members =
      json::Members{json::required("formula", &T::formula), json::optional("cache", &T::cache)};
};
JSON_CODEC(core_model::chart::text_source::Ref);

template <>
struct json::Choice<core_model::chart::TextSource> {
  static constexpr std::string_view name = "TextSource";
  static constexpr auto tagging = json::internally_tagged{"type"};
  static constexpr std::array<std::string_view, 2> variants{"literal", "ref"};
};
JSON_CODEC(core_model::chart::TextSource);
