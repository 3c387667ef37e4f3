#pragma once
// JSON numbers: integers are told apart from floats by how they are written, and doubles are
// written in their shortest form that reads back unchanged ("1.0", "0.25", "1e16", "1.5e-7").
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace json {

struct Number {
  enum class Kind : std::uint8_t { Unsigned, Signed, Float } kind = Kind::Unsigned;
  std::uint64_t u = 0;  // Unsigned
  std::int64_t i = 0;   // Signed (always negative)
  double f = 0;         // Float

  static Number of_unsigned(std::uint64_t v) {
    Number n;
    n.kind = Kind::Unsigned;
    n.u = v;
    return n;
  }
  static Number of_signed(std::int64_t v) {
    if (v >= 0) return of_unsigned(static_cast<std::uint64_t>(v));
    Number n;
    n.kind = Kind::Signed;
    n.i = v;
    return n;
  }
  static Number of_float(double v) {
    Number n;
    n.kind = Kind::Float;
    n.f = v;
    return n;
  }
  double as_double() const;
  bool operator==(const Number&) const = default;
};

// Writes the shortest round-trip form of a finite double at `p`, which has room for
// max_double_size bytes; gives its end.
inline constexpr std::size_t max_double_size = 32;
char* put_double(char* p, double v);
// Appends the shortest round-trip form of a finite double.
void append_double(std::string& out, double v);
std::string format_double(double v);

enum class NumberParse : std::uint8_t { Ok, Invalid, OutOfRange };
// Converts the text of a syntactically valid JSON number (already checked by the tokenizer).
// `integral` says it has neither fraction nor exponent.
NumberParse parse_number(std::string_view text, bool integral, Number& out);

}  // namespace json
