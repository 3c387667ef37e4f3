#pragma once
// Declarative records. A record type lists its members once, in declaration order:
//
//   template <> struct json::Record<Transform> {
//     static constexpr std::string_view name = "Transform";
//     static constexpr auto members = json::Members{
//         json::required("x", &Transform::x),
//         json::defaulted("rotationDeg", &Transform::rotation_deg, json::omit_if_default),
//         json::optional("name", &Transform::name)};
//   };
//
// and gets a reader that takes an object (keys in any order, unknown keys skipped, a key given
// twice refused when it is reached, the first missing required member reported) or an array of the
// members in declaration order, and a writer that puts the members out in declaration order.
//
// Presence classes: required (must be there), optional (a std::optional, none when absent or null),
// defaulted (takes the record's default when absent). Omit rules decide what the writer leaves out.
// `static constexpr bool array_form = false;` in the Record refuses the array form;
// `static constexpr std::size_t array_members = N;` gives the array form only the first N members
// (members added to a record after its array form was fixed are read from objects only).
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "json/codec.hpp"

namespace json {

enum class Presence : std::uint8_t { Required, Optional, Defaulted };

// ---- omit rules: decide from the owner, the value and the member's default ----
struct Never {
  template <class T, class M> constexpr bool operator()(const T&, const M&, const M&) const { return false; }
};
struct OmitIfDefault {
  template <class T, class M> constexpr bool operator()(const T&, const M& v, const M& d) const { return v == d; }
};
struct OmitIfEmpty {
  template <class T, class M> constexpr bool operator()(const T&, const M& v, const M&) const { return v.empty(); }
};
struct OmitIfFalse {
  template <class T, class M> constexpr bool operator()(const T&, const M& v, const M&) const { return !v; }
};
struct OmitIfZero {
  template <class T, class M> constexpr bool operator()(const T&, const M& v, const M&) const { return v == 0; }
};
struct OmitIfNone {
  template <class T, class M> constexpr bool operator()(const T&, const M& v, const M&) const { return !v.has_value(); }
};
// Omitted when the predicate on the value holds.
template <class F> struct OmitIf {
  F f;
  template <class T, class M> constexpr bool operator()(const T&, const M& v, const M&) const { return f(v); }
};

inline constexpr Never never{};
inline constexpr Never write_null{};  // an optional member written as null when none
inline constexpr OmitIfDefault omit_if_default{};
inline constexpr OmitIfEmpty omit_if_empty{};
inline constexpr OmitIfFalse omit_if_false{};
inline constexpr OmitIfZero omit_if_zero{};
inline constexpr OmitIfNone omit_if_none{};
template <class F> constexpr OmitIf<F> omit_if(F f) { return {f}; }

// No default function: the member keeps the value of a default-constructed record.
struct NoDefault {};

template <class T, class M, class Omit, class Def, class C>
struct Member {
  using Owner = T;
  using Type = M;
  using Codec = C;
  std::string_view key;
  M T::* ptr;
  Presence presence;
  Omit omit;
  Def def;

  // The same member read and written by another codec.
  template <class C2> constexpr Member<T, M, Omit, Def, C2> with() const { return {key, ptr, presence, omit, def}; }
};

template <class T, class M, class Omit = Never>
constexpr Member<T, M, Omit, NoDefault, json::Codec<M>> required(std::string_view key, M T::* ptr, Omit omit = {}) {
  return {key, ptr, Presence::Required, omit, {}};
}
template <class T, class M, class Omit = OmitIfNone>
constexpr Member<T, M, Omit, NoDefault, json::Codec<M>> optional(std::string_view key, M T::* ptr, Omit omit = {}) {
  return {key, ptr, Presence::Optional, omit, {}};
}
template <class T, class M, class Omit = Never, class Def = NoDefault>
constexpr Member<T, M, Omit, Def, json::Codec<M>> defaulted(std::string_view key, M T::* ptr, Omit omit = {},
                                                            Def def = {}) {
  return {key, ptr, Presence::Defaulted, omit, def};
}

// A record's member table: json::Members{required(…), optional(…), …}. A plain list of members
// rather than a std::tuple: every header of the model holds tables, and std::tuple's constrained
// constructors cost each file that includes one seconds of compile time and hundreds of megabytes.
namespace detail {
template <std::size_t I, class M> struct MemberSlot {
  M member;
};
template <class Seq, class... M> struct MemberSlots;
template <std::size_t... I, class... M>
struct MemberSlots<std::index_sequence<I...>, M...> : MemberSlot<I, M>... {
  constexpr explicit MemberSlots(const M&... m) : MemberSlot<I, M>{m}... {}
};
template <std::size_t I, class M> constexpr const M& slot(const MemberSlot<I, M>& s) { return s.member; }
}  // namespace detail

template <class... M> struct Members : detail::MemberSlots<std::index_sequence_for<M...>, M...> {
  static constexpr std::size_t size = sizeof...(M);
  constexpr Members(const M&... m) : detail::MemberSlots<std::index_sequence_for<M...>, M...>(m...) {}
};
template <class... M> Members(M...) -> Members<M...>;

// The I-th member of a table.
template <std::size_t I, class... M> constexpr const auto& get(const Members<M...>& members) {
  return detail::slot<I>(members);
}
// Calls f(member) for each member of a table, in order.
template <class... M, class F> constexpr void for_each_member(const Members<M...>& members, F&& f) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (f(json::get<I>(members)), ...);
  }(std::index_sequence_for<M...>{});
}

