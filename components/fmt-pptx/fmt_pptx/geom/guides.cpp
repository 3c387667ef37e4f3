#include "fmt_pptx/geom/guides.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "core_model/geometry/arc.hpp"

namespace fmt_pptx::geom {

namespace {

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](char x, char y) { return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y); });
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (i < s.size()) {
    while (i < s.size() && space(s[i])) ++i;
    std::size_t begin = i;
    while (i < s.size() && !space(s[i])) ++i;
    if (i > begin) out.push_back(s.substr(begin, i - begin));
  }
  return out;
}

double angle(double a60000) { return a60000 / 60000 * core_model::geometry::deg_to_rad; }

// Built-in names that are not "wd", "hd" or "ssd" with a number.
struct Builtin {
  std::string_view name;
  double (*value)(double w, double h);
};
constexpr std::array<Builtin, 17> kBuiltins{{
    {"w", [](double w, double) { return w; }},
    {"r", [](double w, double) { return w; }},
    {"h", [](double, double h) { return h; }},
    {"b", [](double, double h) { return h; }},
    {"l", [](double, double) { return 0.0; }},
    {"t", [](double, double) { return 0.0; }},
    {"hc", [](double w, double) { return w / 2; }},
    {"vc", [](double, double h) { return h / 2; }},
    {"ss", [](double w, double h) { return std::min(w, h); }},
    {"ls", [](double w, double h) { return std::max(w, h); }},
    {"cd2", [](double, double) { return 10800000.0; }},
    {"cd4", [](double, double) { return 5400000.0; }},
    {"cd8", [](double, double) { return 2700000.0; }},
    {"3cd4", [](double, double) { return 16200000.0; }},
    {"3cd8", [](double, double) { return 8100000.0; }},
    {"5cd8", [](double, double) { return 13500000.0; }},
    {"7cd8", [](double, double) { return 18900000.0; }},
}};

}  // namespace

std::optional<double> parse_number(std::string_view word) {
  std::string_view body = word;
  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (equal_ignoring_case(body, "inf") || equal_ignoring_case(body, "infinity"))
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  if (equal_ignoring_case(body, "nan")) return std::numeric_limits<double>::quiet_NaN();
  // Digits with at most one point (at least one digit), then an optional exponent with digits.
  std::size_t i = 0, digits = 0;
  while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) ++i, ++digits;
  if (i < body.size() && body[i] == '.') ++i;
  while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) ++i, ++digits;
  if (digits == 0) return std::nullopt;
  bool negative_exponent = false;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) negative_exponent = body[i++] == '-';
    std::size_t exponent_digits = 0;
    while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) ++i, ++exponent_digits;
    if (exponent_digits == 0) return std::nullopt;
  }
  if (i != body.size()) return std::nullopt;
  double value = 0;
  auto ec = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general).ec;
  // Beyond the range of a double the number is still a number: infinite, or 0 below the smallest.
  if (ec == std::errc::result_out_of_range) value = negative_exponent ? 0.0 : std::numeric_limits<double>::infinity();
  return negative ? -value : value;
}

double Guides::val(std::string_view word, warn::Warnings& warnings) const {
  if (auto n = parse_number(word)) return *n;
  if (auto it = map_.find(word); it != map_.end()) return it->second;
  for (const auto& b : kBuiltins)
    if (b.name == word) return b.value(w_, h_);
  for (auto [prefix, base] :
       {std::pair<std::string_view, double>{"ssd", std::min(w_, h_)}, std::pair<std::string_view, double>{"wd", w_},
        std::pair<std::string_view, double>{"hd", h_}}) {
    if (!word.starts_with(prefix)) continue;
    if (auto n = parse_number(word.substr(prefix.size()))) return base / *n;
  }
  warnings.add(warn::Note::create(warn::Code::GeomGuide).with("guide", std::string(word)));
  return 0;
}

void Guides::define(const xml::El* list, warn::Warnings& warnings) {
  if (!list) return;
  for (const auto* gd : list->elements()) {
    if (gd->name != "gd") continue;
    std::string_view fmla = gd->attr("fmla").value_or("val 0");
    auto parts = words(fmla);
    std::string_view op = parts.empty() ? "val" : parts[0];
    std::vector<double> args;
    for (std::size_t i = 1; i < parts.size(); ++i) args.push_back(val(parts[i], warnings));
    auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : 0.0; };
    double a = arg(0), b = arg(1), c = arg(2);
    double v = 0;
    if (op == "val") v = a;
    else if (op == "abs") v = std::abs(a);
    else if (op == "sqrt") v = std::sqrt(std::max(a, 0.0));
    else if (op == "*/") v = args.size() < 3 || c == 0 ? 0 : a * b / c;
    else if (op == "+-") v = a + b - c;
    else if (op == "+/") v = args.size() < 3 || c == 0 ? 0 : (a + b) / c;
    else if (op == "?:") v = a > 0 ? b : c;
    else if (op == "max") v = std::max(a, b);
    else if (op == "min") v = std::min(a, b);
    else if (op == "mod") v = std::sqrt(a * a + b * b + c * c);
    else if (op == "pin") v = a > b ? a : b > c ? c : b;
    else if (op == "at2") v = std::atan2(b, a) * core_model::geometry::rad_to_deg * 60000;
    else if (op == "sin") v = a * std::sin(angle(b));
    else if (op == "cos") v = a * std::cos(angle(b));
    else if (op == "tan") v = a * std::tan(angle(b));
    else if (op == "cat2") v = a * std::cos(std::atan2(c, b));
    else if (op == "sat2") v = a * std::sin(std::atan2(c, b));
    else warnings.add(warn::Note::create(warn::Code::GeomFormula).with("formula", std::string(op)));
    if (auto name = gd->attr("name")) map_.insert_or_assign(std::string(*name), v);
  }
}

}  // namespace fmt_pptx::geom
