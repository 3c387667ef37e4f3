#include "fmt_pptx/write/write_pptx.hpp"

#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "base/try.hpp"
#include "fmt_ooxml/package.hpp"
#include "fmt_pptx/drawing/color_map.hpp"
#include "fmt_pptx/drawing/date_texts.hpp"
#include "fmt_pptx/master/write_master_styles.hpp"
#include "fmt_pptx/parts/document_props.hpp"
#include "fmt_pptx/parts/notes_parts.hpp"
#include "fmt_pptx/parts/presentation_parts.hpp"
#include "fmt_pptx/props/namespaces.hpp"
#include "fmt_pptx/props/pres_props.hpp"
#include "fmt_pptx/props/view_props.hpp"
#include "fmt_pptx/read/placeholder_idx.hpp"
#include "fmt_pptx/tablestyle/table_styles_xml.hpp"
#include "fmt_pptx/theme/read_theme.hpp"
#include "fmt_pptx/theme/theme_xml.hpp"
#include "fmt_pptx/transition/write_transition.hpp"
#include "fmt_pptx/write/design_out.hpp"
#include "fmt_pptx/write/master_writer.hpp"
#include "fmt_pptx/write/slide_writer.hpp"

namespace fmt_pptx::write {

namespace {

using fmt_ooxml::package::Package;
using fmt_ooxml::part_name::PartName;
using fmt_ooxml::relationships::Relationships;
using fmt_ooxml::relationships::TargetMode;
using model_prisk::presentation::Presentation;

std::string rel_type(std::string_view last) {
  return "http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + std::string(last);
}

std::string type_of(std::string_view kind) {
  return "application/vnd.openxmlformats-officedocument.presentationml." + std::string(kind) + "+xml";
}

const std::string kThemeType = "application/vnd.openxmlformats-officedocument.theme+xml";
const std::string kChartType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
const std::string kWorkbookType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

std::string add(Relationships& rels, std::string_view type, std::string target) {
  return rels.add_with_mode(rel_type(type), std::move(target), TargetMode::Internal).id;
}

// The package being assembled: every insert names its part, and a part's relationships follow it.
struct Assembly {
  Package package = Package::create();

