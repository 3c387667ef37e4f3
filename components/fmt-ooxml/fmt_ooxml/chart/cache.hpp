#pragma once
// Point caches and literals of a chart part ("numCache", "strCache", "numLit", "strLit", label
// range caches): their points, and the values they stand for.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core_model/chart/chart_value.hpp"
#include "fmt_ooxml/chart/read_context.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::chart {

// Every "pt" child with a readable unsigned "idx", in document order, with the direct text of its
// first "v" (untrimmed; empty without one).
std::vector<std::pair<std::uint64_t, std::string>> points(const xml::El& cache);

// The values of a cache: as many as "ptCount" declares or the largest index asks for, at most
// 2^20 and at most what the context's budget still grants; blanks where no point gives a value.
// With `numeric`, a point whose text reads as a finite number gives that number; every other
// point gives its text as it stands. A later point replaces an earlier one of the same index.
enum class Numeric : bool { No, Yes };
std::vector<core_model::chart::ChartValue> cache_values(const xml::El& cache, Numeric numeric, ChartReadContext& ctx);

}  // namespace fmt_ooxml::chart
