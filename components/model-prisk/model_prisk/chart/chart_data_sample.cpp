/*
 * Supplies the starter tables of new charts; each series has one value per category, so normalize
 * leaves them unchanged.
 */
#include "model_prisk/chart/chart_data.hpp"

namespace model_prisk::chart {

ChartData ChartData::sample() {
  return ChartData{{"Category 1", "Category 2", "Category 3", "Category 4"},
                   {{"Series 1", {4.3, 2.5, 3.5, 4.5}, std::nullopt},
                    {"Series 2", {2.4, 4.4, 1.8, 2.8}, std::nullopt},
                    {"Series 3", {2.0, 2.0, 3.0, 5.0}, std::nullopt}}};
}

ChartData ChartData::sample_scatter() {
  // Categories are texts, so x values are too; "0.7" pairs with 2.7.
  return ChartData{{"0.7", "1.8", "2.6"}, {{"Y-Values", {2.7, 3.2, 0.8}, std::nullopt}}};
}

}  // namespace model_prisk::chart
