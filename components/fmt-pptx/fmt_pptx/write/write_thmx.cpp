#include "fmt_pptx/write/write_thmx.hpp"

#include <optional>
#include <vector>

#include "base/try.hpp"
#include "fmt_ooxml/package.hpp"
#include "fmt_pptx/drawing/color_map.hpp"
#include "fmt_pptx/theme/theme_xml.hpp"
#include "fmt_pptx/write/design_out.hpp"
#include "fmt_pptx/write/master_writer.hpp"

namespace fmt_pptx::write {

namespace {

using fmt_ooxml::relationships::Relationships;
using fmt_ooxml::relationships::TargetMode;

constexpr std::string_view kRelTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

}  // namespace

std::expected<std::string, Error> write_thmx(const model_prisk::presentation::Presentation& presentation) {
  const auto design = written_designs(presentation).front();
  drawing::ColorMapGuard colors(design.master->color_map);
  MediaParts media_parts;
  auto master = TRY(write_master(presentation, design, media_parts));
  std::vector<PartOut> layouts;
  for (const auto& layout : design.layouts)
    layouts.push_back(TRY(write_layout(presentation, design, layout, media_parts)));

  auto package = fmt_ooxml::package::Package::create();
  const auto insert = [&](std::string name, std::string type, std::string bytes,
                          std::optional<Relationships> rels) -> std::expected<void, Error> {
    auto part = TRY(fmt_ooxml::part_name::PartName::create(std::move(name)));
    package.insert_part(part, std::move(type), std::move(bytes));
    if (rels) package.set_relationships(std::move(part), std::move(*rels));
    return {};
  };
  const std::string ml = "application/vnd.openxmlformats-officedocument.presentationml.";
  Relationships theme_rels;
  theme_rels.add_with_mode(std::string(kRelTypes) + "slideMaster", "../slideMasters/slideMaster1.xml",
                           TargetMode::Internal);
  TRY(insert("/theme/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml",
             theme::theme_xml(presentation.theme), std::move(theme_rels)));
  TRY(insert("/theme/slideMasters/slideMaster1.xml", ml + "slideMaster+xml", std::move(master.bytes),
             std::move(master.rels)));
  for (std::size_t i = 0; i < layouts.size(); ++i)
    TRY(insert("/theme/slideLayouts/slideLayout" + std::to_string(i + 1) + ".xml", ml + "slideLayout+xml",
               std::move(layouts[i].bytes), std::move(layouts[i].rels)));
  for (auto& media : media_parts.parts)
    TRY(insert("/theme/" + media.name, std::move(media.content_type), std::move(media.bytes), std::nullopt));
  for (auto& chart : media_parts.charts) {
    TRY(insert("/theme/" + chart.name, "application/vnd.openxmlformats-officedocument.drawingml.chart+xml",
               std::move(chart.bytes), std::move(chart.rels)));
    if (chart.workbook)
      TRY(insert("/theme/" + chart.workbook->name, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
                 std::move(chart.workbook->bytes), std::nullopt));
    if (chart.theme)
      TRY(insert("/theme/" + chart.theme->name, std::string(kThemeOverrideType), std::move(chart.theme->bytes),
                 std::nullopt));
  }
  package.package_relationships_mut().add_with_mode(std::string(kRelTypes) + "officeDocument", "theme/theme/theme1.xml",
                                                    TargetMode::Internal);
  return TRY(package.write());
}

}  // namespace fmt_pptx::write
