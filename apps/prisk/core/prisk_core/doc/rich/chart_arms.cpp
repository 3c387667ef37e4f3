// The chart commands: a new chart with sample data, a chart's data table, and its whole model.
// Charts of a kind the file reader could not map are kept as their file's XML and are read-only.
#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "base/exact.hpp"
#include "model_prisk/chart/chart_update_check.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/build_shape.hpp"
#include "prisk_core/doc/ids.hpp"

namespace prisk_core::doc {

namespace {

using model_prisk::chart::ChartShape;
using model_prisk::shape::Shape;
using model_prisk::shape::ShapeKind;
using model_prisk::shape::Transform;
using model_prisk::slide::Slide;

bool is_basic(const core_model::chart::ChartKind& kind) {
  return !std::holds_alternative<core_model::chart::ChartKind::Combo>(kind) &&
         !std::holds_alternative<core_model::chart::ChartKind::Unsupported>(kind);
}

// Two thirds of the slide each way, centred.
Transform default_chart_box(const model_prisk::presentation::SlideSize& slide) {
  constexpr double two_thirds = 0.6666666666666666;
  const auto w =
      std::max<core_model::units::Emu>(base::round_half_away(static_cast<double>(slide.width) * two_thirds), 1);
  const auto h =
      std::max<core_model::units::Emu>(base::round_half_away(static_cast<double>(slide.height) * two_thirds), 1);
  return Transform{base::saturating_sub(slide.width, w) / 2, base::saturating_sub(slide.height, h) / 2, w, h};
}

// The chart shape behind an id, when a command may change it.
Result<const ChartShape*> editable_chart(const PriskDocument& document, NodeId id) {
  const auto found = document.presentation.find_shape(id);
  if (!found) return std::unexpected(PriskError{PriskError::UnknownShape{id}});
  const auto* chart = std::get_if<ShapeKind::Chart>(&found->shape->kind);
  if (!chart) return std::unexpected(invalid("shape " + std::to_string(id.value) + " is not a chart"));
  if (std::holds_alternative<core_model::chart::ChartKind::Unsupported>((*chart)->chart.kind))
    return std::unexpected(invalid("this chart type is read-only"));
  return &chart->get();
}

// Changes the chart shape on its slide, within the slide's edit scope.
Result<> edit_chart(PriskDocument& document, NodeId id, Changes& changes,
                    const std::function<void(ChartShape&)>& edit) {
  auto slides = document.slides_of(std::span(&id, 1));
  if (!slides) return std::unexpected(slides.error());
  return document.edit_slide(slides->front(), changes, [&](Slide& s) -> Result<void> {
    edit(std::get<ShapeKind::Chart>(s.find_shape_mut(id)->kind).get());
    return {};
  });
}

}  // namespace

Result<> exec_arm(PriskDocument& document, const command::InsertChart& command, Changes& changes) {
  auto& p = document.presentation;
  if (!p.slide_index(command.slide)) return std::unexpected(PriskError{PriskError::UnknownSlide{command.slide}});
  if (!is_basic(command.kind))
    return std::unexpected(invalid("insert a chart of a basic type (combo charts: change its type afterwards)"));
  Transform frame;
  if (command.transform) {
    if (auto placed = check_transform(*command.transform); !placed) return std::unexpected(placed.error());
    frame = *command.transform;
  } else {
    frame = default_chart_box(p.slide_size);
  }
  Ids ids = Ids::create(p);
  auto id = ids.resolve(p, changes, command.new_id);
  if (!id) return std::unexpected(id.error());
  Shape shape = Shape::chart(ChartShape::sample(command.kind), frame);
  shape.id = *id;
  shape.fill_default_name();
  return document.edit_slide(command.slide, changes, [&](Slide& s) -> Result<void> {
    s.shapes.push_back(std::move(shape));
    return {};
  });
}

// New data no longer matches a workbook kept from a file, which set_data drops.
Result<> exec_arm(PriskDocument& document, const command::SetChartData& command, Changes& changes) {
  if (auto chart = editable_chart(document, command.shape); !chart) return std::unexpected(chart.error());
  if (auto broken = command.data.validate()) return std::unexpected(invalid(*broken));
  auto data = command.data;
  data.normalize();
  return edit_chart(document, command.shape, changes, [&](ChartShape& chart) { chart.set_data(std::move(data)); });
}

// The data table and the workbook stay; the new chart's series are made to follow the table.
Result<> exec_arm(PriskDocument& document, const command::UpdateChart& command, Changes& changes) {
  if (auto chart = editable_chart(document, command.shape); !chart) return std::unexpected(chart.error());
  if (auto broken = model_prisk::chart::check_chart_update(command.chart)) return std::unexpected(invalid(*broken));
  return edit_chart(document, command.shape, changes, [&](ChartShape& chart) {
    chart.chart = command.chart;
    chart.canonicalize();
  });
}

static_assert(armed(command::ChartCommands{}));

}  // namespace prisk_core::doc
