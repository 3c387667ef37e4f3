#pragma once
// Codec<T>: how a type is read from any source and written. Records (Record<T>), unit choices
// (Enum<T>) and tagged choices (Choice<T>) get theirs from their declarations; plain values and
// containers have theirs here; a type with a form of its own specialises Codec<T> by hand.
#include <array>
#include <concepts>
#include <cstdint>
#include <deque>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/box.hpp"
#include "base/try.hpp"
#include "json/error.hpp"
#include "json/source.hpp"
#include "json/text_source.hpp"
#include "json/value.hpp"
#include "json/value_source.hpp"
#include "json/writer.hpp"

namespace json {

template <class T> struct Record;  // member table of a record type
template <class T> struct Enum;    // name table of a choice without data
template <class T> struct Choice;  // tagging and names of a choice with data

template <class T>
concept HasRecord = requires {
  Record<T>::members;
  Record<T>::name;
};
template <class T>
concept HasEnum = requires { Enum<T>::names; };
template <class T>
concept HasChoice = requires {
  Choice<T>::variants;
  Choice<T>::tagging;
};

namespace detail {
template <class T, class S> Result<T> read_record(S& src);
template <class T> void write_record(Writer& w, const T& v);
template <class T, class S> Result<T> read_enum(S& src);
template <class T> void write_enum(Writer& w, const T& v);
template <class T, class S> Result<T> read_choice(S& src);
template <class T> void write_choice(Writer& w, const T& v);

// The reader and writer a type's Record, Enum or Choice declaration gives it. A type compiles
// them once, in its own .cpp, through JSON_CODEC_DEFINE (below); every other file calls them.
// Readers are compiled for any source and once more for text, whose reads are then direct calls
// that the compiler can put in place.
template <class T, class S> Result<T> read_form(S& src) {
  if constexpr (HasRecord<T>) return read_record<T>(src);
  else if constexpr (HasEnum<T>) return read_enum<T>(src);
  else return read_choice<T>(src);
}
template <class T, class S> Result<T> read_open_object(S& src, std::string_view tag);
// The members of a record whose object is open and whose first key, an internally tagged choice's
// tag, is read (record.hpp); other types have no such form.
template <class T, class S> Result<T> read_rest_form(S& src, std::string_view tag) {
  if constexpr (HasRecord<T>) {
    return read_open_object<T>(src, tag);
  } else {
    (void)src, (void)tag;
    return std::unexpected(Error());
  }
}
template <class T> void write_form(Writer& w, const T& v) {
  if constexpr (HasRecord<T>) write_record<T>(w, v);
  else if constexpr (HasEnum<T>) write_enum<T>(w, v);
  else write_choice<T>(w, v);
}
}  // namespace detail

// Plain values and containers specialise Codec below; a type with a Record, Enum or Choice
// declares its codec with JSON_CODEC; a type with a form of its own specialises Codec by hand.
template <class T>
struct Codec {
  static_assert(!(HasRecord<T> || HasEnum<T> || HasChoice<T>),
                "declare JSON_CODEC(T) after the type's table and JSON_CODEC_DEFINE(T) in its .cpp");
  static_assert(HasRecord<T> || HasEnum<T> || HasChoice<T>,
                "this type has no JSON form: declare Record, Enum, Choice or Codec");
};

// Reads with the codec's reader for text when the source is text, with its reader for any source
// otherwise (held content among them).
template <class T, class S> Result<T> read_value(S& src) {
  if constexpr (std::is_same_v<S, TextSource>) return Codec<T>::read(src);
  else return Codec<T>::read(static_cast<Source&>(src));
}
template <class T> void write_value(Writer& w, const T& v) { Codec<T>::write(w, v); }

// ---- plain values ----

template <>
struct Codec<bool> {
  template <class S> static Result<bool> read(S& src) {
    if (TRY(src.peek()) != Type::Bool) return std::unexpected(src.invalid_type("a boolean"));
    return src.read_bool();
  }
  static void write(Writer& w, bool v) { w.boolean(v); }
};

template <class T> constexpr std::string_view integer_name() {
  constexpr bool s = std::is_signed_v<T>;
  switch (sizeof(T)) {
    case 1: return s ? "i8" : "u8";
    case 2: return s ? "i16" : "u16";
    case 4: return s ? "i32" : "u32";
    default: return s ? "i64" : "u64";
  }
}

template <class T>
  requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
struct Codec<T> {
  // Compact text's integers are read in place; everything else, errors included, out of line.
  template <class S> static Result<T> read(S& src) {
    if constexpr (std::is_same_v<S, TextSource>) {
      T v;
      if (src.take_integer(v)) [[likely]]
        return v;
    }
    return read_number(src);
  }
  template <class S> [[gnu::noinline]] static Result<T> read_number(S& src) {
    constexpr std::string_view expected = integer_name<T>();
    Number n = TRY(src.number_for(expected));
    switch (n.kind) {
      case Number::Kind::Float:
        return std::unexpected(src.fail(Error::invalid_type(Unexpected::floating(n.f), expected)));
      case Number::Kind::Unsigned:
        if (n.u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
          return std::unexpected(src.fail(Error::invalid_value(Unexpected::unsigned_int(n.u), expected)));
        return static_cast<T>(n.u);
      case Number::Kind::Signed:
        if constexpr (std::is_unsigned_v<T>) {
          return std::unexpected(src.fail(Error::invalid_value(Unexpected::signed_int(n.i), expected)));
        } else {
          if (n.i < static_cast<std::int64_t>(std::numeric_limits<T>::min()))
            return std::unexpected(src.fail(Error::invalid_value(Unexpected::signed_int(n.i), expected)));
          return static_cast<T>(n.i);
        }
    }
    return T{};
  }
  static void write(Writer& w, T v) {
    if constexpr (std::is_unsigned_v<T>) w.u64(v);
    else w.i64(v);
  }
};

template <>
struct Codec<double> {
  template <class S> static Result<double> read(S& src) { return TRY(src.number_for("f64")).as_double(); }
  static void write(Writer& w, double v) { w.f64(v); }
};

template <>
struct Codec<std::string> {
  template <class S> static Result<std::string> read(S& src) { return std::string(TRY(src.string_for("a string"))); }
  static void write(Writer& w, const std::string& v) { w.string(v); }
};

template <>
struct Codec<Value> {
  static Result<Value> read(Source& src) { return src.capture(); }
  static void write(Writer& w, const Value& v) { w.value(v); }
};

// ---- containers ----

template <class T>
struct Codec<std::optional<T>> {
  template <class S> static Result<std::optional<T>> read(S& src) {
    if (TRY(src.peek()) == Type::Null) {
      TRY(src.read_null());
      return std::optional<T>{};
    }
    auto v = read_value<T>(src);
    if (!v) return std::unexpected(std::move(v).error());
    return Result<std::optional<T>>(std::in_place, std::in_place, std::move(*v));
  }
  static void write(Writer& w, const std::optional<T>& v) {
    if (v) write_value(w, *v);
    else w.null();
  }
};

namespace detail {
// The elements of an array of T being read, gathered before the vector that holds them is made at
// its size: one allocation per array instead of one per doubling, and no element moved again as
// the vector grows. One list for each array of T open at a time (a group's shapes hold groups),
// kept by the thread between reads; a list grown past `kept_bytes` gives its room back.
template <class T> class Gathering {
 public:
  Gathering() : list_(lists().size() > open() ? lists()[open()] : lists().emplace_back()) { ++open(); }
  ~Gathering() {
    list_.clear();
    if (list_.capacity() * sizeof(T) > kept_bytes) std::vector<T>().swap(list_);
    --open();
  }
  Gathering(const Gathering&) = delete;
  Gathering& operator=(const Gathering&) = delete;
  std::vector<T>& operator*() { return list_; }
  std::vector<T>* operator->() { return &list_; }

 private:
  static constexpr std::size_t kept_bytes = 256 * 1024;
  // A deque: a list stays where it is while deeper ones are added.
  static std::deque<std::vector<T>>& lists() {
    thread_local std::deque<std::vector<T>> l;
    return l;
  }
  static std::size_t& open() {
    thread_local std::size_t n = 0;
    return n;
  }
  std::vector<T>& list_;
};
}  // namespace detail

template <class T>
struct Codec<std::vector<T>> {
  template <class S> static Result<std::vector<T>> read(S& src) {
    if (TRY(src.peek()) != Type::Array) return std::unexpected(src.invalid_type("a sequence"));
    TRY(src.begin_array());
    Result<std::vector<T>> out;
    if (!TRY(src.next_element())) return out;
    auto first = read_value<T>(src);
    if (!first) return std::unexpected(std::move(first).error());
    if (!TRY(src.next_element())) {
      out->reserve(1);
      out->push_back(std::move(*first));
      return out;
    }
    detail::Gathering<T> list;
    list->push_back(std::move(*first));
    do {
      auto v = read_value<T>(src);
      if (!v) return std::unexpected(std::move(v).error());
      list->push_back(std::move(*v));
    } while (TRY(src.next_element()));
    out->assign(std::make_move_iterator(list->begin()), std::make_move_iterator(list->end()));
    return out;
  }
  static void write(Writer& w, const std::vector<T>& v) {
    w.begin_array();
    for (const auto& item : v) write_value(w, item);
    w.end_array();
  }
};

// Exactly N values in an array.
template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
  template <class S> static Result<std::array<T, N>> read(S& src) {
    auto list = TRY(read_value<std::vector<T>>(src));
    if (list.size() != N)
      return std::unexpected(src.fail(Error::invalid_length(list.size(), "an array of length " + std::to_string(N))));
    std::array<T, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = std::move(list[i]);
    return out;
  }
  static void write(Writer& w, const std::array<T, N>& v) {
    w.begin_array();
    for (const auto& item : v) write_value(w, item);
    w.end_array();
  }
};

// The {name: content} form of a choice: the one key of an object, which the caller looks up
// before reading its value, and the end of the object after that value. An object with no key or
// with more than one is refused ("map with a single key").
Result<std::string_view> begin_single_key(Source& src);
Result<void> end_single_key(Source& src);

// Counts the elements left in an array already read up to `given` elements, for the
// "N elements in sequence" message.
Result<std::size_t> count_rest(Source& src, std::size_t given);

// The error for an array that goes on after its `expected` elements (one more is pending): read
// from text it is the syntax error at the surplus element, as for any text after a complete value;
// in buffered content the length is known and named.
Error surplus_elements(Source& src, std::size_t expected);

template <class A, class B>
struct Codec<std::pair<A, B>> {
  template <class S> static Result<std::pair<A, B>> read(S& src) {
    if (TRY(src.peek()) != Type::Array) return std::unexpected(src.invalid_type("a tuple of size 2"));
    TRY(src.begin_array());
    if (!TRY(src.next_element())) return std::unexpected(src.fail(Error::invalid_length(0, "a tuple of size 2")));
    A a = TRY(read_value<A>(src));
    if (!TRY(src.next_element())) return std::unexpected(src.fail(Error::invalid_length(1, "a tuple of size 2")));
    B b = TRY(read_value<B>(src));
    if (TRY(src.next_element())) return std::unexpected(surplus_elements(src, 2));
    return std::pair<A, B>{std::move(a), std::move(b)};
  }
  static void write(Writer& w, const std::pair<A, B>& v) {
    w.begin_array();
    write_value(w, v.first);
    write_value(w, v.second);
    w.end_array();
  }
};

// A map from text keys, held in byte order of the keys; a key given twice keeps its last value.
template <class V, class Less, class Alloc>
struct Codec<std::map<std::string, V, Less, Alloc>> {
  using Map = std::map<std::string, V, Less, Alloc>;
  template <class S> static Result<Map> read(S& src) {
    if (TRY(src.peek()) != Type::Object) return std::unexpected(src.invalid_type("a map"));
    TRY(src.begin_object());
    Map out;
    while (auto key = TRY(src.next_key())) {
      std::string k(*key);
      out.insert_or_assign(std::move(k), TRY(read_value<V>(src)));
    }
    return out;
  }
  static void write(Writer& w, const Map& v) {
    w.begin_object();
    for (const auto& [k, item] : v) {
      w.key(k);
      write_value(w, item);
    }
    w.end_object();
  }
};

template <class T>
struct Codec<base::Box<T>> {
  template <class S> static Result<base::Box<T>> read(S& src) { return base::Box<T>(TRY(read_value<T>(src))); }
  static void write(Writer& w, const base::Box<T>& v) { write_value(w, *v); }
};

// A single-member wrapper (an id, say) read and written as its inner value.
template <class T, auto Member>
struct NewtypeCodec {
  using Inner = std::remove_cvref_t<decltype(std::declval<T&>().*Member)>;
  template <class S> static Result<T> read(S& src) {
    Result<T> out;
    auto v = read_value<Inner>(src);
    if (!v) return std::unexpected(std::move(v).error());
    (*out).*Member = std::move(*v);
    return out;
  }
  static void write(Writer& w, const T& v) { write_value(w, v.*Member); }
};

// ---- entry points ----

// Reads a complete text directly: nothing but white space may follow the value.
template <class T>
Result<T> from_text(std::string_view text, std::size_t max_depth = 128) {
  TextSource src(text, max_depth);
  auto v = read_value<T>(src);
  if (!v) return std::unexpected(src.locate(std::move(v).error()));
  TRY(src.finish());
  return v;
}

// Reads buffered content.
template <class T>
Result<T> from_value(const Value& value) {
  ValueSource src(value);
  return read_value<T>(static_cast<Source&>(src));
}

// Appends the compact JSON of `v`; fails when a member's writer fails.
template <class T>
Result<void> write_to(std::string& out, const T& v) {
  Writer w(out);
  write_value(w, v);
  if (w.error()) return std::unexpected(*w.error());
  return {};
}

template <class T>
Result<std::string> try_to_text(const T& v) {
  std::string out;
  TRY(write_to(out, v));
  return out;
}

// The compact JSON of a value whose writer cannot fail.
template <class T>
std::string to_text(const T& v) {
  std::string out;
  Writer w(out);
  write_value(w, v);
  return out;
}

// The buffered content of a value (written and parsed back); fails when its writer fails.
template <class T>
Result<Value> to_value(const T& v) {
  std::string text;
  TRY(write_to(text, v));
  return parse(text, std::numeric_limits<std::size_t>::max());
}

}  // namespace json

