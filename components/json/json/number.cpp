#include "json/number.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/decimal.hpp"

namespace json {

double Number::as_double() const {
  switch (kind) {
    case Kind::Unsigned: return static_cast<double>(u);
    case Kind::Signed: return static_cast<double>(i);
    case Kind::Float: return f;
  }
  return 0;
}

void append_double(std::string& out, double v) {
  if (v == 0) {
    out += std::signbit(v) ? "-0.0" : "0.0";
    return;
  }
  // A whole number below 2^53 is exact, and its shortest digits are its own (a shorter text would
  // name another whole number, also exact): written straight as an integer.
  if (std::fabs(v) < 9007199254740992.0 && v == std::trunc(v)) {
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(v));
    out.append(digits, static_cast<std::size_t>(r.ptr - digits));
    out += ".0";
    return;
  }
  // Shortest digits in scientific form: d[.ddd]e[-]XX
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  auto e_pos = sci.find('e');
  std::string_view mant = sci.substr(0, e_pos);
  int exp = 0;
  std::from_chars(sci.data() + e_pos + 1 + (sci[e_pos + 1] == '+'), sci.data() + sci.size(), exp);
  char digits[32];
  std::size_t nd = 0;
  for (char c : mant)
    if (c != '.') digits[nd++] = c;
  // Value = 0.d1d2...dn × 10^kk
  int kk = exp + 1;
  if (negative) out.push_back('-');
  const int n = static_cast<int>(nd);
  if (kk > 0 && kk <= 16) {
    if (n <= kk) {
      out.append(digits, nd);
      out.append(static_cast<std::size_t>(kk - n), '0');
      out += ".0";
    } else {
      out.append(digits, static_cast<std::size_t>(kk));
      out.push_back('.');
      out.append(digits + kk, static_cast<std::size_t>(n - kk));
    }
  } else if (kk > -5 && kk <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-kk), '0');
    out.append(digits, nd);
  } else {
    out.push_back(digits[0]);
    if (n > 1) {
      out.push_back('.');
      out.append(digits + 1, nd - 1);
    }
    out.push_back('e');
    out += std::to_string(kk - 1);
  }
}

std::string format_double(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  std::string s;
  append_double(s, v);
  return s;
}

NumberParse parse_number(std::string_view text, bool integral, Number& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  if (integral) {
    if (text.front() == '-') {
      if (text == "-0") {  // negative zero is a float
        out = Number::of_float(-0.0);
        return NumberParse::Ok;
      }
      std::int64_t v = 0;
      auto r = std::from_chars(b, e, v);
      if (r.ec == std::errc() && r.ptr == e) {
        out = Number::of_signed(v);
        return NumberParse::Ok;
      }
    } else {
      std::uint64_t v = 0;
      auto r = std::from_chars(b, e, v);
      if (r.ec == std::errc() && r.ptr == e) {
        out = Number::of_unsigned(v);
        return NumberParse::Ok;
      }
    }
    // Integers beyond 64 bits read as floats.
  }
  // Too small a number reads as zero of its sign; too large a one is refused.
  const auto d = base::decimal::read(text, base::decimal::Underflow::ToZero);
  if (!d) return d.error() == base::decimal::Failure::OutOfRange ? NumberParse::OutOfRange : NumberParse::Invalid;
  out = Number::of_float(*d);
  return NumberParse::Ok;
}

}  // namespace json
