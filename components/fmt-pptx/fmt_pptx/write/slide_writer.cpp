/*
 * Turns a tree of model shapes into PresentationML, in the order of the tree. `create` numbers the
 * whole tree ahead; `shape` then picks the writer for a shape's kind, and groups call it again for
 * their children. `c_nv_pr` hands out ids as elements are written, so it must follow the same walk
 * as the numbering, because connectors refer to the numbers given ahead. References to other parts
 * go into `rels`, while a chart's part, workbook and theme go into the shared `media_parts`.
 * Animation targets are begun in `c_nv_pr` and completed by `text_target`.
 */
#include "fmt_pptx/write/slide_writer.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <variant>

#include "base/try.hpp"
#include "fmt_ooxml/chart/chart_writer.hpp"
#include "fmt_pptx/chart/table_data.hpp"
#include "fmt_pptx/chart/workbook_xlsx.hpp"
#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/drawing/fill_line.hpp"
#include "fmt_pptx/drawing/text_body_writer.hpp"
#include "fmt_pptx/drawing/xfrm.hpp"
#include "fmt_pptx/geom/geometry.hpp"
#include "fmt_pptx/master/ph_attrs.hpp"
#include "fmt_pptx/table/write_table.hpp"

namespace fmt_pptx::write {

namespace {

using fmt_ooxml::relationships::TargetMode;
using model_prisk::connector::ArrowEnd;
using model_prisk::shape::AutoShape;
using model_prisk::shape::NoFill;
using xml::Attr;
using NamedPreset = core_model::geometry::NamedPreset;

constexpr std::string_view kTableUri = "http://schemas.openxmlformats.org/drawingml/2006/table";
constexpr std::string_view kChartUri = "http://schemas.openxmlformats.org/drawingml/2006/chart";
constexpr std::string_view kRelNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// `next` is passed by reference, so the count runs on through nested groups: a shape, a group of
// two and another shape get 2, 3, 4, 5 and 6, the group itself being 3. This must stay the order
// in which `c_nv_pr` is called. Should a NodeId occur twice, the later number replaces the earlier
// one.
void number_ids(std::span<const Shape> shapes, std::uint32_t& next, std::map<NodeId, std::uint32_t>& ids) {
  for (const auto& shape : shapes) {
    ids[shape.id] = next++;
    if (const auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind))
      number_ids(group->children, next, ids);
  }
}

bool has_fill(const model_prisk::shape::Fill& fill) { return !std::holds_alternative<NoFill>(fill); }

// Writes nothing unless the fill holds a colour, so callers that need an explicit "no fill" must
// write it themselves.
void write_solid_fill(xml::XmlOut& out, const model_prisk::shape::Fill& fill) {
  if (const auto* color = std::get_if<core_model::color::Color>(&fill)) {
    out.start("a:solidFill");
    drawing::write_color_with_alpha(out, *color, 1);
    out.end("a:solidFill");
  }
}

void write_plain_line(xml::XmlOut& out, const Shape& shape) {
  drawing::write_line_with_ends(out, "a:ln", shape.line, ArrowEnd{}, ArrowEnd{});
}

// An empty element, or one start tag holding a single empty lock element, as the locks ask.
void write_locked(xml::XmlOut& out, std::string_view name, std::string_view locks_name, std::span<const Attr> locks,
                  std::span<const Attr> attrs = {}) {
  if (locks.empty()) {
    out.empty(name, attrs);
    return;
  }
  out.start(name, attrs);
  out.empty(locks_name, locks);
  out.end(name);
}

// Presets that are not named ones give false, since the variant then holds another alternative.
bool is_line_preset(const core_model::geometry::Preset& preset) {
  const auto* named = std::get_if<NamedPreset>(&preset);
  return named != nullptr && *named == NamedPreset::Line;
}

}  // namespace

// Leaves `shape_ids` empty; `create` fills it. The presentation and the media parts are held by
// reference and must outlive the writer.
SlideWriter::SlideWriter(const model_prisk::presentation::Presentation& presentation_,
                         fmt_ooxml::relationships::Relationships rels_, MediaParts& media_parts_)
    : out(xml::XmlOut::create()), rels(std::move(rels_)), presentation(presentation_), media_parts(media_parts_) {}

