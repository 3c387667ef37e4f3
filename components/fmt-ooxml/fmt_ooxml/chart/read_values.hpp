#pragma once
// The value rules every chart element reader shares. A value is the "val" attribute of a child
// element; a boolean child counts as false when absent and as true when present without a
// readable "val"; a number is a finite decimal; an unsigned integer is an optional "+" and
// digits only, nothing trimmed, that fit the width.
#include <charconv>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "xml/tree.hpp"

namespace fmt_ooxml::chart {

// The first child element whose local name is one of `names`.
const xml::El* first_child_of(const xml::El& parent, std::initializer_list<std::string_view> names);

// The "val" of the element; none without the element or the attribute.
std::optional<std::string_view> val_of(const xml::El* el);

// The boolean child `name` of `parent`.
bool flag_of(const xml::El& parent, std::string_view name);

// The "val" of the element as a finite number (surrounding white space ignored).
std::optional<double> number_of(const xml::El* el);

template <std::unsigned_integral T>
std::optional<T> unsigned_of(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  T value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// The "val" of the element by the unsigned integer rule.
template <std::unsigned_integral T>
std::optional<T> unsigned_val(const xml::El* el) {
  auto v = val_of(el);
  return v ? unsigned_of<T>(*v) : std::nullopt;
}

}  // namespace fmt_ooxml::chart
