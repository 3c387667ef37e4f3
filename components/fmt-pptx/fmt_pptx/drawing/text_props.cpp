#include "fmt_pptx/drawing/text_props.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/exact.hpp"
#include "base/white_space.hpp"
#include "fmt_pptx/drawing/color.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::drawing {

namespace {

using xml::El;
using xml::parse_u32;

// "62.5%": the number before the sign × 1000, rounded, clamped.
std::optional<std::uint32_t> percent_form(std::string_view text) {
  text = base::trim(text);
  if (!text.ends_with('%')) return std::nullopt;
  auto number = xml::parse_f64(base::trim(text.substr(0, text.size() - 1)));
  if (!number) return std::nullopt;
  return base::round_half_away_u32(*number * 1000.0);
}

}  // namespace

std::optional<std::uint32_t> parse_percent(std::string_view text) {
  if (base::trim(text).ends_with('%')) return percent_form(text);
  std::string_view t = base::trim(text);
  bool negative = false;
  if (t.starts_with('+') || t.starts_with('-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty() || !std::ranges::all_of(t, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  if (negative) return 0;
  std::uint64_t value = 0;
  for (char c : t) {
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::numeric_limits<std::uint32_t>::max();
  }
  return static_cast<std::uint32_t>(value);
}

std::optional<model_prisk::text::TextSpacing> read_spacing(const El& el) {
  if (const El* pct = el.child("spcPct"); pct && pct->val()) {
    std::string_view val = *pct->val();
    auto value = base::trim(val).ends_with('%') ? percent_form(val) : parse_u32(val);
    if (!value) return std::nullopt;
    return model_prisk::text::SpacingPercent{*value};
  }
  if (const El* pts = el.child("spcPts"); pts && pts->val()) {
    auto value = parse_u32(*pts->val());
    if (!value) return std::nullopt;
    return model_prisk::text::SpacingPoints{*value};
  }
  return std::nullopt;
}

}  // namespace fmt_pptx::drawing