  std::expected<void, Error> insert(std::string name, std::string content_type, std::string bytes,
                                    std::optional<Relationships> rels = std::nullopt) {
    auto part = TRY(PartName::create(std::move(name)));
    package.insert_part(part, std::move(content_type), std::move(bytes));
    if (rels) package.set_relationships(std::move(part), std::move(*rels));
    return {};
  }
};

// Position (1-based) of the slide's layout among the design's; 1 when none matches.
std::size_t layout_position(const DesignOut& design, const model_prisk::layout::LayoutKind& kind) {
  for (std::size_t i = 0; i < design.layouts.size(); ++i)
    if (design.layouts[i].kind == kind) return i + 1;
  return 1;
}

// The play length kept for a clip of that media and trims; 1 for any other.
std::uint32_t play_ms(const model_prisk::clip::MediaClip& clip, std::span<const read::KnownPlay> plays) {
  for (const auto& play : plays)
    if (play.media == clip.media && play.trim_start_ms == clip.trim_start_ms && play.trim_end_ms == clip.trim_end_ms)
      return play.duration_ms;
  return 1;
}

std::expected<PartOut, Error> write_slide(const Presentation& presentation, const model_prisk::slide::Slide& slide,
                                          std::size_t n, const DesignOut& design, MediaParts& media_parts,
                                          std::span<const read::KnownPlay> plays) {
  Relationships rels;
  const std::size_t p = layout_position(design, slide.layout);
  add(rels, "slideLayout", "../slideLayouts/slideLayout" + std::to_string(design.layouts_before + p) + ".xml");
  if (slide.notes) add(rels, "notesSlide", "../notesSlides/notesSlide" + std::to_string(n) + ".xml");
  const auto layout = design.layouts.empty() ? presentation.slide_layout(slide) : design.layouts[p - 1];
  // The map in force on the slide, as the reader finds it: its own, its layout's, its master's.
  drawing::ColorMapGuard colors(slide.color_map.value_or(layout.color_map.value_or(design.master->color_map)));

  auto writer = SlideWriter::create(presentation, std::move(rels), media_parts, slide.shapes);
  writer.slide_prefix.clear();
  auto copy = slide.shapes;
  read::normalize_placeholder_idx(copy, layout);
  placeholder_indexes::walk(copy, writer.placeholder_indexes);
  writer.layout = layout;

  auto& out = writer.out;
  std::vector<xml::Attr> root{
      {"xmlns:a", props::kDrawingNs}, {"xmlns:r", props::kRelationshipsNs}, {"xmlns:p", props::kPresentationNs}};
  if (!slide.show_master_shapes) root.emplace_back("showMasterSp", "0");
  if (slide.hidden) root.emplace_back("show", "0");
  out.start("p:sld", root);
  out.start("p:cSld");
  if (slide.background) TRY(writer.background(*slide.background));
  parts::sp_tree_start(out);
  for (const auto& shape : slide.shapes) TRY(writer.shape(shape));
  out.end("p:spTree");
  out.end("p:cSld");
  master::write_clr_map_ovr(out, slide.color_map);
  if (slide.transition) {
    std::optional<std::string> sound_rid;
    if (slide.transition->sound) {
      if (const auto* play = std::get_if<model_prisk::anim::PlaySound>(&*slide.transition->sound)) {
        const auto name = TRY(media_parts.part_of(presentation, play->media, MediaAs::Clip));
        sound_rid = add(writer.rels, "audio", "../" + name);
      }
    }
    transition::write_transition(out, *slide.transition, sound_rid);
  }
  for (auto& media : writer.media) media.play_ms = play_ms(media.clip, plays);
  if (auto timed = anim::write_timing(out, slide.animations, writer.targets, writer.media); !timed)
    return std::unexpected(Error::InvalidPresentation{"animation " + std::to_string(timed.error().value) +
                                                      " targets a shape that is not on slide " + std::to_string(n)});
  out.end("p:sld");
  return PartOut{std::move(writer.out).finish(), std::move(writer.rels)};
}

// The written design of a slide: the one whose id its design reports, else the first.
const DesignOut& design_for(const Presentation& presentation, const std::vector<DesignOut>& designs,
                            const model_prisk::slide::Slide& slide) {
  const auto id = presentation.design_of(slide).id;
  for (const auto& design : designs)
    if (design.id == id) return design;
  return designs.front();
}

// The kept theme part when it still reads as the presentation's theme; otherwise a new one.
std::string primary_theme(const Presentation& presentation, const read::PptxContext& context) {
  if (context.theme_part) {
    if (context.theme_part_theme) {
      if (*context.theme_part_theme == presentation.theme) return *context.theme_part;
    } else if (auto kept = theme::read_theme(*context.theme_part, "theme"); kept && *kept == presentation.theme) {
      return *context.theme_part;
    }
  }
  return theme::theme_xml(presentation.theme);
}

}  // namespace

void placeholder_indexes::walk(std::span<const model_prisk::shape::Shape> shapes,
                               std::map<model_prisk::NodeId, std::uint32_t>& table) {
  for (const auto& shape : shapes) {
    if (shape.placeholder && shape.placeholder_idx) table[shape.id] = *shape.placeholder_idx;
    if (const auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind)) walk(group->children, table);
  }
}

