/*
 * Holds the writing halves of the i64, u32 and bool01 converters, and turns owned attribute pairs
 * into the writer's views.
 */
#include "xml/map.hpp"

namespace xml::map {

namespace detail {

std::string write_i64(const std::int64_t& value) { return std::to_string(value); }
std::string write_u32(const std::uint32_t& value) { return std::to_string(value); }
std::string write_bool01(const bool& value) { return value ? "1" : "0"; }

}  // namespace detail

std::vector<Attr> views(const Attrs& attrs) { return std::vector<Attr>(attrs.begin(), attrs.end()); }

}  // namespace xml::map
