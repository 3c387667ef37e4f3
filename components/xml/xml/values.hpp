#pragma once
// The tolerant readers of attribute values that every part reader shares. Each trims Unicode white
// space first and gives none for anything it cannot read; none of them fails.
#include <cstdint>
#include <optional>
#include <string_view>

namespace xml {

// "1", "true", "on" and "0", "false", "off" (case-sensitive).
std::optional<bool> parse_bool(std::string_view text);

// A decimal integer in the 64-bit range; otherwise a decimal number of magnitude at most 9e15,
// rounded half away from zero ("-0.5" gives -1).
std::optional<std::int64_t> parse_i64(std::string_view text);

// A finite decimal number: optional sign, digits with an optional fraction, optional exponent
// ("2.5", "-.5", "1e3"); none for anything else and for what lies beyond the double range.
std::optional<double> parse_f64(std::string_view text);

// A decimal integer in 0..4294967295 (optional "+"); otherwise a decimal number that is not
// negative (beyond -0) and rounds, half away from zero, into that range.
std::optional<std::uint32_t> parse_u32(std::string_view text);

struct El;
// The attribute of `el` with that local name read by parse_bool or parse_u32; none when absent.
std::optional<bool> bool_attr(const El& el, std::string_view name);
std::optional<std::uint32_t> u32_attr(const El& el, std::string_view name);

}  // namespace xml
