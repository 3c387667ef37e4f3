/*
 * Reads and writes a Preset as JSON, using one name table whose index is the enum value, with
 * "custom" last. Reading accepts a string or an object with a single key, while writing uses the
 * object for custom geometry alone.
 */
#include <array>

#include "core_model/geometry/preset.hpp"

namespace {

using core_model::geometry::CustomPreset;
using core_model::geometry::named_preset_count;
using core_model::geometry::NamedPreset;
using core_model::geometry::Preset;

constexpr std::size_t custom_index = named_preset_count;

// The 178 names in catalogue order, the last one "custom".
const std::array<std::string_view, named_preset_count + 1>& names() {
  static const auto table = [] {
    std::array<std::string_view, named_preset_count + 1> out{};
    for (std::size_t i = 0; i < named_preset_count; ++i) out[i] = Preset{static_cast<NamedPreset>(i)}.prst();
    // The paths do not affect the name, so an empty custom preset will do.
    out[custom_index] = Preset{CustomPreset{}}.prst();
    return out;
  }();
  return table;
}

}  // namespace

// Peeks at the type first to choose between the two forms.
json::Result<Preset> json::Codec<Preset>::read(json::Source& src) {
  const json::Type type = TRY(src.peek());
  if (type == json::Type::String) {
    const std::size_t idx = TRY(json::detail::read_variant_tag(src, names()));
    // The bare name of the custom preset lacks its paths.
    if (idx == custom_index)
      return std::unexpected(src.fail(json::Error::invalid_type(json::Unexpected::unit(), "struct variant")));
    return Preset{static_cast<NamedPreset>(idx)};
  }
  if (type != json::Type::Object) return std::unexpected(json::detail::not_a_name(src));
  const std::string_view key = TRY(json::begin_single_key(src));
  std::size_t idx = 0;
  while (idx < names().size() && names()[idx] != key) ++idx;
  // Having run through the whole table means the key matched no name.
  if (idx == names().size()) return std::unexpected(src.fail(json::Error::unknown_variant(key, names())));
  Preset out;
  if (idx == custom_index) {
    out = TRY(json::read_value<CustomPreset>(src));
  } else {
    // A named preset in object form may carry no data; it is written back as a bare name.
    TRY(json::detail::read_unit_content(src));
    out = static_cast<NamedPreset>(idx);
  }
  // Closes the object only after its content was consumed.
  TRY(json::end_single_key(src));
  return out;
}

void json::Codec<Preset>::write(json::Writer& w, const Preset& preset) {
  if (const auto* custom = std::get_if<CustomPreset>(&preset)) {
    w.begin_object();
    w.key(preset.prst());
    json::write_value(w, *custom);
    w.end_object();
  } else {
    w.string(preset.prst());
  }
}
