#pragma once
// Element tables: what an element maps to, declared once, from which reading and writing both come.
//
// An attribute row names the attribute, the member it fills, a converter between the member's value
// and the attribute's text (`read` gives none for a text it cannot take, `write` the one form the
// writer uses), when the attribute is left out on writing, and what a reader is told of a text the
// converter cannot take. A child row names a child element, what reading it does to the value and,
// for the writer, whether the value has it and how it is written; the rows stand in the order in
// which the children are written.
//
//   constexpr auto kAutofit = xml::map::attributes<BodyProps>(
//       xml::map::attr("fontScale", &BodyProps::font_scale, percent, xml::map::omit_if_equal(100000u)));
//   xml::map::read_attributes(el, props, kAutofit, report);   // attributes the table names
//   xml::map::write_attributes(attrs, props, kAutofit);       // (name, text) in table order
//
// A row's name is written as it stands and read by its local part, as the tree keeps attributes.
// Readers stay tolerant: an attribute that is absent leaves its member as it was, and one whose
// text cannot be read does too, after the report (if the row has one) was called with it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "xml/out.hpp"
#include "xml/tree.hpp"
#include "xml/values.hpp"

namespace xml::map {

// (name, text) pairs as a writer gathers them before the tag.
using Attrs = std::vector<std::pair<std::string, std::string>>;

// --- converters --------------------------------------------------------------------------------

// A converter from two functions: the reading and the writing of one value.
template <class V>
struct Convert {
  using Value = V;
  std::optional<V> (*read_fn)(std::string_view);
  std::string (*write_fn)(const V&);

  std::optional<V> read(std::string_view text) const { return read_fn(text); }
  std::string write(const V& value) const { return write_fn(value); }
};

// A choice of values by name. Each value's first name is the one written; `aliases` are read as
// the value too ("eaVert" reads as the direction "vert" writes).
template <class E, std::size_t N, std::size_t A = 0>
struct Names {
  using Value = E;
  std::array<std::pair<E, std::string_view>, N> names;
  std::array<std::pair<E, std::string_view>, A> aliases{};

