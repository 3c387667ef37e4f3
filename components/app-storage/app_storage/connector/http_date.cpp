/*
 * Turns the text of an HTTP date into milliseconds since 1970 by plain arithmetic, without the C
 * library's time functions or a locale. The text is cut at white space, each field is read by a
 * small helper that returns none on bad input, and the first none ends the parse. The date becomes
 * a day count, the time is added as seconds, and only the final result is converted to double.
 */
#include "app_storage/connector/http_date.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

#include "base/ascii.hpp"
#include "base/exact.hpp"

namespace app_common::connector {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The pieces are views into the argument, so its characters must outlive them. A run of white
// space counts as one separator and never yields an empty piece.
std::vector<std::string_view> tokens_of(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_space(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !is_space(text[i])) ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

// An optional sign and at least one digit, nothing else, within the signed 64-bit range.
std::optional<std::int64_t> integer(std::string_view text) {
  // from_chars reads a leading minus but not a plus, so the plus is removed here. Without the
  // second test "+-5" would be read as -5.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Empty text fails through ec. The end test refuses trailing characters: "08x" stops at the x.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<int> month_of(std::string_view text) {
  static constexpr std::array<std::string_view, 12> kMonths{"jan", "feb", "mar", "apr", "may", "jun",
                                                            "jul", "aug", "sep", "oct", "nov", "dec"};
  // Also keeps the index below in range for the three-character comparison.
  if (text.size() != 3) return std::nullopt;
  for (std::size_t m = 0; m < kMonths.size(); ++m) {
    bool same = true;
    for (std::size_t i = 0; i < 3; ++i) {
      same = same && base::ascii::lower(text[i]) == kMonths[m][i];
    }
    if (same) return static_cast<int>(m) + 1;
  }
  return std::nullopt;
}

// Days from 1970-01-01 to the first of the month in the proleptic Gregorian calendar.
base::i128 days_to_month(base::i128 year, int month) {
  // Years are counted from March, so a leap day is the last day of its year and shifts no later
  // month. For January 1970: y 1969, era 4, yoe 369, mp 10, doy 306, doe 135080, and 4 * 146097 +
  // 135080 - 719468 = 0.
  const base::i128 y = month <= 2 ? year - 1 : year;
  // Rounding down, not toward zero, keeps yoe within 0 to 399 for negative years too.
  const base::i128 era = base::floor_div(y, base::i128{400});
  const base::i128 yoe = y - era * 400;
  const int mp = (month + 9) % 12;  // March is 0
  const base::i128 doy = (153 * mp + 2) / 5;
  const base::i128 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace

std::optional<double> parse_http_date(std::string_view text) {
  std::vector<std::string_view> tokens = tokens_of(text);
  // With six pieces the first is taken as the day name and dropped unread, so it is not checked
  // against the date.
  if (tokens.size() == 6) tokens.erase(tokens.begin());
  if (tokens.size() != 5) return std::nullopt;
  const std::string_view zone = tokens[4];
  if (zone != "GMT" && zone != "UTC" && zone != "+0000") return std::nullopt;
  const auto day = integer(tokens[0]);
  const auto month = month_of(tokens[1]);
  const auto year = integer(tokens[2]);
  if (!day || !month || !year) return std::nullopt;
  std::array<std::int64_t, 3> hms{};
  std::size_t pieces = 0;
  std::string_view time = tokens[3];
  while (true) {
    const std::size_t colon = time.find(':');
    const auto piece = integer(time.substr(0, colon));
    // Must come before the store below: a fourth piece, as in "1:2:3:4", would be written past the
    // end of hms.
    if (!piece || pieces == 3) return std::nullopt;
    hms[pieces++] = *piece;
    if (colon == std::string_view::npos) break;
    time.remove_prefix(colon + 1);
  }
  if (pieces != 3 || *day < 1 || *day > 31) return std::nullopt;
  // 128-bit intermediates cannot overflow for 64-bit fields; the seconds must fit 64 bits.
  const base::i128 days = days_to_month(*year, *month) + (*day - 1);
  const base::i128 seconds = days * 86400 + base::i128{hms[0]} * 3600 + base::i128{hms[1]} * 60 + base::i128{hms[2]};
  if (seconds > INT64_MAX || seconds < INT64_MIN) return std::nullopt;
  return static_cast<double>(static_cast<std::int64_t>(seconds)) * 1000.0;
}

}  // namespace app_common::connector
