/*
 * Converts a part's shape elements into model shapes. read_part_tree sets the part's shape budget
 * and starts read_tree, which picks a reader by element name and calls itself for groups and
 * alternate content. The ChildFrame passed down places children relative to their group, while the
 * Reader carries the shared state: warnings, nesting depth and remaining budget. Shapes leave
 * read_tree still carrying file ids and unresolved links; read_part_shapes finishes both for parts
 * it reads, and other callers have to do so themselves.
 */
#include "fmt_pptx/read/shape_tree.hpp"

#include <string>
#include <utility>

#include "core_model/geometry/connector.hpp"
#include "core_model/geometry/presets/defs.hpp"
#include "fmt_pptx/drawing/fill_line.hpp"
#include "fmt_pptx/drawing/text_body.hpp"
#include "fmt_pptx/drawing/xfrm.hpp"
#include "fmt_pptx/geom/geometry.hpp"
#include "fmt_pptx/link/links_mut.hpp"
#include "fmt_pptx/link/resolve.hpp"
#include "fmt_pptx/read/chart_frame.hpp"
#include "fmt_pptx/read/drawn_frames.hpp"
#include "fmt_pptx/read/picture.hpp"
#include "fmt_pptx/read/placeholder_shapes.hpp"
#include "fmt_pptx/read/shape_context.hpp"
#include "fmt_pptx/read/shape_ids.hpp"
#include "fmt_pptx/read/style_refs.hpp"
#include "fmt_pptx/table/read_table.hpp"
#include "fmt_pptx/warn/note.hpp"
#include "model_prisk/shape/group_depth.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::read {