SlideWriter SlideWriter::create(const model_prisk::presentation::Presentation& presentation,
                                fmt_ooxml::relationships::Relationships rels, MediaParts& media_parts,
                                std::span<const Shape> shapes) {
  SlideWriter writer(presentation, std::move(rels), media_parts);
  // Must equal the initial value of `next_id`: this counter predicts the ids, that one hands them
  // out.
  std::uint32_t next = 2;
  number_ids(shapes, next, writer.shape_ids);
  return writer;
}

link::PartLinks SlideWriter::links() {
  // The callback captures the address of the presentation and not `this`, so it does not depend on
  // where the writer itself lives.
  const auto* deck = &presentation;
  return link::PartLinks(
      rels,
      [deck](NodeId slide) -> std::optional<std::uint32_t> {
        // Slides are counted from 0 in the deck and from 1 in part names: index 0 gives 1. A slide
        // that is not in the deck gives no number.
        auto index = deck->slide_index(slide);
        if (!index) return std::nullopt;
        return static_cast<std::uint32_t>(*index + 1);
      },
      slide_prefix, link_map);
}

std::string SlideWriter::add_rel(std::string_view type, std::string target) {
  return rels.add_with_mode(std::string(type), std::move(target), TargetMode::Internal).id;
}

// Call this exactly once per shape, a group before its children. A second or missing call shifts
// the ids of the shapes after it away from `shape_ids`, and connectors would then attach to the
// wrong ones.
void SlideWriter::c_nv_pr(const Shape& shape) {
  const std::uint32_t id = next_id++;
  const std::string id_text = std::to_string(id);
  // An unnamed shape is numbered one below its id, since ids start at 2: the first shape of the
  // tree gets its default name followed by 1.
  const std::string name =
      shape.name.empty() ? std::string(shape.default_name()) + " " + std::to_string(id - 1) : shape.name;
  // Starts the animation target without text. It replaces an entry already there, so `text_target`
  // has to run later.
  targets[shape.id] = anim::Target{.paragraphs = {}, .spid = id, .has_text = false, .placeholder = false};
  std::vector<Attr> attrs{{"id", id_text}, {"name", name}};
  // An empty alternative text is treated like a missing one.
  if (shape.alt && !shape.alt->empty()) attrs.emplace_back("descr", *shape.alt);
  if (shape.hidden) attrs.emplace_back("hidden", "1");
  std::optional<link::LinkXml> link;
  // A click action comes first. A clip without one gets the media action, which has no
  // relationship and so an empty rid.
  if (shape.click_action) {
    auto sink = links();
    link = sink.link(*shape.click_action);
  } else if (std::holds_alternative<model_prisk::clip::MediaClip>(shape.kind)) {
    link = link::LinkXml{.rid = "", .action = "ppaction://media", .tooltip = std::nullopt};
  }
  if (!link) {
    out.empty("p:cNvPr", attrs);
    return;
  }
  out.start("p:cNvPr", attrs);
  link::write_hlink(out, *link);
  out.end("p:cNvPr");
}

// Looks up the placeholder's index and its definition in the layout to find the attributes of
// p:ph. A shape without a role gets an empty p:nvPr, as the element itself is required.
void SlideWriter::nv_pr(const Shape& shape) {
  if (!shape.placeholder) {
    out.empty("p:nvPr");
    return;
  }
  const auto kind = *shape.placeholder;
  const auto found = placeholder_indexes.find(shape.id);
  // 0 stands for "no index known", and the layout is then searched by kind alone.
  const std::uint32_t idx = found == placeholder_indexes.end() ? 0 : found->second;
  bool text_only = false;
  bool vertical = false;
  if (layout) {
    if (const auto* def = layout->find(kind, idx != 0 ? std::optional(idx) : std::nullopt)) {
      // The definition found may be of another kind than the one asked for, so its text-only flag
      // counts when the kinds agree. The vertical flag is taken either way. Without a layout or a
      // match both stay false.
      text_only = def->kind == kind && def->text_only;
      vertical = def->vertical;
    }
  }
  const auto ph = master::ph_attrs(kind, text_only ? master::TextOnly::Yes : master::TextOnly::No,
                                   vertical ? master::Vertical::Yes : master::Vertical::No, idx);
  std::vector<Attr> attrs(ph.begin(), ph.end());
  out.start("p:nvPr");
  out.empty("p:ph", attrs);
  out.end("p:nvPr");
}