// After a type's Record, Enum or Choice declaration in its header (at global scope):
//   JSON_CODEC(ns::Transform);
// declares the type's codec, so that no file including the header instantiates the reader and
// writer again; in the type's .cpp (at global scope)
//   JSON_CODEC_DEFINE(ns::Transform)
// compiles them, once. Containers of the type (optional, vector, Box, maps, choices holding it)
// call these compiled functions. A record template declares both for each of its types in use.
// A type local to one .cpp may use both there; one that is only read or only written there leaves
// the other unused, which is no fault.
#define JSON_CODEC(...)                                                                                       \
  template <>                                                                                                 \
  struct json::Codec<__VA_ARGS__> {                                                                           \
    [[maybe_unused]] static ::json::Result<__VA_ARGS__> read(::json::Source& src);                            \
    [[maybe_unused]] static ::json::Result<__VA_ARGS__> read(::json::TextSource& src);                        \
    [[maybe_unused]] static ::json::Result<__VA_ARGS__> read_rest(::json::Source& src, std::string_view);     \
    [[maybe_unused]] static ::json::Result<__VA_ARGS__> read_rest(::json::TextSource& src, std::string_view); \
    [[maybe_unused]] static void write(::json::Writer& w, const __VA_ARGS__& v);                              \
  }