namespace {

using core_model::geometry::ConnectorKind;
using core_model::geometry::NamedPreset;
using core_model::geometry::Preset;
using model_prisk::connector::ArrowKind;
using model_prisk::shape::Shape;
using xml::El;

const El* child_of(const El* el, std::string_view name) { return el ? el->child(name) : nullptr; }

void noted(Reader& reader, warn::Code code) { reader.warnings.add(warn::Note::create(code)); }

// Name, file id and alt text from the non-visual properties.
void name_shape(Shape& shape, const El& element, std::string_view own_nv) {
  auto nv = read_non_visual(element, own_nv);
  // This is the file's id, held here for the time being; assign_ids later swaps it for a node id.
  shape.id = model_prisk::NodeId{nv.id};
  shape.name = std::move(nv.name);
  shape.alt = std::move(nv.alt);
}

bool has_arrow(const drawing::Arrows& arrows) {
  return arrows.head.kind != ArrowKind::None || arrows.tail.kind != ArrowKind::None;
}

// A group without its own xfrm is read with a default one, so its members are kept.
Shape read_group(Reader& reader, const El& grp, const ChildFrame& frame, const SlideCtx& ctx) {
  const El* xfrm_el = child_of(grp.child("grpSpPr"), "xfrm");
  drawing::Xfrm xfrm = xfrm_el ? drawing::read_xfrm(*xfrm_el, reader.warnings) : drawing::Xfrm{};
  Shape shape;
  name_shape(shape, grp, "nvGrpSpPr");
  shape.transform = frame.map(xfrm);
  // The depth is raised only while the members are read, so that siblings after this group see the
  // old value again. read_tree compares it with the limit.
  ++reader.group_depth;
  // The members' frame is built from both the raw xfrm and the mapped transform, so
  // shape.transform has to be set before this call.
  shape.kind = model_prisk::shape::GroupShape{read_tree(reader, grp, frame.inner(xfrm, shape.transform), ctx)};
  --reader.group_depth;
  return shape;
}

// A group nested deeper than groups may nest gives its members to the group around it, each placed
// where the group drew it; its own name and click action go.
void merge_into(std::vector<Shape>& shapes, Shape group, Reader& reader) {
  auto& members = std::get<model_prisk::shape::GroupShape>(group.kind).children;
  for (Shape& member : members) {
    // Member transforms are relative to the group that is going away. Combining them with its
    // transform makes them relative to the group around it, whose list they join. With several
    // levels too many, the innermost merges first and its members move outwards one level at a
    // time.
    member.transform = member.absolute_transform(group.transform);
    shapes.push_back(std::move(member));
  }
  reader.warnings.add(warn::Note::create(warn::Code::ShapeGroupsMerged)
                          .with("depth", std::to_string(model_prisk::shape::max_group_depth)));
}

// The adjust values a connector of that kind and bend count may have.
std::span<const core_model::geometry::presets::AdjustDefault> connector_adjusts(ConnectorKind kind,
                                                                                std::uint8_t bends) {
  // The zeros are starting values for the names; what matters here is which names a connector may
  // use.
  static constexpr core_model::geometry::presets::AdjustDefault kAdjusts[] = {{"adj1", 0}, {"adj2", 0}, {"adj3", 0}};
  if (kind == ConnectorKind::Straight || bends < 2) return {};
  // Two bends allow adj1, three allow adj1 and adj2, and more allow all three. Straight connectors
  // and those with fewer than two bends have returned above with none.
  return std::span(kAdjusts).first(bends == 2 ? 1 : bends == 3 ? 2 : 3);
}

// The attachment holds the file id of its target until remap_attachments translates it. A readable
// id is required, whereas a missing or unreadable idx becomes 0.
std::optional<model_prisk::connector::Attach> connection_end(const El* end) {
  auto id = end ? end->attr("id") : std::nullopt;
  auto file_id = id ? xml::parse_u32(*id) : std::nullopt;
  if (!file_id) return std::nullopt;
  auto idx = end->attr("idx");
  return model_prisk::connector::Attach{model_prisk::NodeId{*file_id}, idx ? xml::parse_u32(*idx).value_or(0) : 0};
}

std::optional<Shape> read_cxn(Reader& reader, const El& cxn, const ChildFrame& frame) {
  const El* sp_pr = cxn.child("spPr");
  const El* xfrm = child_of(sp_pr, "xfrm");
  // A connector has no placeholder to inherit a frame from, so without an xfrm it is dropped. Past
  // this test sp_pr is known to be non-null, as xfrm was found inside it.
  if (!xfrm) {
    noted(reader, warn::Code::ShapeNoPosition);
    return std::nullopt;
  }
  Shape shape;
  name_shape(shape, cxn, "nvCxnSpPr");
  shape.transform = frame.map(drawing::read_xfrm(*xfrm, reader.warnings));
  if (sp_pr->child("custGeom")) noted(reader, warn::Code::ConnectorCustomGeometry);
  model_prisk::connector::Connector connector;
  const El* prst_geom = sp_pr->child("prstGeom");
  auto prst = prst_geom ? prst_geom->attr("prst") : std::nullopt;
  if (prst) {
    // An unknown preset name leaves the connector's default kind and bends in place, and the shape
    // is kept with a warning.
    if (auto kind = ConnectorKind::from_prst(*prst)) {
      connector.kind = kind->first;
      connector.bends = kind->second;
    } else {
      reader.warnings.add(warn::Note::create(warn::Code::ConnectorKind).with("kind", std::string(*prst)));
    }
  }
  // Kind and bends must be settled by now, since they select the adjust names that are accepted.
  if (prst_geom)
    connector.adjust = geom::read_adjust(*prst_geom, connector_adjusts(connector.kind, connector.bends),
                                         prst.value_or("line"), reader.warnings);
  const El* c_nv = child_of(cxn.child("nvCxnSpPr"), "cNvCxnSpPr");
  connector.start = connection_end(child_of(c_nv, "stCxn"));
  connector.end = connection_end(child_of(c_nv, "endCxn"));
  auto style = read_style(cxn.child("style"), reader.warnings);
  const El* ln = sp_pr->child("ln");
  shape.line = drawing::read_line(ln, style.line, reader.warnings);
  auto arrows = drawing::read_arrows(ln, reader.warnings);
  connector.head = arrows.head;
  connector.tail = arrows.tail;
  if (auto fill = drawing::read_fill(*sp_pr, reader.warnings)) shape.fill = *fill;
  // A plain line that joins nothing and has no arrowheads becomes an ordinary line shape. Its text
  // stays unset, which is how it differs from the lines read_sp returns, as those get at least an
  // empty body.
  if ((!prst || *prst == "line") && !connector.start && !connector.end && !has_arrow(arrows)) {
    shape.kind = model_prisk::shape::AutoShape{Preset(NamedPreset::Line), {}, std::nullopt};
    return shape;
  }
  shape.kind = std::move(connector);
  return shape;
}

std::optional<Shape> read_table_frame(Reader& reader, const El& frame_el, const ChildFrame& frame) {
  const El* xfrm = frame_el.child("xfrm");
  if (!xfrm) {
    noted(reader, warn::Code::ShapeNoPosition);
    return std::nullopt;
  }
  auto raw = drawing::read_xfrm(*xfrm, reader.warnings);
  Shape shape;
  name_shape(shape, frame_el, "nvGraphicFramePr");
  shape.transform = frame.map(raw);
  // Rotation and flips are tested before the next two lines clear them; afterwards the loss could
  // not be noticed.
  if (raw.flip_h || raw.flip_v || shape.transform.rotation_deg != 0) noted(reader, warn::Code::TableRotation);
  shape.transform.rotation_deg = 0;
  shape.transform.flip_h = shape.transform.flip_v = false;
  const El* tbl = frame_el.find("tbl");
  if (!tbl) return std::nullopt;
  auto table = table::read_table(*tbl, reader.warnings, reader.table_cells);
  if (!table) return std::nullopt;
  shape.kind = std::move(*table);
  return shape;
}

std::optional<Shape> read_graphic_frame(Reader& reader, const El& frame_el, const ChildFrame& frame,
                                        const SlideCtx& ctx) {
  const El* data = frame_el.find("graphicData");
  auto uri = data ? data->attr("uri") : std::nullopt;
  // Only the end of the uri counts, so different namespace roots with the same ending lead to the
  // same reader.
  if (uri && uri->ends_with("/table")) return read_table_frame(reader, frame_el, frame);
  if (uri && uri->ends_with("/chart")) return read_chart_frame(reader, frame_el, frame, ctx.part);
  if (uri && uri->ends_with("/diagram")) return read_diagram_frame(reader, frame_el, frame, ctx);
  if (uri && uri->ends_with("/ole")) return read_object_frame(reader, frame_el, frame, ctx);
  noted(reader, warn::Code::ShapeGraphicFrames);
  return std::nullopt;
}

// The body properties a placeholder's text starts from: its layout's or master's definition.
model_prisk::text::BodyProps body_base(Reader& reader, const std::optional<PlaceholderRef>& ref, const SlideCtx& ctx) {
  // A plain shape, or a placeholder of unknown type, starts from default body properties.
  if (!ref || !ref->kind) return model_prisk::text::BodyProps{};
  if (const auto* def = ctx.layout.find(*ref->kind, ref->idx)) return def->body_defaults;
  if (const auto* def = reader.presentation.master.placeholder_for(*ref->kind)) return def->body_defaults;
  return model_prisk::text::BodyProps{};
}

}  // namespace

