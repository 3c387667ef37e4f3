/*
 * Walks JSON text with one cursor and turns it into typed values, whole trees or errors with a
 * line and column. Scalars are consumed in one call. For a container, the begin call steps past
 * the bracket, then next_element or next_key is called before each item until it reports the end,
 * which also consumes the closing bracket and lowers the depth. No stack of open containers is
 * kept, so callers must pair array and object calls themselves. skip and capture follow this
 * protocol recursively, and parse adds the check on what follows the value.
 */
#include "json/text_source.hpp"

#include "base/ascii.hpp"
#include "base/try.hpp"
#include "base/utf8.hpp"

namespace json {
namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// The full reads below start where the inline ones (text_source.hpp) left the text untouched.

void TextSource::skip_spaces() { i_ = scan::space_run(s_, i_); }

Error TextSource::error_at(Error e, std::size_t consumed) const {
  std::size_t line = 1, line_start = 0;
  for (std::size_t k = 0; k < consumed && k < s_.size(); ++k) {
    if (s_[k] == '\n') {
      ++line;
      line_start = k + 1;
    }
  }
  return e.at(Position{line, consumed - line_start});
}

Error TextSource::locate(Error e) const { return error_at(std::move(e), i_); }

// Counting the offending byte gives it a column from 1; at the end there is no byte to count. An
// offending newline is thus reported as column 0 of the line after it.
Error TextSource::peek_error(Error e) const { return error_at(std::move(e), at_end() ? i_ : i_ + 1); }

// Consumes white space only and judges by a single byte, so "nul" still peeks as Null and fails
// when it is read.
Result<Type> TextSource::peek_full() {
  skip_ws();
  if (at_end()) return std::unexpected(locate(Error::eof_while_parsing_value()));
  switch (s_[i_]) {
    case 'n': return Type::Null;
    case 't':
    case 'f': return Type::Bool;
    case '"': return Type::String;
    case '[': return Type::Array;
    case '{': return Type::Object;
    case '-': return Type::Number;
    default:
      if (is_digit(s_[i_])) return Type::Number;
      return std::unexpected(peek_error(Error::expected_value()));
  }
}

// Matches what is left of a word whose first letter is consumed. The cursor stays on a byte that
// differs, so "nulx" fails at column 4. What follows the word is not checked: in "nullx" the x is
// left for the next call.
Result<void> TextSource::ident(std::string_view rest) {
  for (char c : rest) {
    if (at_end()) return std::unexpected(locate(Error::eof_while_parsing_value()));
    if (s_[i_] != c) return std::unexpected(peek_error(Error::expected_ident()));
    ++i_;
  }
  return {};
}

// Each read checks the byte that starts the next value itself and takes expect_next, with its
// errors, only when that byte starts another kind of value (or none).

Result<void> TextSource::read_null_full() {
  skip_ws();
  if (at_end() || s_[i_] != 'n') TRY(expect_next(Type::Null));
  ++i_;
  return ident("ull");
}

Result<bool> TextSource::read_bool_full() {
  skip_ws();
  if (at_end() || (s_[i_] != 't' && s_[i_] != 'f')) TRY(expect_next(Type::Bool));
  if (s_[i_++] == 't') {
    TRY(ident("rue"));
    return true;
  }
  TRY(ident("alse"));
  return false;
}

Result<Number> TextSource::read_number_full() {
  skip_ws();
  if (at_end() || (s_[i_] != '-' && !is_digit(s_[i_]))) TRY(expect_next(Type::Number));
  // One walk checks the syntax and gathers the digits; only numbers that do not convert exactly
  // from them go through the general reader.
  std::size_t start = i_;
  bool integral = true;
  scan::Decimal d;
  if (s_[i_] == '-') {
    d.negative = true;
    ++i_;
  }
  if (at_end()) return std::unexpected(locate(Error::eof_while_parsing_value()));
  // A leading zero must be the whole integer part: "01" fails at its second digit, while "0" and
  // "0.5" go on.
  if (s_[i_] == '0') {
    ++i_;
    if (!at_end() && is_digit(s_[i_])) return std::unexpected(peek_error(Error::invalid_number()));
  } else if (is_digit(s_[i_])) {
    while (!at_end() && is_digit(s_[i_])) d.digit(s_[i_++]);
  } else {
    return std::unexpected(peek_error(Error::invalid_number()));
  }
  if (!at_end() && s_[i_] == '.') {
    // The spelling decides, not the value: 1.0 and 1e2 are both non-integral.
    integral = false;
    ++i_;
    if (at_end()) return std::unexpected(locate(Error::eof_while_parsing_value()));
    if (!is_digit(s_[i_])) return std::unexpected(peek_error(Error::invalid_number()));
    while (!at_end() && is_digit(s_[i_])) d.fraction_digit(s_[i_++]);
  }
  if (!at_end() && (s_[i_] == 'e' || s_[i_] == 'E')) {
    integral = false;
    ++i_;
    bool down = false;
    if (!at_end() && (s_[i_] == '+' || s_[i_] == '-')) down = s_[i_++] == '-';
    if (at_end()) return std::unexpected(locate(Error::eof_while_parsing_value()));
    if (!is_digit(s_[i_])) return std::unexpected(peek_error(Error::invalid_number()));
    // Only the first four exponent digits enter e, which keeps it within 9999 however long the
    // exponent is, while digits counts them all. For 1e12345, e is 1234 and digits is 5.
    int e = 0, digits = 0;
    for (; !at_end() && is_digit(s_[i_]); ++i_)
      if (++digits <= 4) e = e * 10 + (s_[i_] - '0');
    d.scale(e, digits, down);
  }
  Number n;
  if (scan::exact_number(d, integral, n)) return n;
  // The slice runs from the sign, if there is one, to the last byte of the number. The cursor is
  // already past it, so both errors below are placed at the number's end.
  switch (parse_number(s_.substr(start, i_ - start), integral, n)) {
    case NumberParse::Ok: return n;
    case NumberParse::OutOfRange: return std::unexpected(locate(Error::number_out_of_range()));
    case NumberParse::Invalid: return std::unexpected(locate(Error::invalid_number()));
  }
  return n;
}

// Takes exactly four digits, highest first: "00e9" gives 0xE9. On a bad digit the cursor stays on
// it for the error position.
Result<char32_t> TextSource::hex4() {
  char32_t v = 0;
  for (int k = 0; k < 4; ++k) {
    if (at_end()) return std::unexpected(locate(Error::eof_while_parsing_string()));
    const auto h = base::ascii::hex_value(s_[i_]);
    if (!h) return std::unexpected(peek_error(Error::invalid_escape()));
    ++i_;
    v = (v << 4) | static_cast<char32_t>(*h);
  }
  return v;
}

// Reads a string whose opening quote is consumed; escape-free strings are returned in place.
Result<std::string_view> TextSource::string_body() {
  // The view returned points into the text or, after an escape, into scratch_, which the next
  // string with an escape overwrites. Callers must copy what they keep beyond that.
  std::size_t start = i_;
  bool copied = false;
  for (;;) {
    // Once copying has begun, scratch_ holds everything before `run`, so each path that leaves
    // this pass must append the bytes from `run` on.
    std::size_t run = i_;
    i_ = scan::plain_run(s_, i_);
    if (at_end()) return std::unexpected(locate(Error::eof_while_parsing_string()));
    auto c = static_cast<unsigned char>(s_[i_]);
    if (c == '"') {
      ++i_;
      if (!copied) return s_.substr(start, i_ - 1 - start);
      scratch_.append(s_.data() + run, i_ - 1 - run);
      return std::string_view(scratch_);
    }
    if (c < 0x20) return std::unexpected(peek_error(Error::control_character_in_string()));
    if (c >= 0x80) {
      // Validate one multi-byte scalar in place.
      std::size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
      // Length 0 stands for a byte that cannot start a sequence, such as 0x80. The size test
      // catches a sequence cut off by the end of the text.
      if (len == 0 || i_ + len > s_.size() || !base::utf8::is_valid(s_.substr(i_, len))) {
        return std::unexpected(peek_error(Error::invalid_unicode_code_point()));
      }
      i_ += len;
      // Before the first escape nothing is appended, since `start` still covers these bytes.
      if (copied) scratch_.append(s_.data() + run, i_ - run);
      continue;
    }
    // A backslash: from here on the string is built in the scratch buffer.
    if (!copied) {
      // Copies from `start`, not `run`: earlier passes that ended at a multi-byte character moved
      // `run` on without copying. assign also drops the previous string's content.
      scratch_.assign(s_.data() + start, i_ - start);
      copied = true;
    } else {
      scratch_.append(s_.data() + run, i_ - run);
    }
    ++i_;
    if (at_end()) return std::unexpected(locate(Error::eof_while_parsing_string()));
    char e = s_[i_++];
    switch (e) {
      case '"': scratch_.push_back('"'); break;
      case '\\': scratch_.push_back('\\'); break;
      case '/': scratch_.push_back('/'); break;
      case 'b': scratch_.push_back('\b'); break;
      case 'f': scratch_.push_back('\f'); break;
      case 'n': scratch_.push_back('\n'); break;
      case 'r': scratch_.push_back('\r'); break;
      case 't': scratch_.push_back('\t'); break;
      case 'u': {
        char32_t cp = TRY(hex4());
        // A trailing surrogate is only valid as the second half of a pair, which is read below.
        if (cp >= 0xDC00 && cp <= 0xDFFF) return std::unexpected(locate(Error::invalid_unicode_code_point()));
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          if (i_ + 1 >= s_.size() || s_[i_] != '\\' || s_[i_ + 1] != 'u') {
            if (i_ >= s_.size()) return std::unexpected(locate(Error::eof_while_parsing_string()));
            return std::unexpected(peek_error(Error::lone_leading_surrogate()));
          }
          i_ += 2;
          char32_t lo = TRY(hex4());
          if (lo < 0xDC00 || lo > 0xDFFF) return std::unexpected(locate(Error::lone_leading_surrogate()));
          cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
        }
        base::utf8::append(scratch_, cp);
        break;
      }
      // Steps back so that the error points at the character after the backslash.
      default: --i_; return std::unexpected(peek_error(Error::invalid_escape()));
    }
  }
}

