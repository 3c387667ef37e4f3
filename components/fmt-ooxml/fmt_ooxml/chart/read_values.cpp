#include "fmt_ooxml/chart/read_values.hpp"

#include "xml/values.hpp"

namespace fmt_ooxml::chart {

const xml::El* first_child_of(const xml::El& parent, std::initializer_list<std::string_view> names) {
  for (const xml::El* el : parent.elements())
    for (std::string_view name : names)
      if (el->name == name) return el;
  return nullptr;
}

std::optional<std::string_view> val_of(const xml::El* el) { return el ? el->val() : std::nullopt; }

bool flag_of(const xml::El& parent, std::string_view name) {
  const xml::El* el = parent.child(name);
  if (!el) return false;
  auto v = el->val();
  return v ? xml::parse_bool(*v).value_or(true) : true;
}

std::optional<double> number_of(const xml::El* el) {
  auto v = val_of(el);
  return v ? xml::parse_f64(*v) : std::nullopt;
}

}  // namespace fmt_ooxml::chart