// Position is settled first, because a shape without one is dropped and the geometry is read
// against its size. Fill, line and text follow, and last comes the choice between connector and
// ordinary shape.
std::optional<Shape> read_sp(Reader& reader, const El& sp, const ChildFrame& frame, const SlideCtx& ctx) {
  auto style = read_style(sp.child("style"), reader.warnings);
  auto ref = placeholder_ref(sp, ctx, PlaceholderOf::Sp, reader.warnings);
  const El* sp_pr = sp.child("spPr");
  std::optional<model_prisk::shape::Transform> transform;
  // The shape's own xfrm wins, and a placeholder's inherited frame is looked up only without one.
  // The two need different conversions: map for coordinates written in the group's space, relative
  // for a frame that is on the slide.
  if (const El* xfrm = child_of(sp_pr, "xfrm")) {
    transform = frame.map(drawing::read_xfrm(*xfrm, reader.warnings));
  } else if (ref) {
    // The inherited frame is on the slide; inside a group it must be made relative to it.
    if (auto inherited = inherited_xfrm(reader.presentation, *ref->ph, ref->kind, ctx))
      transform = frame.relative(*inherited);
  }
  if (!transform) {
    noted(reader, warn::Code::ShapeNoPosition);
    return std::nullopt;
  }
  Shape shape;
  name_shape(shape, sp, "nvSpPr");
  shape.transform = *transform;
  auto geometry =
      geom::read_geometry(sp_pr, reader.warnings, static_cast<double>(transform->w), static_cast<double>(transform->h));
  auto own_fill = sp_pr ? drawing::read_fill(*sp_pr, reader.warnings) : std::nullopt;
  // A fill written on the shape wins over the style's. Which of the two was used matters again
  // below, where fill_ref is set.
  if (own_fill) shape.fill = *own_fill;
  else if (style.fill) shape.fill = model_prisk::shape::Fill(*style.fill);
  const El* ln = child_of(sp_pr, "ln");
  shape.line = drawing::read_line(ln, style.line, reader.warnings);
  auto arrows = drawing::read_arrows(ln, reader.warnings);
  shape.text_color = style.text;
  shape.effect_ref = style.effect;

  // A ph of unknown type can supply a position above, but from here on the shape counts as a plain
  // one.
  const bool known = ref && ref->kind;
  std::optional<model_prisk::text::TextBody> text;
  auto base = body_base(reader, ref, ctx);
  // A known placeholder without a txBody still gets an empty body with the inherited properties,
  // while a plain shape without one keeps no text at all.
  if (const El* tx_body = sp.child("txBody")) text = drawing::read_text_body(*tx_body, base, reader.warnings);
  else if (known) text = model_prisk::text::TextBody{base, {}};
  const bool line = geometry.preset == Preset(NamedPreset::Line);
  const bool no_text = !text || text->is_empty();

  // A line with arrowheads and no text is a connector; any other line drawn as a shape stays one,
  // with a text body (empty at least) that tells it from a connection line when it is written.
  if (!known && line && no_text && has_arrow(arrows)) {
    model_prisk::connector::Connector connector;
    connector.head = arrows.head;
    connector.tail = arrows.tail;
    shape.kind = std::move(connector);
    return shape;
  }
  // Arrowheads reach this point only on shapes that did not become connectors, such as a line with
  // text in it. AutoShape is given no arrowheads, hence the warning.
  if (has_arrow(arrows)) noted(reader, warn::Code::ConnectorArrowheads);
  if (line && !text) text = model_prisk::text::TextBody{base, {}};
  shape.kind = model_prisk::shape::AutoShape{std::move(geometry.preset), std::move(geometry.adjusts), std::move(text)};
  // Without a fill of its own the shape shows its style's theme fill (a gradient, say), kept as such.
  if (!own_fill && style.fill) shape.fill_ref = model_prisk::shape::FillRef{style.fill_index, *style.fill};
  if (known) {
    shape.placeholder = ref->kind;
    shape.placeholder_idx = ref->idx;
  }
  return shape;
}

