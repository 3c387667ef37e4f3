#include "fmt_pptx/read/drawn_frames.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/exact.hpp"
#include "fmt_pptx/drawing/xfrm.hpp"
#include "fmt_pptx/link/links_mut.hpp"
#include "fmt_pptx/link/resolve.hpp"
#include "fmt_pptx/read/media_import.hpp"
#include "fmt_pptx/read/picture.hpp"
#include "fmt_pptx/read/shape_context.hpp"
#include "fmt_pptx/read/shape_tree.hpp"
#include "fmt_pptx/read/text_part.hpp"
#include "fmt_pptx/warn/note.hpp"

namespace fmt_pptx::read {

namespace {

using fmt_ooxml::part_name::PartName;
using model_prisk::shape::AutoShape;
using model_prisk::shape::GroupShape;
using model_prisk::shape::Shape;
using xml::El;

void noted(Reader& reader, warn::Code code) { reader.warnings.add(warn::Note::create(code)); }

void name_from_frame(Shape& shape, const El& frame_el) {
  auto nv = read_non_visual(frame_el, "nvGraphicFramePr");
  shape.id = model_prisk::NodeId{nv.id};
  shape.name = std::move(nv.name);
  shape.alt = std::move(nv.alt);
}

// The drawing's shapes number themselves apart from the slide's: their ids would pair a slide's
// connector with a shape of the drawing. They get fresh ids with everything else.
void forget_file_ids(std::vector<Shape>& shapes) {
  for (Shape& shape : shapes) {
    shape.id = model_prisk::NodeId{0};
    if (auto* group = std::get_if<GroupShape>(&shape.kind)) forget_file_ids(group->children);
  }
}

// The diagram's parts the frame names (data, layout, style and colours), each resolved.
std::vector<PartName> diagram_parts(const Reader& reader, const El& rel_ids, const PartName& holder) {
  std::vector<PartName> parts;
  for (std::string_view name : {"dm", "lo", "qs", "cs"})
    if (auto rid = rel_ids.attr(name))
      if (auto target = internal_rel_target(reader.package, holder, *rid)) parts.push_back(*std::move(target));
  return parts;
}

// The drawing part of a diagram: its data part names it by a relationship id (dataModelExt
// relId) of the part that holds the frame, or of the data part itself.
std::optional<PartName> drawing_part(const Reader& reader, const PartName& data, const PartName& holder) {
  const auto* part = reader.package.part(data);
  if (!part) return std::nullopt;
  auto root = xml::parse(part->data, data.text());
  const El* ext = root ? root->find("dataModelExt") : nullptr;
  auto rid = ext ? ext->attr("relId") : std::nullopt;
  if (!rid) return std::nullopt;
  for (const PartName& source : {holder, data})
    if (auto target = internal_rel_target(reader.package, source, *rid); target && reader.package.part(*target))
      return target;
  return std::nullopt;
}

// A drawing being read cannot lead to itself through a diagram frame of its own.
struct InDrawing {
  Reader& reader;
  explicit InDrawing(Reader& r) : reader(r) { reader.in_drawing = true; }
  ~InDrawing() { reader.in_drawing = false; }
  InDrawing(const InDrawing&) = delete;
  InDrawing& operator=(const InDrawing&) = delete;
};

std::optional<Shape> dropped_frame(Reader& reader) {
  noted(reader, warn::Code::ShapeGraphicFrames);
  return std::nullopt;
}

// The oleObj elements of the frame, the fallback's first (its picture is the one meant for
// readers that do not know the choice), then one standing alone, then the choice's.
std::vector<const El*> objects_of(const El& data) {
  std::vector<const El*> objects;
  const El* alternate = data.child("AlternateContent");
  const El* fallback = alternate ? alternate->child("Fallback") : nullptr;
  const El* choice = alternate ? alternate->child("Choice") : nullptr;
  for (const El* holder : {fallback, &data, choice})
    if (const El* object = holder ? holder->child("oleObj") : nullptr) objects.push_back(object);
  return objects;
}

bool near(double a, double b) { return std::abs(a - b) <= 635.0; }  // 0.05 pt

El element(std::string name, std::string prefix, std::vector<std::pair<std::string, std::string>> attrs = {},
           std::vector<El> children = {}) {
  El el{std::move(name), std::move(prefix), std::move(attrs), {}};
  for (El& child : children) el.children.push_back(xml::Node::element(std::move(child)));
  return el;
}

// The v:shape of that id in a legacy drawing, inside groups too; null without one.
const El* legacy_shape(const El& el, std::string_view id) {
  for (const El* child : el.elements()) {
    if (child->name == "shape" && child->attr("id") == std::optional(id)) return child;
    if (const El* found = legacy_shape(*child, id)) return found;
  }
  return nullptr;
}

void collect_shape_ids(const El& el, std::set<std::string>& ids) {
  for (const El* child : el.elements()) {
    if (auto id = child->name == "shape" ? child->attr("id") : std::nullopt) ids.emplace(*id);
    collect_shape_ids(*child, ids);
  }
}

// The legacy drawings of the holding part whose every shape stands for an object now kept as its
// picture: they hold nothing more, and count as read.
void consume_legacy_drawings(Reader& reader, const PartName& holder, std::string_view spid) {
  auto& kept = reader.kept_objects[holder];
  kept.emplace(spid);
  const auto* rels = reader.package.relationships(holder);
  if (!rels) return;
  for (const auto& rel : *rels) {
    if (!rel.rel_type.ends_with("/vmlDrawing")) continue;
    auto drawing = internal_rel_target(reader.package, holder, rel.id);
    if (!drawing) continue;
    auto [ids, fresh] = reader.legacy_shape_ids.try_emplace(*drawing);
    if (fresh)
      if (const auto* part = reader.package.part(*drawing))
        if (auto root = xml::parse(part->data, drawing->text())) collect_shape_ids(*root, ids->second);
    if (!ids->second.empty() && std::ranges::includes(kept, ids->second)) reader.consumed.insert(*drawing);
  }
}

// The picture an object without a p:pic of its own has in the slide's legacy (VML) drawing, as
// older writers leave it: the v:shape of the object's spid, whose v:imagedata names the image by a
// relationship of the drawing part. Given as a p:pic of that image, read against that part.
struct LegacyPicture {
  El pic;
  PartName part;
};

std::optional<LegacyPicture> legacy_picture(const Reader& reader, const std::vector<const El*>& objects,
                                            const PartName& holder) {
  std::optional<std::string_view> spid;
  for (const El* object : objects)
    if ((spid = object->attr("spid"))) break;
  const auto* rels = spid ? reader.package.relationships(holder) : nullptr;
  if (!rels) return std::nullopt;
  for (const auto& rel : *rels) {
    if (!rel.rel_type.ends_with("/vmlDrawing")) continue;
    auto drawing = internal_rel_target(reader.package, holder, rel.id);
    const auto* part = drawing ? reader.package.part(*drawing) : nullptr;
    if (!part) continue;
    auto root = xml::parse(part->data, drawing->text());
    const El* shape = root ? legacy_shape(*root, *spid) : nullptr;
    const El* image = shape ? shape->child("imagedata") : nullptr;
    auto relid = image ? image->attr("relid") : std::nullopt;
    if (!relid) continue;
    El pic = element(
        "pic", "p", {},
        {element("nvPicPr", "p", {}, {element("cNvPr", "p"), element("cNvPicPr", "p"), element("nvPr", "p")}),
         element("blipFill", "p", {}, {element("blip", "a", {{"embed", std::string(*relid)}})}), element("spPr", "p")});
    return LegacyPicture{std::move(pic), *std::move(drawing)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Shape> read_diagram_frame(Reader& reader, const El& frame_el, const ChildFrame& frame,
                                        const SlideCtx& ctx) {
  const El* data = frame_el.find("graphicData");
  const El* rel_ids = data ? data->child("relIds") : nullptr;
  auto dm = rel_ids ? rel_ids->attr("dm") : std::nullopt;
  auto data_part = dm ? internal_rel_target(reader.package, ctx.part, *dm) : std::nullopt;
  auto drawing = data_part && !reader.in_drawing ? drawing_part(reader, *data_part, ctx.part) : std::nullopt;
  if (drawing && !reader.drawings.insert(*drawing).second) drawing.reset();
  const auto* drawing_bytes = drawing ? reader.package.part(*drawing) : nullptr;
  if (!drawing_bytes) return dropped_frame(reader);
  auto root = parse_text_part(reader.warnings, drawing_bytes->data, *drawing, reader.content);
  const El* tree = root ? root->child("spTree") : nullptr;
  if (!tree) return dropped_frame(reader);
  const El* xfrm = frame_el.child("xfrm");
  if (!xfrm) {
    noted(reader, warn::Code::ShapeNoPosition);
    return std::nullopt;
  }

  // The drawing is laid out in the frame's own size, from its corner.
  auto raw = drawing::read_xfrm(*xfrm, reader.warnings);
  Shape group;
  name_from_frame(group, frame_el);
  group.transform = frame.map(raw);
  drawing::Xfrm inner = raw;
  inner.ch_off = std::pair<std::int64_t, std::int64_t>{0, 0};
  inner.ch_ext = std::pair{raw.cx, raw.cy};
  std::vector<Shape> children;
  {
    InDrawing guard(reader);
    children = read_tree(reader, *tree, frame.inner(inner, group.transform), ctx);
  }
  forget_file_ids(children);
  // The drawing's text names its links by the drawing's own relationships, not the slide's.
  link::links_mut(children, link::resolve_part_links(link::part_resolver(reader.package, *drawing), reader.warnings));
  group.kind = GroupShape{std::move(children)};

  for (PartName& part : diagram_parts(reader, *rel_ids, ctx.part)) reader.consumed.insert(std::move(part));
  reader.consumed.insert(*drawing);
  noted(reader, warn::Code::ShapeDiagramDrawing);
  return group;
}

std::optional<Shape> read_object_frame(Reader& reader, const El& frame_el, const ChildFrame& frame,
                                       const SlideCtx& ctx) {
  const El* data = frame_el.find("graphicData");
  auto objects = data ? objects_of(*data) : std::vector<const El*>{};
  const El* pic = nullptr;
  for (const El* object : objects)
    if ((pic = object->child("pic"))) break;
  SlideCtx picture_ctx = ctx;
  std::optional<LegacyPicture> legacy = pic ? std::nullopt : legacy_picture(reader, objects, ctx.part);
  if (legacy) picture_ctx.part = legacy->part;
  if (!pic && !legacy) return dropped_frame(reader);

  // The picture stands where the frame does: its own frame is a copy of it, kept for readers that
  // do not know the object.
  El placed = pic ? *pic : std::move(legacy->pic);
  if (const El* own = frame_el.child("xfrm")) {
    El* sp_pr = placed.child("spPr");
    if (!sp_pr) {
      placed.children.push_back(xml::Node::element(El{"spPr", "p", {}, {}}));
      sp_pr = placed.children.back().as_element();
    }
    std::erase_if(sp_pr->children, [](const xml::Node& node) {
      const El* el = node.as_element();
      return el && el->name == "xfrm";
    });
    sp_pr->children.insert(sp_pr->children.begin(), xml::Node::element(*own));
  }
  auto shape = read_picture(reader, placed, frame, picture_ctx);
  if (!shape) return std::nullopt;
  name_from_frame(*shape, frame_el);
  shape->placeholder.reset();
  shape->placeholder_idx.reset();

  for (const El* object : objects)
    if (auto rid = object->attr("id"))
      if (auto target = internal_rel_target(reader.package, ctx.part, *rid)) reader.consumed.insert(*target);
  for (const El* object : objects)
    if (auto spid = object->attr("spid")) {
      consume_legacy_drawings(reader, ctx.part, *spid);
      break;
    }
  noted(reader, warn::Code::ShapeObjectPicture);
  return shape;
}

std::optional<Shape> text_in_own_frame(Shape& shape, const El& sp, const ChildFrame& frame, warn::Warnings& warnings) {
  auto* auto_shape = std::get_if<AutoShape>(&shape.kind);
  const El* text_xfrm = sp.child("txXfrm");
  if (!auto_shape || !text_xfrm || !auto_shape->text || auto_shape->text->is_empty()) return std::nullopt;
  auto raw = drawing::read_xfrm(*text_xfrm, warnings);
  auto box = frame.map(raw);
  const auto& own = shape.transform;
  auto rect =
      auto_shape->geometry.text_rect(auto_shape->adjust, static_cast<double>(own.w), static_cast<double>(own.h));
  const double x = static_cast<double>(own.x), y = static_cast<double>(own.y);
  const bool fits = raw.rot % 21600000 == 0 && near(static_cast<double>(box.x), x + rect.l) &&
                    near(static_cast<double>(box.y), y + rect.t) &&
                    near(static_cast<double>(box.x) + static_cast<double>(box.w), x + rect.r) &&
                    near(static_cast<double>(box.y) + static_cast<double>(box.h), y + rect.b);
  if (fits) return std::nullopt;

  // The text's turn is given against the shape's.
  const El* sp_pr = sp.child("spPr");
  const El* shape_xfrm = sp_pr ? sp_pr->child("xfrm") : nullptr;
  warn::Warnings read_before;  // the shape's own frame has had its warnings
  const std::int64_t shape_rot = shape_xfrm ? drawing::read_xfrm(*shape_xfrm, read_before).rot : 0;
  box.rotation_deg = rotation_of(base::saturating_add(shape_rot, raw.rot));
  box.flip_h = box.flip_v = false;
  Shape text_box;
  text_box.transform = box;
  text_box.text_color = shape.text_color;
  text_box.kind =
      AutoShape{core_model::geometry::Preset(core_model::geometry::NamedPreset::Rect), {}, std::move(auto_shape->text)};
  auto_shape->text.reset();
  return text_box;
}

}  // namespace fmt_pptx::read
