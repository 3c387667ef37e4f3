/*
 * Turns a point cache into a dense list of chart values. points collects the readable index and
 * text pairs; cache_values sizes the list, asks the context's budget for room and places the
 * points by index.
 */
#include "fmt_ooxml/chart/cache.hpp"

#include <algorithm>

#include "fmt_ooxml/chart/read_values.hpp"
#include "xml/values.hpp"

namespace fmt_ooxml::chart {

using core_model::chart::Blank;
using core_model::chart::ChartValue;

std::vector<std::pair<std::uint64_t, std::string>> points(const xml::El& cache) {
  std::vector<std::pair<std::uint64_t, std::string>> out;
  for (const xml::El* pt : cache.elements()) {
    if (pt->name != "pt") continue;
    auto idx_text = pt->attr("idx");
    auto idx = idx_text ? unsigned_of<std::uint64_t>(*idx_text) : std::nullopt;
    if (!idx) continue;
    const xml::El* v = pt->child("v");
    out.emplace_back(*idx, v ? v->text() : std::string());
  }
  return out;
}

std::vector<ChartValue> cache_values(const xml::El& cache, Numeric numeric, ChartReadContext& ctx) {
  auto pts = points(cache);
  std::uint64_t length = unsigned_val<std::uint64_t>(cache.child("ptCount")).value_or(0);
  // With ptCount 3 and a largest index of 4 the length becomes 5. The largest 64-bit index is used
  // as it is, because adding one would wrap to zero.
  for (const auto& [idx, text] : pts) length = std::max(length, idx == UINT64_MAX ? idx : idx + 1);
  if (length > kCacheValueLimit) {
    ctx.drop(kBeyondSizeLimit);
    length = kCacheValueLimit;
  }
  std::size_t granted = ctx.take_values(static_cast<std::size_t>(length));
  std::vector<ChartValue> values(granted, ChartValue{Blank{}});
  for (auto& [idx, text] : pts) {
    // Points beyond the granted room are discarded.
    if (idx >= granted) continue;
    std::optional<double> number = numeric == Numeric::Yes ? xml::parse_f64(text) : std::nullopt;
    if (number) values[idx] = *number;
    else values[idx] = std::move(text);
  }
  return values;
}

}  // namespace fmt_ooxml::chart