#define JSON_CODEC_READ_DEFINE(...)                                                                              \
  ::json::Result<__VA_ARGS__> json::Codec<__VA_ARGS__>::read(::json::Source& src) {                              \
    return ::json::detail::read_form<__VA_ARGS__>(src);                                                          \
  }                                                                                                              \
  ::json::Result<__VA_ARGS__> json::Codec<__VA_ARGS__>::read(::json::TextSource& src) {                          \
    return ::json::detail::read_form<__VA_ARGS__>(src);                                                          \
  }                                                                                                              \
  ::json::Result<__VA_ARGS__> json::Codec<__VA_ARGS__>::read_rest(::json::Source& src, std::string_view t) {     \
    return ::json::detail::read_rest_form<__VA_ARGS__>(src, t);                                                  \
  }                                                                                                              \
  ::json::Result<__VA_ARGS__> json::Codec<__VA_ARGS__>::read_rest(::json::TextSource& src, std::string_view t) { \
    return ::json::detail::read_rest_form<__VA_ARGS__>(src, t);                                                  \
  }
#define JSON_CODEC_DEFINE(...)                                                    \
  JSON_CODEC_READ_DEFINE(__VA_ARGS__)                                             \
  void json::Codec<__VA_ARGS__>::write(::json::Writer& w, const __VA_ARGS__& v) { \
    ::json::detail::write_form<__VA_ARGS__>(w, v);                                \
  }