  std::optional<E> read(std::string_view text) const {
    for (const auto& [value, name] : names)
      if (name == text) return value;
    for (const auto& [value, name] : aliases)
      if (name == text) return value;
    return std::nullopt;
  }
  std::string write(const E& value) const {
    for (const auto& [v, name] : names)
      if (v == value) return std::string(name);
    return {};
  }
};

template <class E, std::size_t N>
constexpr Names<E, N> names(const std::pair<E, std::string_view> (&table)[N]) {
  Names<E, N> out;
  for (std::size_t i = 0; i < N; ++i) out.names[i] = table[i];
  return out;
}

template <class E, std::size_t N, std::size_t A>
constexpr Names<E, N, A> names(const std::pair<E, std::string_view> (&table)[N],
                               const std::pair<E, std::string_view> (&aliases)[A]) {
  Names<E, N, A> out;
  for (std::size_t i = 0; i < N; ++i) out.names[i] = table[i];
  for (std::size_t i = 0; i < A; ++i) out.aliases[i] = aliases[i];
  return out;
}

namespace detail {
std::string write_i64(const std::int64_t& value);
std::string write_u32(const std::uint32_t& value);
std::string write_bool01(const bool& value);
}  // namespace detail

// The simple types every part shares: the readers of xml/values.hpp, decimal on writing.
inline constexpr Convert<std::int64_t> i64{parse_i64, detail::write_i64};
inline constexpr Convert<std::uint32_t> u32{parse_u32, detail::write_u32};
// parse_bool on reading, "1" or "0" on writing.
inline constexpr Convert<bool> bool01{parse_bool, detail::write_bool01};

// --- when a member is left out on writing -------------------------------------------------------

struct Never {
  template <class T, class M>
  constexpr bool operator()(const T&, const M&) const {
    return false;
  }
};
inline constexpr Never never{};

// Left out when the member holds this value (its default).
template <class V>
struct OmitIfEqual {
  V value;
  template <class T, class M>
  constexpr bool operator()(const T&, const M& member) const {
    return member == value;
  }
};
template <class V>
constexpr OmitIfEqual<V> omit_if_equal(V value) {
  return {value};
}

// Left out when a test of the whole value says so (an attribute that depends on another).
template <class T>
struct OmitUnless {
  bool (*keep)(const T&);
  template <class M>
  constexpr bool operator()(const T& whole, const M&) const {
    return !keep(whole);
  }
};
template <class T>
constexpr OmitUnless<T> write_when(bool (*keep)(const T&)) {
  return {keep};
}

// No report: a text the converter cannot take is passed over without a word.
struct Silent {};

// --- attribute rows -----------------------------------------------------------------------------

// The member of T that a row fills: one member, or a member of a member.
template <class T, class M>
struct Member {
  M T::* member;
  constexpr M& operator()(T& whole) const { return whole.*member; }
  constexpr const M& operator()(const T& whole) const { return whole.*member; }
};
template <class T, class S, class M>
struct Nested {
  S T::* outer;
  M S::* inner;
  constexpr M& operator()(T& whole) const { return whole.*outer.*inner; }
  constexpr const M& operator()(const T& whole) const { return whole.*outer.*inner; }
};

template <class T, class Access, class Conv, class Omit, class Report>
struct Attribute {
  std::string_view name;
  Access access;
  Conv conv;
  Omit omit;
  Report report;
};

template <class T, class M, class Conv, class Omit = Never, class Report = Silent>
constexpr auto attr(std::string_view name, M T::* member, Conv conv, Omit omit = {}, Report report = {}) {
  return Attribute<T, Member<T, M>, Conv, Omit, Report>{name, {member}, conv, omit, report};
}

template <class T, class S, class M, class Conv, class Omit = Never, class Report = Silent>
constexpr auto attr(std::string_view name, S T::* outer, M S::* inner, Conv conv, Omit omit = {}, Report report = {}) {
  return Attribute<T, Nested<T, S, M>, Conv, Omit, Report>{name, {outer, inner}, conv, omit, report};
}

// An attribute whose text is always the same on writing and that reading passes over.
struct Fixed {
  std::string_view name;
  std::string_view text;
};
constexpr Fixed fixed(std::string_view name, std::string_view text) { return {name, text}; }

// An attribute that follows from the whole value and that reading passes over: none leaves it out.
template <class T>
struct Computed {
  std::string_view name;
  std::optional<std::string> (*write)(const T&);
};
template <class T>
constexpr Computed<T> computed(std::string_view name, std::optional<std::string> (*write)(const T&)) {
  return {name, write};
}

template <class T, class... Rows>
struct Attributes {
  using Owner = T;
  std::tuple<Rows...> rows;
};

template <class T, class... Rows>
constexpr Attributes<T, Rows...> attributes(Rows... rows) {
  return {{rows...}};
}

namespace detail {

template <class Row>
struct WriteOnly : std::false_type {};
template <>
struct WriteOnly<Fixed> : std::true_type {};
template <class T>
struct WriteOnly<Computed<T>> : std::true_type {};

template <class M>
struct Optional : std::false_type {};
template <class V>
struct Optional<std::optional<V>> : std::true_type {};

// The name an attribute is read by: the tree keeps local names only ("p14:bmkName" is "bmkName").
constexpr std::string_view local_name(std::string_view name) {
  auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

template <class T, class Row, class Report>
void read_row(const El& el, T& value, const Row& row, Report& report) {
  if constexpr (!WriteOnly<Row>::value) {
    auto text = el.attr(local_name(row.name));
    if (!text) return;
    if (auto read = row.conv.read(*text)) {
      row.access(value) = std::move(*read);
    } else if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(row.report)>, Silent>) {
      report(row.report, row.name, *text);
    }
  }
}

template <class T, class Row>
void write_row(Attrs& out, const T& value, const Row& row) {
  if constexpr (std::is_same_v<Row, Fixed>) {
    out.emplace_back(row.name, row.text);
  } else if constexpr (WriteOnly<Row>::value) {
    if (auto text = row.write(value)) out.emplace_back(row.name, std::move(*text));
  } else {
    const auto& member = row.access(value);
    if (row.omit(value, member)) return;
    if constexpr (Optional<std::remove_cvref_t<decltype(member)>>::value) {
      if (member) out.emplace_back(row.name, row.conv.write(*member));
    } else {
      out.emplace_back(row.name, row.conv.write(member));
    }
  }
}

template <class T, class Row>
void write_row_against(Attrs& out, const T& value, const T& base, const Row& row) {
  if constexpr (!WriteOnly<Row>::value) {
    const auto& member = row.access(value);
    if (member == row.access(base)) return;
    if constexpr (Optional<std::remove_cvref_t<decltype(member)>>::value) {
      if (member) out.emplace_back(row.name, row.conv.write(*member));
    } else {
      out.emplace_back(row.name, row.conv.write(member));
    }
  }
}

}  // namespace detail

// Fills the members whose attributes `el` carries. `report(row_report, name, text)` hears of each
// text a converter could not take, for the rows that name a report.
template <class T, class... Rows, class Report>
void read_attributes(const El& el, T& value, const Attributes<T, Rows...>& table, Report&& report) {
  std::apply([&](const auto&... row) { (detail::read_row(el, value, row, report), ...); }, table.rows);
}

template <class T, class... Rows>
void read_attributes(const El& el, T& value, const Attributes<T, Rows...>& table) {
  read_attributes(el, value, table, [](const auto&, std::string_view, std::string_view) {});
}

// Appends (name, text) for each attribute that is not left out, in table order.
template <class T, class... Rows>
void write_attributes(Attrs& out, const T& value, const Attributes<T, Rows...>& table) {
  std::apply([&](const auto&... row) { (detail::write_row(out, value, row), ...); }, table.rows);
}

// Appends (name, text) for each member that differs from `base`, in table order, whatever the row
// would leave out on its own: an element that inherits from `base` must say where it differs, even
// when it goes back to a default. Fixed and computed rows are not written.
template <class T, class... Rows>
void write_attributes_against(Attrs& out, const T& value, const T& base, const Attributes<T, Rows...>& table) {
  std::apply([&](const auto&... row) { (detail::write_row_against(out, value, base, row), ...); }, table.rows);
}

// The pairs as the writer's attribute views; they refer to `attrs`, which must outlive them.
std::vector<Attr> views(const Attrs& attrs);

// --- child rows ---------------------------------------------------------------------------------

// One child element: its local name (read) and qualified name (written); what reading it does
// (`read`, or nothing); whether the value has it and how it is written (`has` and `write`, or a
// child that is only read). `Ctx` is what readers also need, such as where their warnings go.
template <class T, class Ctx>
struct Child {
  std::string_view local;
  std::string_view qname;
  void (*read)(const El& child, T& value, Ctx& ctx) = nullptr;
  bool (*has)(const T& value) = nullptr;
  void (*write)(XmlOut& out, std::string_view qname, const T& value) = nullptr;
};

// Reads each child element of `el` by the first row of its local name; a child no row names goes
// to `other(child, value, ctx)`.
template <class T, class Ctx, std::size_t N, class Other>
void read_children(const El& el, T& value, const std::array<Child<T, Ctx>, N>& rows, Ctx& ctx, Other&& other) {
  for (const El* child : el.elements()) {
    const Child<T, Ctx>* row = nullptr;
    for (const auto& r : rows)
      if (r.local == child->name) {
        row = &r;
        break;
      }
    if (!row) other(*child, value, ctx);
    else if (row->read) row->read(*child, value, ctx);
  }
}

// Whether any row writes a child for the value.
template <class T, class Ctx, std::size_t N>
bool has_children(const T& value, const std::array<Child<T, Ctx>, N>& rows) {
  for (const auto& row : rows)
    if (row.write && row.has(value)) return true;
  return false;
}

// Writes the children the value has, in row order.
template <class T, class Ctx, std::size_t N>
void write_children(XmlOut& out, const T& value, const std::array<Child<T, Ctx>, N>& rows) {
  for (const auto& row : rows)
    if (row.write && row.has(value)) row.write(out, row.qname, value);
}

// The whole element: its attributes, then its children in row order; an empty-element tag when
// it has none.
template <class T, class Ctx, std::size_t N, class... Rows>
void write_element(XmlOut& out, std::string_view qname, const T& value, const Attributes<T, Rows...>& attributes,
                   const std::array<Child<T, Ctx>, N>& children) {
  Attrs attrs;
  write_attributes(attrs, value, attributes);
  const auto tag = views(attrs);
  if (!has_children(value, children)) return out.empty(qname, tag);
  out.start(qname, tag);
  write_children(out, value, children);
  out.end(qname);
}

}  // namespace xml::map