namespace detail {

template <class T> constexpr auto& members_of() { return Record<T>::members; }
template <class T> constexpr std::size_t member_count() {
  return std::remove_cvref_t<decltype(Record<T>::members)>::size;
}
template <class T> constexpr std::size_t array_member_count() {
  if constexpr (requires { Record<T>::array_members; }) {
    static_assert(Record<T>::array_members <= member_count<T>());
    return Record<T>::array_members;
  } else {
    return member_count<T>();
  }
}
template <class T> constexpr bool array_form_allowed() {
  if constexpr (requires { Record<T>::array_form; }) return Record<T>::array_form;
  else return true;
}
template <class T> std::string record_expectation() { return "struct " + std::string(Record<T>::name); }

template <class T> T make_default() {
  if constexpr (requires { Record<T>::make(); }) return Record<T>::make();
  else return T{};
}
// A result holding the record's default, built in place.
template <class T> Result<T> default_result() {
  if constexpr (requires { Record<T>::make(); }) return Result<T>(std::in_place, Record<T>::make());
  else return Result<T>(std::in_place);
}
// The record's defaults, built once, for omit rules that compare against them.
template <class T> const T& defaults() {
  static const T d = make_default<T>();
  return d;
}

template <class Mem> auto default_of(const Mem& m) {
  using M = typename Mem::Type;
  using T = typename Mem::Owner;
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m.def)>, NoDefault>) return defaults<T>().*(m.ptr);
  else return M(m.def());
}

template <class T, std::size_t... I>
constexpr std::array<std::string_view, sizeof...(I)> keys_of(std::index_sequence<I...>) {
  return {json::get<I>(members_of<T>()).key...};
}
template <class T> inline constexpr auto record_keys = keys_of<T>(std::make_index_sequence<member_count<T>()>{});

// Whether two keys are the same bytes; keys are short, and a loop beats a call to memcmp.
constexpr bool same_key(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// The index of the member with that key, the member count when none has it. The search starts at
// `from`, the member after the last one read: writers put members out in table order (leaving
// some out), so the key is most often found there or a few members on.
template <class T> std::size_t find_key(std::string_view key, std::size_t from = 0) {
  constexpr auto& keys = record_keys<T>;
  for (std::size_t i = from; i < keys.size(); ++i)
    if (same_key(keys[i], key)) return i;
  for (std::size_t i = 0; i < from && i < keys.size(); ++i)
    if (same_key(keys[i], key)) return i;
  return keys.size();
}

template <class T, std::size_t I, class S> Result<void> read_member(S& src, T& out) {
  const auto& m = json::get<I>(members_of<T>());
  using C = typename std::remove_cvref_t<decltype(m)>::Codec;
  auto v = C::read(src);
  if (!v) return std::unexpected(std::move(v).error());
  out.*(m.ptr) = std::move(*v);
  return {};
}

template <class T, class S, std::size_t... I>
Result<void> read_member_at(S& src, T& out, std::size_t idx, std::index_sequence<I...>) {
  Result<void> r;
  (void)((idx == I ? (r = read_member<T, I>(src, out), true) : false) || ...);
  return r;
}

// Fills in the members not seen: defaults, or the first missing required member's error.
template <class T, class S, std::size_t... I>
Result<void> finish_members(S& src, T& out, const std::array<bool, sizeof...(I)>& seen, std::index_sequence<I...>) {
  Result<void> r;
  [[maybe_unused]] auto one = [&]<std::size_t J>(std::integral_constant<std::size_t, J>) {
    if (seen[J]) return true;
    const auto& m = json::get<J>(members_of<T>());
    if (m.presence == Presence::Required) {
      r = std::unexpected(src.fail(Error::missing_field(m.key)));
      return false;
    }
    if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(m.def)>, NoDefault>) out.*(m.ptr) = m.def();
    return true;
  };
  (void)(one(std::integral_constant<std::size_t, I>{}) && ...);
  return r;
}

// Reads the members of an object whose opening brace is read. `tag`, when not empty, is the tag of
// an internally tagged choice, read already: met again it fails, with an empty error (the choice
// then reads the object again by capturing it, which gives the error its text).
template <class T, class S> Result<void> fill_open_object(S& src, T& out, std::string_view tag) {
  constexpr std::size_t N = member_count<T>();
  std::array<bool, N> seen{};
  std::size_t next = 0;
  for (;;) {
    if constexpr (std::is_same_v<S, TextSource>) {
      // The member after the last one read is most often the next key: compared where it stands.
      if (next < N && record_keys<T>[next] != tag && src.take_key(record_keys<T>[next])) {
        if (seen[next]) return std::unexpected(src.fail(Error::duplicate_field(record_keys<T>[next])));
        seen[next] = true;
        TRY(read_member_at<T>(src, out, next, std::make_index_sequence<N>{}));
        ++next;
        continue;
      }
    }
    const auto key = TRY(src.next_key());
    if (!key) break;
    if (!tag.empty() && *key == tag) return std::unexpected(Error());
    const std::size_t idx = find_key<T>(*key, next);
    if (idx == N) {
      TRY(src.skip());
      continue;
    }
    if (seen[idx]) return std::unexpected(src.fail(Error::duplicate_field(*key)));
    seen[idx] = true;
    next = idx + 1;
    TRY(read_member_at<T>(src, out, idx, std::make_index_sequence<N>{}));
  }
  return finish_members<T>(src, out, seen, std::make_index_sequence<N>{});
}

