#include "core_model/color.hpp"

namespace core_model::color {

Rgb Color::resolve(const ColorScheme& scheme, Rgb automatic) const {
  struct Resolver {
    const ColorScheme& scheme;
    Rgb automatic;
    Rgb operator()(const AutoColor&) const { return automatic; }
    Rgb operator()(const Rgb& rgb) const { return rgb; }
    Rgb operator()(const ThemeColor& t) const {
      return t.white_mix ? mix_white(scheme.at(t.slot), t.tint) : apply_tint(scheme.at(t.slot), t.tint);
    }
  };
  return std::visit(Resolver{scheme, automatic}, static_cast<const variant&>(*this));
}

}  // namespace core_model::color

JSON_CODEC_DEFINE(core_model::color::ThemeColor)
JSON_CODEC_DEFINE(core_model::color::Color)
