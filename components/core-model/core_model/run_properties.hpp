#pragma once
// RunProperties: character formatting as 24 independent properties, each unset or set. Formatting
// is resolved by layering records from the least to the most specific level: a set property
// overrides whatever its value (bold false, underline none and size 0 all override), an unset one
// inherits. The empty record (nothing set) changes nothing when applied.
//
// The properties are listed once, in run_fields below, in declaration order (the order of the JSON
// keys); apply, is_empty, the JSON form and run differences all walk that list, and equality is
// the defaulted member-wise comparison. Only the first rendered_run_fields properties (font to
// verticalAlign) mean anything to the package reader and writer and to drawing; the rest are
// carried, compared and layered all the same. A run has three typefaces, as a file gives them: one
// for Latin text, one for East Asian and one for complex scripts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "core_model/color.hpp"
#include "core_model/font_face.hpp"
#include "core_model/font_size.hpp"
#include "core_model/underline.hpp"
#include "core_model/vertical_align.hpp"
#include "json/json.hpp"

namespace core_model::run {

struct RunProperties {
  std::optional<font::FontFace> font;
  std::optional<font::FontFace> east_asian_font;
  std::optional<font::FontFace> complex_script_font;
  std::optional<font::FontSize> size;  // hundredths of a point
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<Underline> underline;
  std::optional<bool> strike;
  std::optional<color::Color> color;
  std::optional<color::Color> highlight;  // the background behind the text
  std::optional<VerticalAlign> vertical_align;
  std::optional<bool> small_caps;
  std::optional<bool> all_caps;
  std::optional<bool> double_strike;
  std::optional<std::int32_t> char_spacing;
  std::optional<std::uint16_t> scale;
  std::optional<std::uint32_t> kerning;
  std::optional<std::int32_t> position;
  std::optional<bool> outline;
  std::optional<bool> shadow;
  std::optional<bool> emboss;
  std::optional<bool> imprint;
  std::optional<bool> hidden;
  std::optional<bool> rtl;

  // Every property set in `over` replaces this record's value whole (a colour with its tint, a
  // typeface with its name); properties unset in `over` are kept. Nothing can be unset this way.
  void apply(const RunProperties& over);
  // A copy of this record with `over` applied.
  [[nodiscard]] RunProperties merged_with(const RunProperties& over) const;
  // True when no property is set.
  bool is_empty() const;

  bool operator==(const RunProperties&) const = default;
};

// The property list: JSON key and member of each, in declaration order. A property is written only
// when set (never as null); a missing key or null reads as unset.
inline constexpr auto run_fields = json::Members{
    json::optional("font", &RunProperties::font),
    json::optional("eastAsianFont", &RunProperties::east_asian_font),
    json::optional("complexScriptFont", &RunProperties::complex_script_font),
    json::optional("size", &RunProperties::size),
    json::optional("bold", &RunProperties::bold),
    json::optional("italic", &RunProperties::italic),
    json::optional("underline", &RunProperties::underline),
    json::optional("strike", &RunProperties::strike),
    json::optional("color", &RunProperties::color),
    json::optional("highlight", &RunProperties::highlight),
    json::optional("verticalAlign", &RunProperties::vertical_align),
    json::optional("smallCaps", &RunProperties::small_caps),
    json::optional("allCaps", &RunProperties::all_caps),
    json::optional("doubleStrike", &RunProperties::double_strike),
    json::optional("charSpacing", &RunProperties::char_spacing),
    json::optional("scale", &RunProperties::scale),
    json::optional("kerning", &RunProperties::kerning),
    json::optional("position", &RunProperties::position),
    json::optional("outline", &RunProperties::outline),
    json::optional("shadow", &RunProperties::shadow),
    json::optional("emboss", &RunProperties::emboss),
    json::optional("imprint", &RunProperties::imprint),
    json::optional("hidden", &RunProperties::hidden),
    json::optional("rtl", &RunProperties::rtl),
};
inline constexpr std::size_t run_field_count = decltype(run_fields)::size;
static_assert(run_field_count == 24);

// The three fonts, size, bold, italic, underline, strike, color, highlight, verticalAlign.
inline constexpr std::size_t rendered_run_fields = 11;

// Calls f(field) for each entry of run_fields in order; field.ptr is the member pointer and
// field.key the JSON key.
template <class F>
constexpr void for_each_run_field(F&& f) {
  json::for_each_member(run_fields, f);
}

}  // namespace core_model::run

template <>
struct json::Record<core_model::run::RunProperties> {
  static constexpr std::string_view name = "RunProperties";
  static constexpr auto members = core_model::run::run_fields;
};
JSON_CODEC(core_model::run::RunProperties);