Result<std::string_view> TextSource::read_string_full() {
  skip_ws();
  if (at_end() || s_[i_] != '"') TRY(expect_next(Type::String));
  ++i_;
  return string_body();
}

// The fallback gets `expected` and starts with the cursor still on the value that is not a number.
Result<Number> TextSource::number_for_full(std::string_view expected) {
  skip_ws();
  if (!at_end() && (s_[i_] == '-' || is_digit(s_[i_]))) return read_number();
  return Source::number_for(expected);
}

Result<std::string_view> TextSource::string_for_full(std::string_view expected) {
  skip_ws();
  if (!at_end() && s_[i_] == '"') {
    ++i_;
    return string_body();
  }
  return Source::string_for(expected);
}

Result<void> TextSource::enter() {
  // Checked before the bracket is consumed, so the error points at the bracket that goes too deep.
  if (++depth_ > max_depth_) return std::unexpected(peek_error(Error::recursion_limit_exceeded()));
  ++i_;
  // One flag serves all levels: the first next call in a container clears it, so it is already
  // false when reading returns to the outer one.
  first_ = true;
  return {};
}

Result<void> TextSource::begin_array_full() {
  skip_ws();
  if (at_end() || s_[i_] != '[') TRY(expect_next(Type::Array));
  return enter();
}

