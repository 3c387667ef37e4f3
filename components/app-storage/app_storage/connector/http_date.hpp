#pragma once
// HTTP dates in the IMF-fixdate form ("Sun, 06 Nov 1994 08:49:37 GMT", the day name optional) as
// milliseconds since 1970-01-01T00:00:00Z.
#include <optional>
#include <string_view>

namespace app_common::connector {

// None for any other form (RFC 850, asctime), another zone than "GMT", "UTC" or "+0000", a day
// outside 1 to 31, or values too large for 64-bit seconds. Other fields are not range-checked: a
// day past its month's end, or hour 25, runs on into the next month or day.
std::optional<double> parse_http_date(std::string_view text);

}  // namespace app_common::connector