// Results keep the order of the elements. The frame applies to every direct child, and groups
// derive a new one for their members.
std::vector<Shape> read_tree(Reader& reader, const El& tree, const ChildFrame& frame, const SlideCtx& ctx) {
  std::vector<Shape> shapes;
  // Name and geometry come from the individual readers; hidden, aspect lock and click action are
  // added here for whatever they return. An empty result adds nothing, its reader having been
  // responsible for any warning.
  auto keep = [&](std::optional<Shape> shape, const El& element) {
    if (shape) shapes.push_back(with_action(*std::move(shape), element, reader.warnings));
  };
  for (const El* child : tree.elements()) {
    const std::string& name = child->name;
    if (name == "sp" || name == "pic" || name == "grpSp" || name == "cxnSp" || name == "graphicFrame") {
      // A group counts with the shapes inside it.
      if (reader.shapes_left == 0) {
        // Only a flag is set, so that read_part_tree can give one warning however many shapes are
        // left out.
        reader.shapes_dropped = true;
        continue;
      }
      // The count falls before the shape is read, so a group pays for itself ahead of its members.
      // With 3 left, a group of three shapes uses 1 for itself and 2 for its first two members,
      // and the third is dropped. Elements that yield no shape still use up one.
      --reader.shapes_left;
    }
    if (name == "sp") {
      auto shape = read_sp(reader, *child, frame, ctx);
      // This has to look at the shape before the next line moves it away. The separate text box,
      // if there is one, follows its shape directly in the list and takes its flags and click
      // action from the same element.
      auto text_box = shape ? text_in_own_frame(*shape, *child, frame, reader.warnings) : std::nullopt;
      keep(std::move(shape), *child);
      keep(std::move(text_box), *child);
    } else if (name == "pic") {
      keep(read_picture(reader, *child, frame, ctx), *child);
    } else if (name == "grpSp") {
      // At the depth limit the group is still read in full, then dissolved into this list. It does
      // not pass through `keep`, but its members had their own flags and actions set when they
      // were read.
      if (reader.group_depth < model_prisk::shape::max_group_depth)
        keep(read_group(reader, *child, frame, ctx), *child);
      else merge_into(shapes, read_group(reader, *child, frame, ctx), reader);
    } else if (name == "cxnSp") {
      keep(read_cxn(reader, *child, frame), *child);
    } else if (name == "graphicFrame") {
      keep(read_graphic_frame(reader, *child, frame, ctx), *child);
    } else if (name == "contentPart") {
      noted(reader, warn::Code::ShapeInk);
    } else if (name == "AlternateContent") {
      // One branch alone is read, since both describe the same content and reading both would
      // duplicate it. Fallback is preferred to Choice. The branch is no group, so frame and depth
      // stay as they are, and its shapes have already been through `keep`.
      const El* branch = child->child("Fallback");
      if (!branch) branch = child->child("Choice");
      if (branch)
        for (Shape& shape : read_tree(reader, *branch, frame, ctx)) shapes.push_back(std::move(shape));
    } else if (name != "extLst" && name != "grpSpPr" && name != "nvGrpSpPr") {
      // The excluded names are a tree's own properties and extensions, not shapes, so they pass
      // without a warning.
      reader.warnings.add(warn::Note::create(warn::Code::ShapeElementDropped).with("name", child->qname()));
    }
  }
  return shapes;
}

