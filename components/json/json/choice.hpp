#pragma once
// Choices.
//
// Without data (an enum class) — a string holding the name, or an object whose only key is the
// name and whose value is null ({} too in buffered content; any other value there fails expecting
// "unit variant", or the table's `unit_expectation` text):
//   template <> struct json::Enum<Anchor> {
//     static constexpr std::string_view name = "Anchor";
//     static constexpr std::array<std::pair<Anchor, std::string_view>, 3> names{{
//         {Anchor::Top, "t"}, {Anchor::Middle, "ctr"}, {Anchor::Bottom, "b"}}};
//   };
//
// With data — a std::variant, or a struct deriving from one; alternatives that are empty types
// without a Record are variants without data:
//   template <> struct json::Choice<Color> {
//     static constexpr std::string_view name = "Color";
//     static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
//     static constexpr std::array<std::string_view, 3> variants{"auto", "rgb", "theme"};
//   };
// Taggings: adjacently_tagged{tag, content} ({"kind":…,"value":…} in either order, or
// [name, content]; a variant without data takes no content or null, and its tag may also be the
// one-key object {name: null}); internally_tagged{tag} (the tag among a record's members, or [name, members…]);
// externally_tagged{} ("name" or {"name": content}); untagged{} (the first alternative that reads).
// An externally tagged choice may hold an enum with an Enum table as its first alternative: each
// of the enum's names is then a variant without data, ahead of the other alternatives, which alone
// are named in `variants` (a geometry is one of 177 named presets or a custom one).
// Buffered content also accepts an integer variant index as the tag of the internally tagged
// form and of the [name, content] form.
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "json/record.hpp"

