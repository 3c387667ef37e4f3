#include "core_model/run_properties.hpp"

namespace core_model::run {

namespace {

// Binds every data member: stops the build when a member is added without its entry in run_fields
// (apply, is_empty and the JSON form would silently pass it over).
[[maybe_unused]] void check_field_list_is_complete(const RunProperties& p) {
  [[maybe_unused]] const auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
                                f20, f21, f22, f23, f24] = p;
}

}  // namespace

void RunProperties::apply(const RunProperties& over) {
  for_each_run_field([&](const auto& field) {
    if (const auto& value = over.*field.ptr) this->*field.ptr = value;
  });
}

RunProperties RunProperties::merged_with(const RunProperties& over) const {
  RunProperties out = *this;
  out.apply(over);
  return out;
}

bool RunProperties::is_empty() const {
  // Stops at the first property set.
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (!(this->*json::get<I>(run_fields).ptr).has_value() && ...);
  }(std::make_index_sequence<run_field_count>{});
}

}  // namespace core_model::run

JSON_CODEC_DEFINE(core_model::run::RunProperties)