std::vector<Shape> read_part_tree(Reader& reader, const El& tree, const SlideCtx& ctx) {
  // The budget is reset here and not in read_tree, whose nested calls for groups and alternate
  // content must share one count per part.
  reader.shapes_left = reader.content.part_shapes;
  reader.shapes_dropped = false;
  auto shapes = read_tree(reader, tree, ChildFrame{}, ctx);
  if (reader.shapes_dropped)
    reader.warnings.add(warn::Note::create(warn::Code::ShapeTooMany)
                            .with("part", ctx.part)
                            .with("limit", std::to_string(reader.content.part_shapes)));
  return shapes;
}

std::vector<Shape> read_part_shapes(Reader& reader, const fmt_ooxml::part_name::PartName& part, const El& sp_tree) {
  // The tree is rebuilt with the same name and attributes but without placeholder shapes, leaving
  // the parsed original untouched.
  El tree{sp_tree.name, sp_tree.prefix, sp_tree.attrs, {}};
  for (const El* kept : without_placeholders(sp_tree.elements())) tree.children.push_back(xml::Node::element(*kept));
  auto shapes = read_part_tree(reader, tree, SlideCtx::for_part(part));
  // Relationship ids have meaning only within their own part, so the links are resolved here, with
  // a resolver made for this part.
  link::links_mut(shapes, link::resolve_part_links(link::part_resolver(reader.package, part), reader.warnings));
  // The table starts empty for this part, because another part may use the same file ids for
  // different shapes.
  FileIds ids;
  for (Shape& shape : shapes) assign_ids(reader.presentation, shape, ids);
  // All ids must be assigned first: a connector can precede the shape it is attached to, and would
  // lose that end if it were translated inside the loop.
  if (remap_attachments(shapes, ids)) noted(reader, warn::Code::ConnectorMissingShapes);
  return shapes;
}

}  // namespace fmt_pptx::read
