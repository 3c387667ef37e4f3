#pragma once
// The text tokenizer: reads UTF-8 JSON text straight into typed readers, one value at a time.
//
// Typed readers are compiled twice, for any source and for this one (codec.hpp), so that reads
// from text call it directly. Each read here settles compact text (no white space, plain keys and
// strings, short integers) inline and leaves everything else, errors included, to the full read
// out of line, which starts again from the same place.
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "json/scan.hpp"
#include "json/source.hpp"

namespace json {

class TextSource final : public Source {
 public:
  // `max_depth`: how many arrays and objects may nest; one more fails with "recursion limit exceeded".
  explicit TextSource(std::string_view text, std::size_t max_depth = 128) : s_(text), max_depth_(max_depth) {}

  bool buffered() const override { return held_ > 0; }

  // Every read the full way, for checks of the inline reads (and of the record and choice readers'
  // key comparisons, which take_key serves) against it.
  void full_reads_only() { inline_ = false; }

  Result<Type> peek() override {
    if (inline_ && i_ < s_.size()) {
      switch (s_[i_]) {
        case 'n': return Type::Null;
        case 't':
        case 'f': return Type::Bool;
        case '"': return Type::String;
        case '[': return Type::Array;
        case '{': return Type::Object;
        case '-': return Type::Number;
        default:
          if (digit(s_[i_])) return Type::Number;
      }
    }
    return peek_full();
  }

  Result<void> read_null() override {
    if (inline_ && word_at("null")) {
      i_ += 4;
      return {};
    }
    return read_null_full();
  }
  Result<bool> read_bool() override {
    if (inline_ && word_at("true")) {
      i_ += 4;
      return true;
    }
    if (inline_ && word_at("false")) {
      i_ += 5;
      return false;
    }
    return read_bool_full();
  }
  Result<Number> read_number() override {
    Number n;
    if (short_integer(n)) return n;
    return read_number_full();
  }
  Result<std::string_view> read_string() override {
    std::string_view v;
    if (plain_string(v)) return v;
    return read_string_full();
  }
  Result<Number> number_for(std::string_view expected) override {
    Number n;
    if (short_integer(n)) return n;
    return number_for_full(expected);
  }
  Result<std::string_view> string_for(std::string_view expected) override {
    std::string_view v;
    if (plain_string(v)) return v;
    return string_for_full(expected);
  }

  Result<void> begin_array() override {
    if (inline_ && i_ < s_.size() && s_[i_] == '[' && depth_ < max_depth_) return open();
    return begin_array_full();
  }
  Result<bool> next_element() override {
    if (inline_ && i_ < s_.size()) {
      const char c = s_[i_];
      if (c == ']') {
        first_ = false;
        close();
        return false;
      }
      if (first_) {
        if (!space(c)) {
          first_ = false;
          return true;
        }
      } else if (c == ',' && i_ + 1 < s_.size() && !space(s_[i_ + 1]) && s_[i_ + 1] != ']') {
        ++i_;
        return true;
      }
    }
    return next_element_full();
  }
  Result<void> begin_object() override {
    if (inline_ && i_ < s_.size() && s_[i_] == '{' && depth_ < max_depth_) return open();
    return begin_object_full();
  }
  Result<std::optional<std::string_view>> next_key() override {
    if (inline_ && i_ < s_.size()) {
      const char c = s_[i_];
      if (c == '}') {
        first_ = false;
        close();
        return std::optional<std::string_view>{};
      }
      // "key": right after the brace or the comma.
      std::size_t start = i_ + 1;
      if (!first_) {
        if (c != ',' || start >= s_.size()) return next_key_full();
        ++start;
      }
      if (s_[start - 1] == '"') {
        const std::size_t end = scan::plain_run(s_, start);
        if (end + 1 < s_.size() && s_[end] == '"' && s_[end + 1] == ':') {
          first_ = false;
          i_ = end + 2;
          return std::optional<std::string_view>{s_.substr(start, end - start)};
        }
      }
    }
    return next_key_full();
  }

  // Takes the next member's key when it is `key` as it stands in compact text ("key": right after
  // the brace or the comma), as next_key would have read it; false, with nothing read, otherwise.
  // A record's reader tries the member that most often comes next this way before it reads the key.
  bool take_key(std::string_view key) {
    if (!inline_) return false;
    std::size_t k = i_;
    if (!first_) {
      if (k >= s_.size() || s_[k] != ',') return false;
      ++k;
    }
    if (s_.size() - k < key.size() + 3 || s_[k] != '"' || s_[k + 1 + key.size()] != '"' ||
        s_[k + 2 + key.size()] != ':')
      return false;
    // Keys are short: a loop beats a call to memcmp.
    for (std::size_t j = 0; j < key.size(); ++j)
      if (s_[k + 1 + j] != key[j]) return false;
    i_ = k + key.size() + 3;
    first_ = false;
    return true;
  }