Result<bool> TextSource::next_element_full() {
  skip_ws();
  if (at_end()) return std::unexpected(locate(Error::eof_while_parsing_list()));
  char c = s_[i_];
  if (first_) {
    first_ = false;
    if (c == ']') {
      ++i_;
      --depth_;
      return false;
    }
    // Any other byte counts as the start of an element; whether it is one is left to the read of
    // that element.
    return true;
  }
  if (c == ']') {
    ++i_;
    --depth_;
    return false;
  }
  if (c != ',') return std::unexpected(peek_error(Error::expected_list_comma_or_end()));
  ++i_;
  skip_ws();
  // Looks past the comma only to name this error. If the text ends here instead, the read of the
  // element reports it.
  if (!at_end() && s_[i_] == ']') return std::unexpected(peek_error(Error::trailing_comma()));
  return true;
}

Result<void> TextSource::begin_object_full() {
  skip_ws();
  if (at_end() || s_[i_] != '{') TRY(expect_next(Type::Object));
  return enter();
}

Result<std::optional<std::string_view>> TextSource::next_key_full() {
  skip_ws();
  if (at_end()) return std::unexpected(locate(Error::eof_while_parsing_object()));
  char c = s_[i_];
  bool first = first_;
  first_ = false;
  if (c == '}') {
    ++i_;
    --depth_;
    // An empty optional means the object has ended; a member named "" gives an optional holding an
    // empty view.
    return std::optional<std::string_view>{};
  }
  if (!first) {
    if (c != ',') return std::unexpected(peek_error(Error::expected_object_comma_or_end()));
    ++i_;
    skip_ws();
    if (at_end()) return std::unexpected(locate(Error::eof_while_parsing_object()));
    c = s_[i_];
    if (c == '}') return std::unexpected(peek_error(Error::trailing_comma()));
  }
  if (c != '"') return std::unexpected(peek_error(Error::key_must_be_a_string()));
  ++i_;
  std::string_view key = TRY(string_body());
  skip_ws();
  if (at_end()) return std::unexpected(locate(Error::eof_while_parsing_object()));
  if (s_[i_] != ':') return std::unexpected(peek_error(Error::expected_colon()));
  // With the colon consumed, the member's value must be read or skipped before the next call.
  ++i_;
  return std::optional<std::string_view>{key};
}

