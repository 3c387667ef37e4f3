#include "fmt_pptx/read/chart_frame.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fmt_ooxml/chart/chart_reader.hpp"
#include "fmt_pptx/chart/shape_from_chart.hpp"
#include "fmt_pptx/chart/workbook_xlsx.hpp"
#include "fmt_pptx/drawing/xfrm.hpp"
#include "fmt_pptx/read/lookups.hpp"
#include "fmt_pptx/read/media_import.hpp"
#include "fmt_pptx/read/shape_context.hpp"
#include "fmt_pptx/warn/chart_note.hpp"
#include "fmt_pptx/warn/note.hpp"

namespace fmt_pptx::read {

namespace {

using fmt_ooxml::part_name::PartName;
using xml::El;

constexpr std::string_view kWorkbookType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

struct ReferredParts {
  std::optional<PartName> workbook;
  std::optional<PartName> theme_override;
};

// The workbook part the chart's external data names, when it is an embedded workbook, and the
// chart's own theme; every other part the chart refers to is consumed here (an OLE object in the
// workbook's place with a warning).
ReferredParts referred_parts(Reader& reader, const PartName& chart_part,
                             const std::optional<std::string>& workbook_rel) {
  ReferredParts found;
  const auto* rels = reader.package.relationships(chart_part);
  if (!rels) return found;
  for (const auto& rel : *rels) {
    auto target = internal_rel_target(reader.package, chart_part, rel.id);
    if (!target) continue;
    if (workbook_rel && rel.id == *workbook_rel) {
      if (reader.package.content_type_of(*target) == std::optional<std::string_view>(kWorkbookType)) {
        found.workbook = *target;
        continue;
      }
      reader.warnings.add(warn::Note::create(warn::Code::ChartOleData));
    }
    if (!found.theme_override && rel.rel_type.ends_with("/themeOverride") && reader.package.part(*target))
      found.theme_override = *target;
    reader.consumed.insert(*target);
  }
  return found;
}

// The picture of a picture fill, from the image part its relationship names; none when the
// relationship or the part is missing.
std::optional<core_model::media::Media> picture_of(Reader& reader, const PartName& chart_part,
                                                   const std::string& rel_id) {
  auto target = internal_rel_target(reader.package, chart_part, rel_id);
  const auto* held = target ? reader.package.part(*target) : nullptr;
  if (!held || held->data.empty()) return std::nullopt;
  auto type = reader.package.content_type_of(*target);
  return core_model::media::Media{std::string(type.value_or("application/octet-stream")),
                                  std::vector<std::uint8_t>(held->data.begin(), held->data.end())};
}

// The chart and plot areas' picture fills take their pictures from the chart part, as slide
// backgrounds do. Any other picture fill (of up and down bars), and one whose picture is missing,
// is dropped with a warning: the model would hold a fill that no save can write.
void resolve_pictures(Reader& reader, const PartName& chart_part, const fmt_ooxml::chart::ChartRead& read,
                      core_model::chart::Chart& chart) {
  using fmt_ooxml::chart::PictureSlot;
  using Fill = core_model::chart::AreaFill;
  const auto ref_of = [&](PictureSlot slot) -> const fmt_ooxml::chart::PictureRef* {
    const fmt_ooxml::chart::PictureRef* found = nullptr;
    for (const auto& ref : read.pictures)
      if (ref.slot == slot && (!found || slot == PictureSlot::PlotArea)) found = &ref;  // the plot area's comes last
    return found;
  };
  bool dropped = false;
  const auto resolve = [&](std::optional<core_model::chart::ShapeFormat>& format,
                           const fmt_ooxml::chart::PictureRef* ref) {
    auto* picture = format && format->fill ? std::get_if<Fill::Picture>(&*format->fill) : nullptr;
    if (!picture) return;
    auto media = ref ? picture_of(reader, chart_part, ref->rel_id) : std::nullopt;
    if (media) {
      picture->media = std::move(*media);
    } else {
      format->fill.reset();
      if (format->is_empty()) format.reset();
      dropped = true;
    }
  };
  resolve(chart.chart_area, ref_of(PictureSlot::ChartArea));
  resolve(chart.plot_area, ref_of(PictureSlot::PlotArea));
  if (chart.up_down_bars) {
    resolve(chart.up_down_bars->up, nullptr);
    resolve(chart.up_down_bars->down, nullptr);
  }
  if (dropped)
    reader.warnings.add(
        warn::Note::create(warn::Code::ChartOther).with("text", "chart picture fills without their picture dropped"));
}

}  // namespace

std::optional<model_prisk::shape::Shape> read_chart_frame(Reader& reader, const El& frame_el, const ChildFrame& frame,
                                                          const PartName& part) {
  const El* xfrm = frame_el.child("xfrm");
  if (!xfrm) {
    reader.warnings.add(warn::Note::create(warn::Code::ShapeNoPosition));
    return std::nullopt;
  }
  auto raw = drawing::read_xfrm(*xfrm, reader.warnings);
  auto transform = frame.map(raw);
  if (raw.flip_h || raw.flip_v || transform.rotation_deg != 0)
    reader.warnings.add(warn::Note::create(warn::Code::ChartRotation));
  transform.rotation_deg = 0;
  transform.flip_h = transform.flip_v = false;

  const El* data = frame_el.find("graphicData");
  const El* chart_el = data ? data->child("chart") : nullptr;
  auto rid = chart_el ? chart_el->attr("id") : std::nullopt;
  if (!rid) return std::nullopt;
  auto chart_part = internal_rel_target(reader.package, part, *rid);
  if (!chart_part) {
    reader.warnings.add(warn::Note::create(warn::Code::ChartDangling));
    return std::nullopt;
  }
  const auto* chart_bytes = reader.package.part(*chart_part);
  if (!chart_bytes) return std::nullopt;
  reader.consumed.insert(*chart_part);
  auto read = fmt_ooxml::chart::read_chart_ext(
      chart_bytes->data, chart_part->text(),
      fmt_ooxml::chart::ChartReadOptions{reader.chart_values, reader.content.chart_elements});
  if (!read) {
    reader.warnings.add(warn::Note::create(warn::Code::ChartUnreadable).with("error", read.error().text()));
    return std::nullopt;
  }
  reader.chart_values -= std::min(reader.chart_values, read->values_kept);
  for (const auto& note : read->notes) reader.warnings.add(warn::chart_note(note));
  auto [workbook_part, theme_part] = referred_parts(reader, *chart_part, read->workbook_rel);
  resolve_pictures(reader, *chart_part, *read, read->chart);
  auto chart = chart::shape_from_chart(std::move(read->chart), std::nullopt, read->value_formats);

  // A workbook of nothing but the chart's own data carries nothing the chart lacks: the chart is
  // read without one, and its bytes, exactly as held, stay for a save of the unchanged chart.
  if (workbook_part) {
    const auto* held = reader.package.part(*workbook_part);
    if (held && chart::is_workbook_of(held->data, chart.data)) {
      reader.consumed.insert(*workbook_part);
      reader.workbooks.push_back({chart.data, std::vector<std::uint8_t>(held->data.begin(), held->data.end())});
    } else {
      chart.workbook = media_of_part(reader, *workbook_part, std::nullopt);
    }
  }

  if (theme_part) chart.theme_override = media_of_part(reader, *theme_part, std::nullopt);

  model_prisk::shape::Shape shape = model_prisk::shape::Shape::chart(std::move(chart), transform);
  auto nv = read_non_visual(frame_el, "nvGraphicFramePr");
  shape.id = model_prisk::NodeId{nv.id};
  shape.name = std::move(nv.name);
  shape.alt = std::move(nv.alt);
  return shape;
}

}  // namespace fmt_pptx::read