  // Takes the next value when it is an integer that short_integer reads and that `I` holds; false,
  // with nothing read, otherwise (the reader of `I` then reads it, or fails, the full way).
  template <class I> bool take_integer(I& out) {
    if (!inline_) return false;
    const char* const begin = s_.data();
    const char* const end = begin + s_.size();
    const char* p = begin + i_;
    const bool negative = p != end && *p == '-';
    if constexpr (std::is_unsigned_v<I>) {
      if (negative) return false;
    }
    p += negative;
    const char* const first = p;
    std::uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
      // The first eight digits at once where eight bytes are left.
      if (end - p >= 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, 8);
        if (const int run = scan::leading_digits(w); run > 0) {
          v = scan::digits_value(w, run);
          p += run;
        }
      }
    }
    while (p != end && digit(*p) && p - first < 18) v = v * 10 + static_cast<std::uint64_t>(*p++ - '0');
    const auto n = p - first;
    if (n == 0 || (n > 1 && *first == '0') || (negative && v == 0)) return false;
    if (p != end && (digit(*p) || *p == '.' || *p == 'e' || *p == 'E')) return false;
    if (negative) {
      if (v > std::uint64_t{0} - static_cast<std::uint64_t>(std::numeric_limits<I>::min())) return false;
      out = static_cast<I>(-static_cast<std::int64_t>(v));
    } else {
      if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
      out = static_cast<I>(v);
    }
    i_ = static_cast<std::size_t>(p - begin);
    return true;
  }

  Result<void> skip() override;
  Result<Value> capture() override;
  Error locate(Error e) const override;
  Error fail_at_next(Error e) const override { return peek_error(std::move(e)); }
  std::optional<Mark> mark() const override {
    if (!one_pass_) return std::nullopt;
    return Mark{.offset = i_, .depth = depth_, .held = held_, .first = first_};
  }
  void rewind(const Mark& m) override {
    i_ = m.offset;
    depth_ = m.depth;
    held_ = m.held;
    first_ = m.first;
  }
  void hold(bool on) override { on ? ++held_ : --held_; }

  // After the top-level value: nothing but white space may follow ("trailing characters").
  Result<void> finish();

 private:
  static bool digit(char c) { return c >= '0' && c <= '9'; }
  static bool space(char c) { return scan::space(static_cast<unsigned char>(c)); }
  bool at_end() const { return i_ >= s_.size(); }
  // Compact text has no white space between tokens: one test settles the common case here.
  void skip_ws() {
    if (i_ < s_.size() && static_cast<unsigned char>(s_[i_]) > ' ') return;
    skip_spaces();
  }
  void skip_spaces();

  template <std::size_t N> bool word_at(const char (&w)[N]) const {
    if (s_.size() - i_ < N - 1) return false;
    for (std::size_t j = 0; j + 1 < N; ++j)
      if (s_[i_ + j] != w[j]) return false;
    return true;
  }
  // A string without escapes or multi-byte characters, at the next byte.
  bool plain_string(std::string_view& out) {
    if (!inline_ || i_ >= s_.size() || s_[i_] != '"') return false;
    const std::size_t end = scan::plain_run(s_, i_ + 1);
    if (end >= s_.size() || s_[end] != '"') return false;
    out = s_.substr(i_ + 1, end - i_ - 1);
    i_ = end + 1;
    return true;
  }
  // An integer of at most 18 digits without a leading zero (or 0 itself), not negative zero, that
  // ends where a number does, at the next byte.
  bool short_integer(Number& out) {
    if (!inline_) return false;
    std::size_t k = i_;
    const bool negative = k < s_.size() && s_[k] == '-';
    if (negative) ++k;
    const std::size_t first = k;
    std::uint64_t v = 0;
    while (k < s_.size() && digit(s_[k]) && k - first < 18) v = v * 10 + static_cast<std::uint64_t>(s_[k++] - '0');
    const std::size_t n = k - first;
    if (n == 0 || (n > 1 && s_[first] == '0') || (negative && v == 0)) return false;
    if (k < s_.size() && (digit(s_[k]) || s_[k] == '.' || s_[k] == 'e' || s_[k] == 'E')) return false;
    out = negative ? Number::of_signed(-static_cast<std::int64_t>(v)) : Number::of_unsigned(v);
    i_ = k;
    return true;
  }
  Result<void> open() {
    ++depth_;
    ++i_;
    first_ = true;
    return {};
  }
  void close() {
    ++i_;
    --depth_;
  }

  // The full reads, for everything the inline ones leave.
  Result<Type> peek_full();
  Result<void> read_null_full();
  Result<bool> read_bool_full();
  Result<Number> read_number_full();
  Result<std::string_view> read_string_full();
  Result<Number> number_for_full(std::string_view expected);
  Result<std::string_view> string_for_full(std::string_view expected);
  Result<void> begin_array_full();
  Result<bool> next_element_full();
  Result<void> begin_object_full();
  Result<std::optional<std::string_view>> next_key_full();

  // An error at the next, unconsumed character (it counts as read for the position).
  Error peek_error(Error e) const;
  Error error_at(Error e, std::size_t consumed) const;
  Result<void> ident(std::string_view rest);
  Result<std::string_view> string_body();
  Result<char32_t> hex4();
  Result<void> enter();

  std::string_view s_;
  std::size_t i_ = 0;
  std::size_t depth_ = 0;
  std::size_t max_depth_;
  bool first_ = false;    // the next next_element/next_key is the first of its container
  std::size_t held_ = 0;  // open hold(true) calls
  bool inline_ = true;    // full_reads_only() not called
  std::string scratch_;
};

// Reads a complete text into buffered content (nothing but white space after the value).
Result<Value> parse(std::string_view text, std::size_t max_depth = 128);

}  // namespace json