// Skipped content goes through the ordinary reads, so malformed text and numbers out of range
// still fail. The depth limit in the begin calls also bounds this recursion.
Result<void> TextSource::skip() {
  Type t = TRY(peek());
  switch (t) {
    case Type::Null: return read_null();
    case Type::Bool: TRY(read_bool()); return {};
    case Type::Number: TRY(read_number()); return {};
    case Type::String: TRY(read_string()); return {};
    case Type::Array:
      TRY(begin_array());
      while (TRY(next_element())) TRY(skip());
      return {};
    case Type::Object:
      TRY(begin_object());
      while (TRY(next_key())) TRY(skip());
      return {};
  }
  return {};
}

Result<Value> TextSource::capture() {
  Type t = TRY(peek());
  switch (t) {
    case Type::Null: TRY(read_null()); return Value();
    case Type::Bool: return Value(TRY(read_bool()));
    case Type::Number: return Value(TRY(read_number()));
    case Type::String: return Value(std::string(TRY(read_string())));
    case Type::Array: {
      TRY(begin_array());
      Value::Array items;
      while (TRY(next_element())) items.push_back(TRY(capture()));
      return Value(std::move(items));
    }
    case Type::Object: {
      TRY(begin_object());
      Value::Object members;
      while (auto key = TRY(next_key())) {
        // Copied before the nested capture, which may overwrite the scratch buffer that the key
        // points into.
        std::string k(*key);
        members.emplace_back(std::move(k), TRY(capture()));
      }
      return Value(std::move(members));
    }
  }
  return Value();
}

Result<void> TextSource::finish() {
  skip_ws();
  if (!at_end()) return std::unexpected(peek_error(Error::trailing_characters()));
  return {};
}

// Strings and keys in the result are copies, so it does not depend on `text` afterwards.
Result<Value> parse(std::string_view text, std::size_t max_depth) {
  TextSource src(text, max_depth);
  Value v = TRY(src.capture());
  TRY(src.finish());
  return v;
}

}  // namespace json