// Leaves p:graphicFrame open: the caller must add a:graphic and the closing tag, as `table` and
// `chart` do. The transform is written here because a graphic frame uses p:xfrm and not the a:xfrm
// found in p:spPr.
void SlideWriter::frame_start(const Shape& shape) {
  out.start("p:graphicFrame");
  out.start("p:nvGraphicFramePr");
  c_nv_pr(shape);
  std::vector<Attr> locks{{"noGrp", "1"}};
  if (shape.lock_aspect) locks.emplace_back("noChangeAspect", "1");
  write_locked(out, "p:cNvGraphicFramePr", "a:graphicFrameLocks", locks);
  out.empty("p:nvPr");
  out.end("p:nvGraphicFramePr");
  const auto& t = shape.transform;
  const std::string x = std::to_string(t.x), y = std::to_string(t.y);
  // Sizes may not be negative in the format, so a negative one becomes 0; the offsets above may be
  // negative and are kept.
  const std::string cx = std::to_string(std::max<core_model::units::Emu>(t.w, 0));
  const std::string cy = std::to_string(std::max<core_model::units::Emu>(t.h, 0));
  out.start("p:xfrm");
  out.empty("a:off", {{"x", x}, {"y", y}});
  out.empty("a:ext", {{"cx", cx}, {"cy", cy}});
  out.end("p:xfrm");
}

std::expected<void, Error> SlideWriter::shape(const Shape& shape) {
  using Kind = model_prisk::shape::ShapeKind;
  if (const auto* auto_shape = std::get_if<Kind::Auto>(&shape.kind)) {
    // A line without a text body is a connection line; one that has a body (an empty one too) was
    // drawn as a shape and is written as one, with its text colour and style.
    if (is_line_preset(auto_shape->geometry) && !auto_shape->text && !shape.placeholder) line_shape(shape);
    else this->auto_shape(shape, *auto_shape);
    return {};
  }
  if (const auto* picture = std::get_if<Kind::Picture>(&shape.kind))
    return this->picture(shape, picture->media, picture->props);
  if (const auto* group = std::get_if<Kind::Group>(&shape.kind)) return this->group(shape, *group);
  if (const auto* connector = std::get_if<Kind::Connector>(&shape.kind)) {
    this->connector(shape, *connector);
    return {};
  }
  if (const auto* table = std::get_if<Kind::Table>(&shape.kind)) {
    this->table(shape, *table);
    return {};
  }
  // The alternative holds a handle to the chart, hence the second dereference.
  if (const auto* chart = std::get_if<Kind::Chart>(&shape.kind)) return this->chart(shape, **chart);
  // The other kinds have returned by now. A new kind added to the variant without a branch above
  // would make std::get throw here.
  return media_shape(shape, std::get<Kind::Media>(shape.kind));
}

// A p:cxnSp with no start or end attachment. It takes its id through `c_nv_pr` like other shapes,
// so a connector can still refer to it.
void SlideWriter::line_shape(const Shape& shape) {
  out.start("p:cxnSp");
  out.start("p:nvCxnSpPr");
  c_nv_pr(shape);
  std::vector<Attr> locks;
  if (shape.lock_aspect) locks.emplace_back("noChangeAspect", "1");
  write_locked(out, "p:cNvCxnSpPr", "a:cxnSpLocks", locks);
  out.empty("p:nvPr");
  out.end("p:nvCxnSpPr");
  out.start("p:spPr");
  drawing::write_xfrm(out, shape.transform, drawing::XfrmOf::Shape);
  out.start("a:prstGeom", {{"prst", "line"}});
  out.empty("a:avLst");
  out.end("a:prstGeom");
  write_solid_fill(out, shape.fill);
  write_plain_line(out, shape);
  out.end("p:spPr");
  out.end("p:cxnSp");
}

