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

char* put_double(char* p, double v) {
  if (v == 0) {
    if (std::signbit(v)) *p++ = '-';
    *p++ = '0';
    *p++ = '.';
    *p++ = '0';
    return p;
  }
  // A whole number below 2^53 is exact, and its shortest digits are its own (a shorter text would
  // name another whole number, also exact): written straight as an integer.
  if (std::fabs(v) < 9007199254740992.0 && v == std::trunc(v)) {
    p = std::to_chars(p, p + 24, static_cast<std::int64_t>(v)).ptr;
    *p++ = '.';
    *p++ = '0';
    return p;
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
  auto put = [&p](const char* from, std::size_t count) {
    std::memcpy(p, from, count);
    p += count;
  };
  auto zeros = [&p](int count) {
    for (int k = 0; k < count; ++k) *p++ = '0';
  };
  // Value = 0.d1d2...dn × 10^kk
  int kk = exp + 1;
  if (negative) *p++ = '-';
  const int n = static_cast<int>(nd);
  if (kk > 0 && kk <= 16) {
    if (n <= kk) {
      put(digits, nd);
      zeros(kk - n);
      put(".0", 2);
    } else {
      put(digits, static_cast<std::size_t>(kk));
      *p++ = '.';
      put(digits + kk, static_cast<std::size_t>(n - kk));
    }
  } else if (kk > -5 && kk <= 0) {
    put("0.", 2);
    zeros(-kk);
    put(digits, nd);
  } else {
    *p++ = digits[0];
    if (n > 1) {
      *p++ = '.';
      put(digits + 1, nd - 1);
    }
    *p++ = 'e';
    p = std::to_chars(p, p + 8, kk - 1).ptr;
  }
  return p;
}

void append_double(std::string& out, double v) {
  char text[40];
  out.append(text, static_cast<std::size_t>(put_double(text, v) - text));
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
