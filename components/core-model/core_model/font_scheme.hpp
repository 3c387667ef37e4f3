#pragma once
// FontScheme: the named set of six theme typefaces. A default-constructed scheme is the suite's
// default, "Office" (Calibri Light for headings, Calibri for body text, no East Asian or
// complex-script faces).
#include <string>
#include <string_view>
#include <tuple>

#include "json/json.hpp"

namespace core_model::font {

struct FontScheme {
  std::string name = "Office";
  std::string major_latin = "Calibri Light";
  std::string minor_latin = "Calibri";
  std::string major_east_asian;
  std::string minor_east_asian;
  std::string major_complex_script;
  std::string minor_complex_script;

  bool operator==(const FontScheme&) const = default;
};

}  // namespace core_model::font

template <>
struct json::Record<core_model::font::FontScheme> {
  using T = core_model::font::FontScheme;
  static constexpr std::string_view name = "FontScheme";
  static constexpr auto members = json::Members{json::required("name", &T::name),
                                                json::required("majorLatin", &T::major_latin),
                                                json::required("minorLatin", &T::minor_latin),
                                                json::required("majorEastAsian", &T::major_east_asian),
                                                json::required("minorEastAsian", &T::minor_east_asian),
                                                json::required("majorComplexScript", &T::major_complex_script),
                                                json::required("minorComplexScript", &T::minor_complex_script)};
};
JSON_CODEC(core_model::font::FontScheme);