void SlideWriter::auto_shape(const Shape& shape, const AutoShape& auto_shape) {
  out.start("p:sp");
  out.start("p:nvSpPr");
  c_nv_pr(shape);
  std::vector<Attr> locks;
  if (shape.placeholder) locks.emplace_back("noGrp", "1");
  if (shape.lock_aspect) locks.emplace_back("noChangeAspect", "1");
  std::vector<Attr> attrs;
  const auto* named = std::get_if<NamedPreset>(&auto_shape.geometry);
  // A text box is recognised by its looks: a plain rectangle with a text body, no fill and no
  // line, that is not a placeholder. Giving it a fill or an outline turns it into an ordinary
  // shape in the output.
  const bool text_box = !shape.placeholder && named != nullptr && *named == NamedPreset::Rect && auto_shape.text &&
                        !has_fill(shape.fill) && !has_fill(shape.line.fill);
  if (text_box) attrs.emplace_back("txBox", "1");
  write_locked(out, "p:cNvSpPr", "a:spLocks", locks, attrs);
  nv_pr(shape);
  out.end("p:nvSpPr");
  out.start("p:spPr");
  drawing::write_xfrm(out, shape.transform, drawing::XfrmOf::Shape);
  geom::write_geometry(out, auto_shape.geometry, auto_shape.adjust);
  // A shape that shows its style's theme fill has no fill of its own.
  if (shape.fill_ref) {
  } else if (has_fill(shape.fill)) {
    write_solid_fill(out, shape.fill);
  } else {
    // Written explicitly, because leaving the fill out would let a placeholder inherit one from
    // its layout.
    out.empty("a:noFill");
  }
  write_plain_line(out, shape);
  out.end("p:spPr");
  // The style exists just to carry a text colour, an effect or a theme fill. Once it is there, the
  // schema wants its four references in this order, so the unused ones go out with idx 0.
  if (shape.text_color || shape.effect_ref != 0 || shape.fill_ref) {
    out.start("p:style");
    out.empty("a:lnRef", {{"idx", "0"}});
    if (shape.fill_ref) {
      out.start("a:fillRef", {{"idx", std::to_string(shape.fill_ref->index)}});
      drawing::write_color_with_alpha(out, shape.fill_ref->color, 1);
      out.end("a:fillRef");
    } else {
      out.empty("a:fillRef", {{"idx", "0"}});
    }
    if (shape.effect_ref != 0) {
      // A theme's effect styles are numbered 1 to 3, so a larger reference is capped: 7 is written
      // as 3.
      const std::string idx = std::to_string(std::min<unsigned>(shape.effect_ref, 3));
      out.start("a:effectRef", {{"idx", idx}});
      out.empty("a:schemeClr", {{"val", "accent1"}});
      out.end("a:effectRef");
    } else {
      out.empty("a:effectRef", {{"idx", "0"}});
    }
    // A shape without a text colour of its own gets a font reference without one, which reads
    // back as none.
    if (shape.text_color) {
      out.start("a:fontRef", {{"idx", "minor"}});
      drawing::write_color_with_alpha(out, *shape.text_color, 1);
      out.end("a:fontRef");
    } else {
      out.empty("a:fontRef", {{"idx", "minor"}});
    }
    out.end("p:style");
  }
  // The body follows p:style in p:sp. An empty body is written too, which keeps the shape apart
  // from one without text. `text_target` relies on the entry that `c_nv_pr` made above.
  if (auto_shape.text) {
    auto sink = links();
    drawing::write_text_body(out, "p:txBody", *auto_shape.text, sink);
    text_target(shape, *auto_shape.text);
  }
  out.end("p:sp");
}

// The entry must exist already: operator[] would otherwise create one without the shape's XML id.
// The paragraph list is cleared first, so a repeated call does not append to it.
void SlideWriter::text_target(const Shape& shape, const model_prisk::text::TextBody& body) {
  auto& target = targets[shape.id];
  target.has_text = true;
  target.placeholder = shape.placeholder.has_value();
  target.paragraphs.clear();
  for (const auto& paragraph : body.paragraphs) {
    // A paragraph counts as filled when a run has text or is a field, even a field whose text is
    // empty. Empty paragraphs are recorded as well, so positions in the list match those in the
    // body: "A", "", "B" gives true, false, true.
    const bool content =
        std::ranges::any_of(paragraph.runs, [](const auto& run) { return !run.text.empty() || run.field.has_value(); });
    target.paragraphs.push_back({.non_empty = content, .level = paragraph.props.level});
  }
}

