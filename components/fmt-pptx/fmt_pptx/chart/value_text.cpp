#include "fmt_pptx/chart/value_text.hpp"

#include <variant>

#include "fmt_ooxml/number_text.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::chart {

namespace cm = core_model::chart;

std::string value_text(const cm::ChartValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return fmt_ooxml::number_text(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

std::optional<double> read_number(std::string_view text) { return xml::parse_f64(text); }

std::optional<double> category_number(std::string_view text) {
  auto number = read_number(text);
  if (!number || fmt_ooxml::number_text(*number) != text) return std::nullopt;
  return number;
}

}  // namespace fmt_pptx::chart