// The record is read where the result holds it: one return, so that it is built in place.
template <class T, class S> Result<T> read_open_object(S& src, std::string_view tag) {
  Result<T> result = default_result<T>();
  if (auto r = fill_open_object(src, *result, tag); !r) result = std::unexpected(std::move(r).error());
  return result;
}

template <class T, class S> Result<T> read_record_object(S& src) {
  TRY(src.begin_object());
  return read_open_object<T>(src, {});
}

template <class T, class S, std::size_t... I> Result<T> read_record_array(S& src, std::index_sequence<I...>) {
  constexpr std::size_t N = sizeof...(I);
  T out = make_default<T>();
  TRY(src.begin_array());
  [[maybe_unused]] bool ended = false;
  Result<void> r;
  [[maybe_unused]] auto one = [&]<std::size_t J>(std::integral_constant<std::size_t, J>) {
    const auto& m = json::get<J>(members_of<T>());
    if (!ended) {
      auto more = src.next_element();
      if (!more) {
        r = std::unexpected(std::move(more).error());
        return false;
      }
      ended = !*more;
    }
    if (ended) {
      if (m.presence == Presence::Required) {
        r = std::unexpected(src.fail(Error::invalid_length(J, struct_expectation(Record<T>::name, N))));
        return false;
      }
      if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(m.def)>, NoDefault>) out.*(m.ptr) = m.def();
      return true;
    }
    r = read_member<T, J>(src, out);
    return r.has_value();
  };
  (void)(one(std::integral_constant<std::size_t, I>{}) && ...);
  if (!r) return std::unexpected(std::move(r).error());
  if (!ended && TRY(src.next_element())) return std::unexpected(surplus_elements(src, N));
  return out;
}

template <class T, class S> Result<T> read_record(S& src) {
  Type t = TRY(src.peek());
  if (t == Type::Object) return read_record_object<T>(src);
  if (array_form_allowed<T>() && t == Type::Array)
    return read_record_array<T>(src, std::make_index_sequence<array_member_count<T>()>{});
  return std::unexpected(src.invalid_type(record_expectation<T>()));
}

// Writes the members (keys and values) without the braces, so tagged choices can put their tag
// first.
// Whether a key is written as it stands (no byte that needs an escape).
constexpr bool plain_key(std::string_view k) {
  for (char ch : k) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return false;
  }
  return true;
}

// A key as it is written, quotes and colon included (`"name":`), made when compiling.
template <std::size_t N> constexpr std::array<char, N + 3> quoted_key_of(std::string_view key) {
  std::array<char, N + 3> out{};
  out[0] = '"';
  for (std::size_t i = 0; i < N; ++i) out[i + 1] = key[i];
  out[N + 1] = '"';
  out[N + 2] = ':';
  return out;
}
template <class T, std::size_t J>
inline constexpr auto quoted_key_text =
    quoted_key_of<json::get<J>(Record<T>::members).key.size()>(json::get<J>(Record<T>::members).key);

template <class T, std::size_t... I> void write_members(Writer& w, const T& v, std::index_sequence<I...>) {
  [[maybe_unused]] auto one = [&]<std::size_t J>(std::integral_constant<std::size_t, J>) {
    const auto& m = json::get<J>(members_of<T>());
    using Mem = std::remove_cvref_t<decltype(m)>;
    const auto& value = v.*(m.ptr);
    if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(m.omit)>, Never>) {
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m.omit)>, OmitIfDefault>) {
        // The record's own default is compared where it is held, not copied.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m.def)>, NoDefault>) {
          if (m.omit(v, value, defaults<T>().*(m.ptr))) return;
        } else {
          if (m.omit(v, value, default_of(m))) return;
        }
      } else {
        if (m.omit(v, value, value)) return;
      }
    }
    if constexpr (constexpr std::string_view key = json::get<J>(Record<T>::members).key; plain_key(key)) {
      constexpr auto& text = quoted_key_text<T, J>;
      w.template quoted_key<text.size()>(text.data());
    } else {
      w.key(m.key);
    }
    Mem::Codec::write(w, value);
  };
  (one(std::integral_constant<std::size_t, I>{}), ...);
}

template <class T> void write_record_members(Writer& w, const T& v) {
  write_members<T>(w, v, std::make_index_sequence<member_count<T>()>{});
}

template <class T> void write_record(Writer& w, const T& v) {
  w.begin_object();
  write_record_members(w, v);
  w.end_object();
}

}  // namespace detail
}  // namespace json