std::expected<std::string, Error> write_with_context(const Presentation& presentation,
                                                     const read::PptxContext& context) {
  auto dates = drawing::use_date_texts(context.date_texts);
  const auto designs = written_designs(presentation);
  MediaParts media_parts;
  media_parts.known_workbooks = context.workbooks;
  std::vector<PartOut> masters, layouts, slides;
  for (const auto& design : designs) {
    drawing::ColorMapGuard colors(design.master->color_map);
    masters.push_back(TRY(write_master(presentation, design, media_parts)));
    for (const auto& layout : design.layouts)
      layouts.push_back(TRY(write_layout(presentation, design, layout, media_parts)));
  }
  bool any_notes = false;
  for (std::size_t i = 0; i < presentation.slides.size(); ++i) {
    const auto& slide = presentation.slides[i];
    any_notes = any_notes || slide.notes.has_value();
    slides.push_back(TRY(
        write_slide(presentation, slide, i + 1, design_for(presentation, designs, slide), media_parts, context.plays)));
  }

  const std::size_t slide_count = presentation.slides.size();
  const std::size_t notes_theme = designs.size() + 1;
  Relationships rels;
  add(rels, "slideMaster", "slideMasters/slideMaster1.xml");
  for (std::size_t i = 1; i <= slide_count; ++i) add(rels, "slide", "slides/slide" + std::to_string(i) + ".xml");
  add(rels, "presProps", "presProps.xml");
  add(rels, "viewProps", "viewProps.xml");
  add(rels, "theme", "theme/theme1.xml");
  add(rels, "tableStyles", "tableStyles.xml");
  std::optional<std::string> notes_rid;
  if (any_notes) notes_rid = add(rels, "notesMaster", "notesMasters/notesMaster1.xml");
  std::vector<parts::MasterRef> master_refs{{std::to_string(designs.front().id_base), "rId1"}};
  for (std::size_t d = 1; d < designs.size(); ++d)
    master_refs.push_back(
        {std::to_string(designs[d].id_base),
         add(rels, "slideMaster", "slideMasters/slideMaster" + std::to_string(designs[d].index) + ".xml")});

  Assembly a;
  TRY(a.insert("/ppt/presentation.xml", type_of("presentation.main"),
               parts::presentation_xml(presentation, master_refs, notes_rid), std::move(rels)));
  for (std::size_t d = 0; d < designs.size(); ++d)
    TRY(a.insert("/ppt/slideMasters/slideMaster" + std::to_string(designs[d].index) + ".xml", type_of("slideMaster"),
                 std::move(masters[d].bytes), std::move(masters[d].rels)));
  for (std::size_t i = 0; i < layouts.size(); ++i)
    TRY(a.insert("/ppt/slideLayouts/slideLayout" + std::to_string(i + 1) + ".xml", type_of("slideLayout"),
                 std::move(layouts[i].bytes), std::move(layouts[i].rels)));
  for (std::size_t i = 0; i < slides.size(); ++i)
    TRY(a.insert("/ppt/slides/slide" + std::to_string(i + 1) + ".xml", type_of("slide"), std::move(slides[i].bytes),
                 std::move(slides[i].rels)));
  if (any_notes) {
    Relationships master_rels;
    add(master_rels, "theme", "../theme/theme" + std::to_string(notes_theme) + ".xml");
    TRY(a.insert("/ppt/notesMasters/notesMaster1.xml", type_of("notesMaster"), parts::notes_master_xml(),
                 std::move(master_rels)));
    for (std::size_t i = 0; i < slide_count; ++i) {
      const auto& notes = presentation.slides[i].notes;
      if (!notes) continue;
      const std::string n = std::to_string(i + 1);
      Relationships notes_rels;
      add(notes_rels, "notesMaster", "../notesMasters/notesMaster1.xml");
      add(notes_rels, "slide", "../slides/slide" + n + ".xml");
      TRY(a.insert("/ppt/notesSlides/notesSlide" + n + ".xml", type_of("notesSlide"), parts::notes_slide_xml(notes),
                   std::move(notes_rels)));
    }
    TRY(a.insert("/ppt/theme/theme" + std::to_string(notes_theme) + ".xml", kThemeType,
                 theme::theme_xml(presentation.theme)));
  }
  TRY(a.insert("/ppt/theme/theme1.xml", kThemeType, primary_theme(presentation, context)));
  for (std::size_t d = 1; d < designs.size(); ++d)
    TRY(a.insert("/ppt/theme/theme" + std::to_string(designs[d].index) + ".xml", kThemeType,
                 theme::theme_xml(*designs[d].theme)));
  TRY(a.insert("/ppt/presProps.xml", type_of("presProps"), props::pres_props_xml(presentation.show_settings)));
  TRY(a.insert("/ppt/viewProps.xml", type_of("viewProps"), props::view_props_xml(presentation.view)));
  TRY(a.insert("/ppt/tableStyles.xml", type_of("tableStyles"),
               tablestyle::table_styles_xml(presentation, context.default_table_style)));
  for (auto& media : media_parts.parts)
    TRY(a.insert("/ppt/" + media.name, std::move(media.content_type), std::move(media.bytes)));
  for (auto& chart : media_parts.charts) {
    TRY(a.insert("/ppt/" + chart.name, kChartType, std::move(chart.bytes), std::move(chart.rels)));
    if (chart.workbook) TRY(a.insert("/ppt/" + chart.workbook->name, kWorkbookType, std::move(chart.workbook->bytes)));
    if (chart.theme)
      TRY(a.insert("/ppt/" + chart.theme->name, std::string(kThemeOverrideType), std::move(chart.theme->bytes)));
  }
  const auto& kept = context.document_props;
  TRY(a.insert("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml",
               kept.core ? parts::core_xml_saved(*kept.core, context.saved_at) : parts::core_xml()));
  TRY(a.insert("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml",
               parts::app_xml(slide_count)));
  if (kept.custom) TRY(a.insert("/docProps/custom.xml", std::string(parts::kCustomPropsContentType), *kept.custom));
  auto& root = a.package.package_relationships_mut();
  add(root, "officeDocument", "ppt/presentation.xml");
  root.add_with_mode(std::string(parts::kCorePropsType), "docProps/core.xml", TargetMode::Internal);
  add(root, "extended-properties", "docProps/app.xml");
  if (kept.custom)
    root.add_with_mode(std::string(parts::kCustomPropsType), "docProps/custom.xml", TargetMode::Internal);
  return TRY(a.package.write());
}

}  // namespace fmt_pptx::write
