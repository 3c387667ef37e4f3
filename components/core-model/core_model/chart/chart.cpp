// The JSON reader and writer, the copies and the comparison of Chart, compiled once here.
#include "core_model/chart/chart.hpp"

namespace core_model::chart {

Chart::Chart(const Chart&) = default;
Chart::Chart(Chart&&) noexcept = default;
Chart& Chart::operator=(const Chart&) = default;
Chart& Chart::operator=(Chart&&) noexcept = default;
Chart::~Chart() = default;
bool Chart::operator==(const Chart&) const = default;

}  // namespace core_model::chart

JSON_CODEC_DEFINE(core_model::chart::Chart)