std::expected<void, Error> SlideWriter::group(const Shape& shape, const model_prisk::shape::GroupShape& group) {
  out.start("p:grpSp");
  out.start("p:nvGrpSpPr");
  c_nv_pr(shape);
  std::vector<Attr> locks;
  if (shape.lock_aspect) locks.emplace_back("noChangeAspect", "1");
  write_locked(out, "p:cNvGrpSpPr", "a:grpSpLocks", locks);
  out.empty("p:nvPr");
  out.end("p:nvGrpSpPr");
  out.start("p:grpSpPr");
  drawing::write_xfrm(out, shape.transform, drawing::XfrmOf::Group);
  out.end("p:grpSpPr");
  // Going through `shape` allows groups within groups. The first error returns at once and leaves
  // p:grpSp open.
  for (const auto& child : group.children) TRY(this->shape(child));
  out.end("p:grpSp");
  return {};
}

// Attachments are looked up in `shape_ids`, which is complete before writing starts, so a
// connector may point to a shape that comes later in the tree.
void SlideWriter::connector(const Shape& shape, const model_prisk::connector::Connector& connector) {
  out.start("p:cxnSp");
  out.start("p:nvCxnSpPr");
  c_nv_pr(shape);
  struct End {
    std::string_view name;
    std::string id, idx;
  };
  std::vector<End> ends;
  // Start before end, as the schema orders the two elements. An end attached at site 2 to the
  // shape numbered 4 becomes id="4" idx="2".
  const std::array<std::pair<std::string_view, const std::optional<model_prisk::connector::Attach>*>, 2> attachments{
      {{"a:stCxn", &connector.start}, {"a:endCxn", &connector.end}}};
  for (auto [name, attach] : attachments) {
    if (!*attach) continue;
    const auto found = shape_ids.find((*attach)->shape);
    if (found == shape_ids.end()) continue;  // a shape on another part: the end stays loose
    ends.push_back({name, std::to_string(found->second), std::to_string((*attach)->site)});
  }
  if (ends.empty() && !shape.lock_aspect) {
    out.empty("p:cNvCxnSpPr");
  } else {
    out.start("p:cNvCxnSpPr");
    // The lock element has to precede the connections inside p:cNvCxnSpPr.
    if (shape.lock_aspect) out.empty("a:cxnSpLocks", {{"noChangeAspect", "1"}});
    for (const auto& end : ends) out.empty(end.name, {{"id", end.id}, {"idx", end.idx}});
    out.end("p:cNvCxnSpPr");
  }
  out.empty("p:nvPr");
  out.end("p:nvCxnSpPr");
  out.start("p:spPr");
  drawing::write_xfrm(out, shape.transform, drawing::XfrmOf::Shape);
  const std::string prst = connector.prst();
  out.start("a:prstGeom", {{"prst", prst}});
  geom::write_av_lst(out, connector.adjust);
  out.end("a:prstGeom");
  write_solid_fill(out, shape.fill);
  drawing::write_line_with_ends(out, "a:ln", shape.line, connector.head, connector.tail);
  out.end("p:spPr");
  out.end("p:cxnSp");
}

void SlideWriter::table(const Shape& shape, const model_prisk::table::Table& table) {
  frame_start(shape);
  out.start("a:graphic");
  out.start("a:graphicData", {{"uri", kTableUri}});
  // The sink lets links in the cells' text add their relationships to this part.
  auto sink = links();
  table::write_table(out, table, sink);
  out.end("a:graphicData");
  out.end("a:graphic");
  out.end("p:graphicFrame");
}