namespace json {

struct adjacently_tagged {
  std::string_view tag;
  std::string_view content;
};
struct internally_tagged {
  std::string_view tag;
  // Whether [name, members…] is accepted besides the object.
  enum class ArrayForm : bool { Refused, Accepted } array_form = ArrayForm::Accepted;
};
struct externally_tagged {};
struct untagged {};

// ---- choices without data ----

template <class E> constexpr std::string_view name_of(E e) {
  for (const auto& [v, n] : Enum<E>::names)
    if (v == e) return n;
  return {};
}

template <class E> constexpr std::optional<E> from_name(std::string_view name) {
  for (const auto& [v, n] : Enum<E>::names)
    if (detail::same_key(n, name)) return v;
  return std::nullopt;
}

namespace detail {

template <class E> const auto& enum_names() {
  static const auto names = [] {
    std::array<std::string_view, Enum<E>::names.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = Enum<E>::names[i].second;
    return out;
  }();
  return names;
}

// Reads the value of a variant without data in its one-key object form: null, or {} in buffered
// content; any other value fails expecting `unit` (the choice's text for it).
Result<void> read_unit_content(Source& src, std::string_view unit = "unit variant");

// What a choice's one-key object form expects in place of a value that is neither null nor {}:
// "unit variant", unless the choice's table names another text (`unit_expectation`).
template <class Table> constexpr std::string_view unit_expectation() {
  if constexpr (requires { Table::unit_expectation; }) return Table::unit_expectation;
  else return "unit variant";
}

// Reads the tag of a tagged choice: a name, or (buffered content only) a variant index.
Result<std::size_t> read_variant_tag(Source& src, std::span<const std::string_view> names);

// The error for a value that is neither a name nor a one-key object.
Error not_a_name(Source& src);

template <class E, class S> Result<E> read_enum(S& src) {
  const auto& names = enum_names<E>();
  auto lookup = [&](std::string_view n) -> Result<E> {
    if (auto v = from_name<E>(n)) return *v;
    return std::unexpected(src.fail(Error::unknown_variant(n, names)));
  };
  Type t = TRY(src.peek());
  if (t == Type::String) return lookup(TRY(src.read_string()));
  if (t != Type::Object) return std::unexpected(not_a_name(src));
  E e = TRY(lookup(TRY(begin_single_key(src))));
  TRY(read_unit_content(src, unit_expectation<Enum<E>>()));
  TRY(end_single_key(src));
  return e;
}

template <class E> constexpr bool plain_names() {
  for (const auto& [v, n] : Enum<E>::names)
    for (char ch : n)
      if (const auto c = static_cast<unsigned char>(ch); c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return false;
  return true;
}
// Whether an enum's names are known when compiling and need no escape (a table built at run time,
// such as the presets', is written through the escaping writer).
template <class E>
concept PlainNames = requires { typename std::bool_constant<plain_names<E>()>; } && plain_names<E>();
template <class E> void write_enum(Writer& w, const E& e) {
  if constexpr (PlainNames<E>) w.plain_string(name_of(e));
  else w.string(name_of(e));
}

// ---- choices with data ----

template <class... A> std::variant<A...>& as_variant(std::variant<A...>& v) { return v; }
template <class... A> const std::variant<A...>& as_variant(const std::variant<A...>& v) { return v; }
template <class C> using variant_of = std::remove_cvref_t<decltype(as_variant(std::declval<C&>()))>;

template <class A> constexpr bool is_unit_alternative = std::is_empty_v<A> && !HasRecord<A>;

template <class C> std::string choice_expectation(std::string_view prefix) {
  return std::string(prefix) + std::string(Choice<C>::name);
}

// Calls f(integral_constant<I>) for the runtime index idx (a default result when idx >= N).
// Through a table of one function per index, so that a call's frame holds one result and not one
// per alternative: a choice of many large alternatives read recursively (commands nested in
// commands) would otherwise take a large frame per level.
template <std::size_t N, class F> decltype(auto) with_index(std::size_t idx, F&& f) {
  using G = std::remove_reference_t<F>;
  using R = decltype(f(std::integral_constant<std::size_t, 0>{}));
  return [&]<std::size_t... I>(std::index_sequence<I...>) -> R {
    static constexpr R (*table[])(G&) = {+[](G& g) -> R { return g(std::integral_constant<std::size_t, I>{}); }...};
    if (idx >= N) return R{};
    return table[idx](f);
  }(std::make_index_sequence<N>{});
}

template <class C> constexpr std::size_t alternative_count() { return std::variant_size_v<variant_of<C>>; }

// The choice holding alternative I, moved in where the result holds it.
template <class C, std::size_t I> Result<C> make_choice(std::variant_alternative_t<I, variant_of<C>>&& a) {
  if constexpr (std::is_constructible_v<C, std::in_place_index_t<I>, decltype(a)>) {
    return Result<C>(std::in_place, std::in_place_index<I>, std::move(a));
  } else {
    Result<C> c(std::in_place);
    as_variant(*c).template emplace<I>(std::move(a));
    return c;
  }
}
template <class C, std::size_t I> Result<C> make_choice(Result<std::variant_alternative_t<I, variant_of<C>>>&& a) {
  if (!a) return std::unexpected(std::move(a).error());
  return make_choice<C, I>(std::move(*a));
}

template <class C, std::size_t I, class S> Result<C> read_content(S& src) {
  using A = std::variant_alternative_t<I, variant_of<C>>;
  if constexpr (is_unit_alternative<A>) {
    TRY(read_unit_content(src));
    return make_choice<C, I>(A{});
  } else {
    return make_choice<C, I>(read_value<A>(src));
  }
}

// The content of a variant without data in the {"kind","value"} form: null only.
Result<void> read_null_content(Source& src, std::string_view choice, std::string_view variant);

// The tag of a {"kind","value"} choice: a name, or a one-key object {name: null}; an integer index
// only where `index` allows it and only in buffered content.
enum class TagIndex : bool { Refused, Accepted };
Result<std::size_t> read_adjacent_tag(Source& src, std::span<const std::string_view> names, TagIndex index,
                                      std::string_view unit);

template <class C, std::size_t I, class S> Result<C> read_adjacent_content(S& src) {
  using A = std::variant_alternative_t<I, variant_of<C>>;
  if constexpr (is_unit_alternative<A>) {
    TRY(read_null_content(src, Choice<C>::name, Choice<C>::variants[I]));
    return make_choice<C, I>(A{});
  } else {
    return make_choice<C, I>(read_value<A>(src));
  }
}

// {"kind": name, "value": content} with the keys in either order (content met before the tag is
// held until the tag is known), or [name, content] with exactly two elements.
template <class C, class S> Result<C> read_adjacent(S& src) {
  constexpr auto tagging = Choice<C>::tagging;
  constexpr std::size_t N = alternative_count<C>();
  const auto& names = Choice<C>::variants;
  auto by_index = [&]<class R>(std::size_t idx, R& s) {
    return with_index<N>(idx, [&](auto ic) { return read_adjacent_content<C, decltype(ic)::value>(s); });
  };
  auto is_unit = [](std::size_t idx) {
    return with_index<N>(idx, [](auto ic) {
      return is_unit_alternative<std::variant_alternative_t<decltype(ic)::value, variant_of<C>>>;
    });
  };
  // Written only for an error: a read that succeeds builds no message.
  auto expected = [] { return choice_expectation<C>("adjacently tagged enum "); };
  Type t = TRY(src.peek());
  if (t == Type::Array) {
    TRY(src.begin_array());
    if (!TRY(src.next_element())) return std::unexpected(src.fail(Error::invalid_length(0, expected())));
    std::size_t idx = TRY(read_adjacent_tag(src, names, TagIndex::Accepted, unit_expectation<Choice<C>>()));
    if (!TRY(src.next_element())) return std::unexpected(src.fail(Error::invalid_length(1, expected())));
    C out = TRY(by_index(idx, src));
    if (TRY(src.next_element())) return std::unexpected(surplus_elements(src, 2));
    return out;
  }
  if (t != Type::Object) return std::unexpected(src.invalid_type(expected()));
  TRY(src.begin_object());
  std::optional<std::size_t> idx;
  std::optional<Value> held;
  Result<C> out = std::unexpected(Error());  // holds the choice once its content is read
  bool content_seen = false;
  for (;;) {
    // Which key comes next: the tag, the content or another one. Compact text is compared where
    // it stands, the tag first, as the writer puts it.
    enum class Next : std::uint8_t { Tag, Content, Other } next = Next::Other;
    if constexpr (std::is_same_v<S, TextSource>) {
      if (!idx && src.take_key(tagging.tag)) next = Next::Tag;
      else if (idx && !content_seen && src.take_key(tagging.content)) next = Next::Content;
    }
    if (next == Next::Other) {
      const auto key = TRY(src.next_key());
      if (!key) break;
      if (same_key(*key, tagging.tag)) next = Next::Tag;
      else if (same_key(*key, tagging.content)) next = Next::Content;
    }
    if (next == Next::Tag) {
      if (idx) return std::unexpected(src.fail(Error::duplicate_field(tagging.tag)));
      idx = TRY(read_adjacent_tag(src, names, TagIndex::Refused, unit_expectation<Choice<C>>()));
    } else if (next == Next::Content) {
      if (content_seen) return std::unexpected(src.fail(Error::duplicate_field(tagging.content)));
      content_seen = true;
      if (idx) {
        out = by_index(*idx, src);
        if (!out) return out;
      } else {
        held = TRY(src.capture());
      }
    } else {
      TRY(src.skip());
    }
  }
  if (!idx) return std::unexpected(src.fail(Error::missing_field(tagging.tag)));
  if (out) return out;
  if (held) {
    ValueSource vs(*held);
    vs.read_choices_as(src);
    auto r = by_index(*idx, static_cast<Source&>(vs));
    if (!r) return std::unexpected(src.fail(std::move(r).error()));
    return r;
  }
  if (!is_unit(*idx)) return std::unexpected(src.fail(Error::missing_field(tagging.content)));
  Value null;
  ValueSource vs(null);
  vs.read_choices_as(src);
  return by_index(*idx, static_cast<Source&>(vs));
}

template <class C, std::size_t I> Result<C> read_inline(ValueSource& rest) {
  using A = std::variant_alternative_t<I, variant_of<C>>;
  if constexpr (is_unit_alternative<A>) {
    // Other keys are ignored, but an array form has no place for values.
    const Value* held = rest.current();
    if (held && held->is_array() && !held->as_array().empty())
      return std::unexpected(Error::invalid_length(held->as_array().size(), elements_in_sequence(0)));
    TRY(rest.skip());
    return make_choice<C, I>(A{});
  } else {
    static_assert(HasRecord<A>, "an internally tagged variant holds a record");
    return make_choice<C, I>(read_value<A>(static_cast<Source&>(rest)));
  }
}

// The rest of an object whose first member, the tag, named alternative I.
template <class C, std::size_t I, class S> Result<C> read_inline_rest(S& src, std::string_view tag) {
  using A = std::variant_alternative_t<I, variant_of<C>>;
  if constexpr (is_unit_alternative<A>) {
    while (auto key = TRY(src.next_key())) {
      if (*key == tag) return std::unexpected(Error());
      TRY(src.skip());
    }
    return make_choice<C, I>(A{});
  } else if constexpr (requires { Codec<A>::read_rest(src, tag); }) {
    // Through the record's own compiled reader: a choice of many records compiles none of theirs.
    return make_choice<C, I>(Codec<A>::read_rest(src, tag));
  } else {
    // A record with a codec of its own is read as that codec reads the captured members.
    (void)src, (void)tag;
    return std::unexpected(Error());
  }
}

// An object whose tag comes first, read in one pass: the tag as the source reads it, the other
// members as they would be read from the captured content. Any failure, and a tag that is not
// first, gives an empty error: the caller then reads the object again by capturing it.
template <class C, class S> Result<C> read_internal_one_pass(S& src) {
  constexpr auto tagging = Choice<C>::tagging;
  constexpr std::size_t N = alternative_count<C>();
  TRY(src.begin_object());
  const auto key = TRY(src.next_key());
  if (!key || *key != tagging.tag) return std::unexpected(Error());
  const std::size_t idx = TRY(read_variant_tag(src, Choice<C>::variants));
  src.hold(true);
  auto r = with_index<N>(idx, [&](auto ic) { return read_inline_rest<C, decltype(ic)::value>(src, tagging.tag); });
  src.hold(false);
  return r;
}

// The members other than the tag are captured, then read as held content; errors met there carry
// no position of their own and are placed at the end of the object.
template <class C, class S> Result<C> read_internal_captured(S& src) {
  constexpr auto tagging = Choice<C>::tagging;
  constexpr std::size_t N = alternative_count<C>();
  const auto& names = Choice<C>::variants;
  Type t = TRY(src.peek());
  std::size_t idx = 0;
  Value rest;
  if (t == Type::Object) {
    TRY(src.begin_object());
    std::optional<std::size_t> tag;
    Value::Object members;
    while (auto key = TRY(src.next_key())) {
      if (*key == tagging.tag) {
        if (tag) return std::unexpected(src.fail(Error::duplicate_field(tagging.tag)));
        tag = TRY(read_variant_tag(src, names));
      } else {
        std::string k(*key);
        members.emplace_back(std::move(k), TRY(src.capture()));
      }
    }
    if (!tag) return std::unexpected(src.fail(Error::missing_field(tagging.tag)));
    idx = *tag;
    rest = Value(std::move(members));
  } else if (t == Type::Array && tagging.array_form == internally_tagged::ArrayForm::Accepted) {
    TRY(src.begin_array());
    if (!TRY(src.next_element())) return std::unexpected(src.fail(Error::missing_field(tagging.tag)));
    idx = TRY(read_variant_tag(src, names));
    Value::Array items;
    while (TRY(src.next_element())) items.push_back(TRY(src.capture()));
    rest = Value(std::move(items));
  } else {
    return std::unexpected(src.invalid_type(choice_expectation<C>("internally tagged enum ")));
  }
  ValueSource vs(rest);
  vs.read_choices_as(src);
  auto r = with_index<N>(idx, [&](auto ic) { return read_inline<C, decltype(ic)::value>(vs); });
  if (!r) return std::unexpected(src.fail(std::move(r).error()));
  return r;
}

template <class C, class S> Result<C> read_internal(S& src) {
  if (TRY(src.peek()) == Type::Object) {
    if (const auto mark = src.mark()) {
      auto r = read_internal_one_pass<C>(src);
      if (r) return r;
      src.rewind(*mark);
    }
  }
  return read_internal_captured<C>(src);
}

// Whether the choice's first alternative is an enum whose names stand for it.
template <class C> constexpr bool enum_first() {
  using A0 = std::variant_alternative_t<0, variant_of<C>>;
  if constexpr (std::is_enum_v<A0>) return HasEnum<A0>;
  else return false;
}

// How many names the first alternative's enum brings (none without one).
template <class C> constexpr std::size_t enum_name_count() {
  if constexpr (enum_first<C>())
    return std::tuple_size_v<std::remove_cvref_t<decltype(Enum<std::variant_alternative_t<0, variant_of<C>>>::names)>>;
  else return 0;
}

// Every name of an externally tagged choice: the enum's names, then `variants`.
template <class C> const auto& external_names() {
  if constexpr (enum_first<C>()) {
    using E = std::variant_alternative_t<0, variant_of<C>>;
    static const auto names = [] {
      constexpr std::size_t k = enum_name_count<C>();
      std::array<std::string_view, k + Choice<C>::variants.size()> out{};
      for (std::size_t i = 0; i < k; ++i) out[i] = Enum<E>::names[i].second;
      for (std::size_t i = 0; i < Choice<C>::variants.size(); ++i) out[k + i] = Choice<C>::variants[i];
      return out;
    }();
    return names;
  } else {
    return Choice<C>::variants;
  }
}

template <class C, class S> Result<C> read_external(S& src) {
  constexpr std::size_t N = alternative_count<C>();
  constexpr std::size_t K = enum_name_count<C>();
  // Name `idx` past the enum's names is alternative `idx - K + first`.
  constexpr std::size_t first = enum_first<C>() ? 1 : 0;
  const auto& names = external_names<C>();
  auto find = [&](std::string_view n) -> Result<std::size_t> {
    std::size_t idx = 0;
    while (idx < names.size() && names[idx] != n) ++idx;
    if (idx == names.size()) return std::unexpected(src.fail(Error::unknown_variant(n, names)));
    return idx;
  };
  auto enum_value = [&](std::size_t idx) {
    using E = std::variant_alternative_t<0, variant_of<C>>;
    if constexpr (K > 0) return make_choice<C, 0>(E(Enum<E>::names[idx].first));
    else return Result<C>(std::unexpected(Error()));
  };
  Type t = TRY(src.peek());
  if (t == Type::String) {
    const std::size_t idx = TRY(find(TRY(src.read_string())));
    if (idx < K) return enum_value(idx);
    auto r = with_index<N>(idx - K + first, [&](auto ic) -> Result<C> {
      using A = std::variant_alternative_t<decltype(ic)::value, variant_of<C>>;
      if constexpr (is_unit_alternative<A>) return make_choice<C, decltype(ic)::value>(A{});
      else if constexpr (HasRecord<A>)
        return std::unexpected(Error::invalid_type(Unexpected::unit(), "struct variant"));
      else return std::unexpected(Error::invalid_type(Unexpected::unit(), "newtype variant"));
    });
    if (!r) return std::unexpected(src.fail(std::move(r).error()));
    return r;
  }
  if (t != Type::Object) return std::unexpected(not_a_name(src));
  const std::size_t idx = TRY(find(TRY(begin_single_key(src))));
  C out;
  if (idx < K) {
    TRY(read_unit_content(src));
    out = TRY(enum_value(idx));
  } else {
    out = TRY(with_index<N>(idx - K + first, [&](auto ic) { return read_content<C, decltype(ic)::value>(src); }));
  }
  TRY(end_single_key(src));
  return out;
}

template <class C, class S> Result<C> read_untagged(S& src) {
  constexpr std::size_t N = alternative_count<C>();
  Value held = TRY(src.capture());
  Result<C> found = std::unexpected(Error());
  auto attempt = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
    using A = std::variant_alternative_t<I, variant_of<C>>;
    ValueSource vs(held);
    vs.read_choices_as(src);
    if constexpr (is_unit_alternative<A>) {
      if (!held.is_null()) return false;
      found = make_choice<C, I>(A{});
      return true;
    } else {
      auto r = read_value<A>(static_cast<Source&>(vs));
      if (!r) return false;
      found = make_choice<C, I>(std::move(*r));
      return true;
    }
  };
  bool ok = [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (attempt(std::integral_constant<std::size_t, I>{}) || ...);
  }(std::make_index_sequence<N>{});
  if (!ok) return std::unexpected(src.fail(Error::no_untagged_match(Choice<C>::name)));
  return found;
}

template <class C, class S> Result<C> read_choice(S& src) {
  using Tagging = std::remove_cvref_t<decltype(Choice<C>::tagging)>;
  static_assert(Choice<C>::variants.size() + (enum_first<C>() ? 1 : 0) == alternative_count<C>(),
                "one name per alternative (an enum first alternative is named by its Enum table)");
  static_assert(!enum_first<C>() || std::is_same_v<Tagging, externally_tagged>,
                "only an externally tagged choice takes an enum's names as variants");
  if constexpr (std::is_same_v<Tagging, adjacently_tagged>) return read_adjacent<C>(src);
  else if constexpr (std::is_same_v<Tagging, internally_tagged>) return read_internal<C>(src);
  else if constexpr (std::is_same_v<Tagging, externally_tagged>) return read_external<C>(src);
  else return read_untagged<C>(src);
}

template <class C> void write_choice(Writer& w, const C& c) {
  using Tagging = std::remove_cvref_t<decltype(Choice<C>::tagging)>;
  constexpr auto tagging = Choice<C>::tagging;
  if constexpr (std::is_same_v<Tagging, adjacently_tagged>)
    static_assert(plain_key(tagging.tag) && plain_key(tagging.content), "tags are written as they stand");
  if constexpr (std::is_same_v<Tagging, internally_tagged>)
    static_assert(plain_key(tagging.tag), "tags are written as they stand");
  const auto& v = as_variant(c);
  if constexpr (enum_first<C>()) {
    if (v.index() == 0) {
      write_enum(w, std::get<0>(v));
      return;
    }
  }
  std::string_view name = Choice<C>::variants[v.index() - (enum_first<C>() ? 1 : 0)];
  constexpr bool plain_variants = [] {
    for (std::string_view n : Choice<C>::variants)
      if (!plain_key(n)) return false;
    return true;
  }();
  auto put_name = [&] {
    if constexpr (plain_variants) w.plain_string(name);
    else w.string(name);
  };
  std::visit(
      [&]<class A>(const A& a) {
        constexpr bool unit = is_unit_alternative<A>;
        if constexpr (std::is_same_v<Tagging, adjacently_tagged>) {
          w.begin_object();
          w.plain_key(tagging.tag);
          put_name();
          if constexpr (!unit) {
            w.plain_key(tagging.content);
            write_value(w, a);
          }
          w.end_object();
        } else if constexpr (std::is_same_v<Tagging, internally_tagged>) {
          w.begin_object();
          w.plain_key(tagging.tag);
          put_name();
          if constexpr (!unit) write_record_members(w, a);
          w.end_object();
        } else if constexpr (std::is_same_v<Tagging, externally_tagged>) {
          if constexpr (unit) {
            put_name();
          } else {
            w.begin_object();
            w.key(name);
            write_value(w, a);
            w.end_object();
          }
        } else {
          if constexpr (unit) w.null();
          else write_value(w, a);
        }
      },
      v);
}

}  // namespace detail
}  // namespace json
