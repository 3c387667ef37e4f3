#include "core_model/chart/marker_symbol.hpp"

namespace core_model::chart {

// The JSON names are the marker-style names, so one table serves both.
std::optional<MarkerSymbol> marker_symbol_from_name(std::string_view name) {
  return json::from_name<MarkerSymbol>(name);
}

}  // namespace core_model::chart

JSON_CODEC_DEFINE(core_model::chart::MarkerSymbol)