std::expected<void, Error> SlideWriter::chart(const Shape& shape, const model_prisk::chart::ChartShape& chart) {
  // One number names the chart, its workbook and its theme: the first chart gets chart1.xml,
  // Microsoft_Excel_Worksheet1.xlsx and themeOverride1.xml. It stays unique because the chart is
  // appended to `media_parts.charts` below, before another one is numbered.
  const std::size_t n = media_parts.charts.size() + 1;
  std::optional<EmbeddedWorkbook> workbook;
  fmt_ooxml::relationships::Relationships chart_rels;
  std::optional<std::string> workbook_rel;
  // An unsupported kind gets no workbook, and `workbook_rel` stays empty.
  if (!std::holds_alternative<core_model::chart::ChartKind::Unsupported>(chart.chart.kind)) {
    // The workbook's bytes come from the first source that has them: the one stored with the
    // chart, one already known for the same data, or a new one built from the data. A stored id
    // that finds nothing falls through to the other two.
    const auto* stored = chart.workbook ? presentation.media.get(*chart.workbook) : nullptr;
    std::string bytes;
    if (stored != nullptr) {
      const auto span = stored->data.span();
      bytes.assign(span.begin(), span.end());
    } else if (const auto* known = media_parts.known_workbook(chart.data)) {
      bytes.assign(known->span().begin(), known->span().end());
    } else {
      // The one step here that can return an error. It comes before the slide's XML, its
      // relationships and the chart list are touched.
      bytes = TRY(chart::workbook_xlsx(chart.data));
    }
    workbook = EmbeddedWorkbook{"embeddings/Microsoft_Excel_Worksheet" + std::to_string(n) + ".xlsx", std::move(bytes)};
    // The target is relative to the chart's own folder and belongs to the chart's relationships,
    // not to the slide's.
    workbook_rel =
        chart_rels.add_with_mode(std::string(kPackageRelType), "../" + workbook->name, TargetMode::Internal).id;
  }
  // The chart's own theme, whatever its kind: a read-only chart names it by no id either.
  std::optional<ChartThemePart> theme;
  if (const auto* stored = chart.theme_override ? presentation.media.get(*chart.theme_override) : nullptr) {
    const auto span = stored->data.span();
    theme = ChartThemePart{"theme/themeOverride" + std::to_string(n) + ".xml", std::string(span.begin(), span.end())};
    chart_rels.add_with_mode(std::string(kThemeOverrideRelType), "../" + theme->name, TargetMode::Internal);
  }
  // The pictures of the chart and plot areas' picture fills go into image parts of their own.
  std::vector<fmt_ooxml::chart::PictureRef> pictures;
  const std::array<std::pair<const std::optional<core_model::chart::ShapeFormat>*, fmt_ooxml::chart::PictureSlot>, 2>
      areas{{{&chart.chart.chart_area, fmt_ooxml::chart::PictureSlot::ChartArea},
             {&chart.chart.plot_area, fmt_ooxml::chart::PictureSlot::PlotArea}}};
  for (const auto& [format, slot] : areas) {
    const auto* fill = *format && (*format)->fill ? &*(*format)->fill : nullptr;
    const auto* picture = fill ? std::get_if<core_model::chart::AreaFill::Picture>(fill) : nullptr;
    // Areas without a format, without a fill, with another kind of fill or with a picture that has
    // no bytes add no image part.
    if (!picture || picture->media.data.empty()) continue;
    const std::string image = media_parts.image_part(picture->media);
    pictures.push_back(
        {slot, chart_rels.add_with_mode(std::string(kImageRelType), "../" + image, TargetMode::Internal).id});
  }
  const auto data = chart::TableData::create(chart);
  std::string part_bytes = fmt_ooxml::chart::write_chart_full(
      chart.chart, data, {.workbook_rel_id = workbook_rel, .transparent_chart_area = false}, pictures);
  std::string name = "charts/chart" + std::to_string(n) + ".xml";
  // Has to come before the push below, which moves `name` away.
  const std::string rid = add_rel(kChartRelType, "../" + name);
  media_parts.charts.push_back(
      {std::move(name), std::move(part_bytes), std::move(chart_rels), std::move(workbook), std::move(theme)});
  frame_start(shape);
  out.start("a:graphic");
  out.start("a:graphicData", {{"uri", kChartUri}});
  // Both prefixes are declared on the element itself, so it needs nothing from the part's root.
  // The slide holds just this reference; the chart's content is in its own part.
  out.empty("c:chart", {{"xmlns:c", kChartUri}, {"xmlns:r", kRelNamespace}, {"r:id", rid}});
  out.end("a:graphicData");
  out.end("a:graphic");
  out.end("p:graphicFrame");
  return {};
}

}  // namespace fmt_pptx::write
