#include "fmt_pptx/read/picture.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/exact.hpp"
#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/drawing/fill_line.hpp"
#include "fmt_pptx/drawing/xfrm.hpp"
#include "fmt_pptx/geom/geometry.hpp"
#include "fmt_pptx/parts/builtin_poster.hpp"
#include "fmt_pptx/read/media_import.hpp"
#include "fmt_pptx/read/shape_context.hpp"
#include "fmt_pptx/read/style_refs.hpp"
#include "fmt_pptx/warn/note.hpp"
#include "model_prisk/clip/media_type.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::read {

namespace {

using fmt_ooxml::part_name::PartName;
using model_prisk::shape::Shape;
using xml::El;
namespace picture = model_prisk::picture;
namespace clip = model_prisk::clip;

double ratio(const El& el, std::string_view name, double fallback = 0) {
  auto v = el.attr(name);
  auto n = v ? xml::parse_i64(*v) : std::nullopt;
  return n ? static_cast<double>(*n) / 100000.0 : fallback;
}

std::int64_t emu(const El& el, std::string_view name) {
  auto v = el.attr(name);
  return v ? xml::parse_i64(*v).value_or(0) : 0;
}

const El* sp_pr_of(const El& pic) { return pic.child("spPr"); }

// The picture's blipFill; one that stands in an mc:AlternateContent is taken from its Fallback (the
// form every reader understands), else from its Choice, as the shape tree reads such content.
const El* blip_fill_of(const El& pic) {
  if (const El* own = pic.child("blipFill")) return own;
  for (const El* child : pic.elements()) {
    if (child->name != "AlternateContent") continue;
    const El* branch = child->child("Fallback");
    if (!branch || !branch->child("blipFill")) branch = child->child("Choice");
    if (const El* fill = branch ? branch->child("blipFill") : nullptr) return fill;
  }
  return nullptr;
}

model_prisk::shape::Line line_of(Reader& reader, const El& pic) {
  auto style = read_style(pic.child("style"), reader.warnings);
  const El* sp_pr = sp_pr_of(pic);
  return drawing::read_line(sp_pr ? sp_pr->child("ln") : nullptr, style.line, reader.warnings);
}

// The shape's own frame, mapped into the tree's frame; none without spPr/xfrm.
std::optional<model_prisk::shape::Transform> own_frame(const El& pic, const ChildFrame& frame,
                                                       warn::Warnings& warnings) {
  const El* sp_pr = sp_pr_of(pic);
  const El* xfrm = sp_pr ? sp_pr->child("xfrm") : nullptr;
  if (!xfrm) return std::nullopt;
  return frame.map(drawing::read_xfrm(*xfrm, warnings));
}

Shape base_shape(Reader& reader, const El& pic, model_prisk::shape::Transform transform) {
  Shape shape;
  auto nv = read_non_visual(pic, "nvPicPr");
  shape.id = model_prisk::NodeId{nv.id};
  shape.name = std::move(nv.name);
  shape.alt = std::move(nv.alt);
  shape.transform = transform;
  shape.line = line_of(reader, pic);
  return shape;
}

void read_blip_children(Reader& reader, const El& blip, picture::PictureProps& props) {
  for (const El* child : blip.elements()) {
    const std::string& name = child->name;
    if (name == "lum") {
      props.brightness = ratio(*child, "bright");
      props.contrast = ratio(*child, "contrast");
    } else if (name == "extLst") {
      if (const El* bc = child->find("brightnessContrast")) {
        props.brightness = ratio(*bc, "bright");
        props.contrast = ratio(*bc, "contrast");
      }
    } else if (name == "grayscl") {
      props.recolor = picture::Grayscale{};
    } else if (name == "biLevel") {
      props.recolor = picture::BlackWhite{ratio(*child, "thresh")};
    } else if (name == "duotone") {
      std::vector<core_model::color::Rgb> colors;
      for (const El* c : child->elements())
        if (auto color = drawing::color_of(*c, reader.warnings))
          colors.push_back(reader.presentation.theme.resolve(*color));
      if (colors.size() != 2) {
        reader.warnings.add(warn::Note::create(warn::Code::PictureDuotone));
      } else if (colors[0] == core_model::color::Rgb{0, 0, 0} &&
                 colors[1] == core_model::color::Rgb{0xD9, 0xC3, 0xA5}) {
        props.recolor = picture::Sepia{};
      } else {
        props.recolor = picture::Duotone{colors[0], colors[1]};
      }
    } else if (name == "alphaModFix") {
      props.transparency = std::clamp(1.0 - ratio(*child, "amt", 1.0), 0.0, 1.0);
    } else {
      reader.warnings.add(warn::Note::create(warn::Code::PictureEffect).with("effect", name));
    }
  }
}

picture::PictureProps read_picture_props(Reader& reader, const El& pic, const El& blip_fill, const El& blip,
                                         const model_prisk::shape::Transform& transform) {
  picture::PictureProps props;
  if (const El* src = blip_fill.child("srcRect"))
    props.crop = picture::Crop{ratio(*src, "l"), ratio(*src, "t"), ratio(*src, "r"), ratio(*src, "b")};
  if (blip_fill.child("tile")) reader.warnings.add(warn::Note::create(warn::Code::PictureTiled));
  read_blip_children(reader, blip, props);
  if (const El* sp_pr = sp_pr_of(pic)) {
    const El* prst = sp_pr->child("prstGeom");
    const bool other_preset = prst && prst->attr("prst") != std::optional<std::string_view>("rect");
    if (other_preset || sp_pr->child("custGeom")) {
      auto geometry = geom::read_geometry(sp_pr, reader.warnings, static_cast<double>(transform.w),
                                          static_cast<double>(transform.h));
      if (geometry.preset != core_model::geometry::Preset(core_model::geometry::NamedPreset::Rect)) {
        props.geometry = std::move(geometry.preset);
        props.adjust = std::move(geometry.adjusts);
      }
    }
    if (const El* effects = sp_pr->child("effectLst"))
      for (const El* effect : effects->elements()) {
        if (effect->name != "outerShdw") {
          reader.warnings.add(warn::Note::create(warn::Code::PictureEffects));
          continue;
        }
        auto color = drawing::color_and_alpha(*effect, reader.warnings)
                         .value_or(drawing::ColorAlpha{core_model::color::Rgb{0, 0, 0}, 1});
        props.shadow = picture::Shadow{color.color, color.alpha, emu(*effect, "blurRad"), emu(*effect, "dist"),
                                       static_cast<double>(emu(*effect, "dir")) / 60000.0};
      }
  }
  return props;
}

std::optional<Shape> read_plain_picture(Reader& reader, const El& pic, const ChildFrame& frame, const SlideCtx& ctx) {
  const El* blip_fill = blip_fill_of(pic);
  const El* blip = blip_fill ? blip_fill->child("blip") : nullptr;
  if (!blip) {
    reader.warnings.add(warn::Note::create(warn::Code::PictureNoImage));
    return std::nullopt;
  }
  auto rid = blip->attr("embed");
  if (!rid) {
    reader.warnings.add(
        warn::Note::create(blip->attr("link") ? warn::Code::PictureLinked : warn::Code::PictureNoImage));
    return std::nullopt;
  }
  auto media = image_of(reader, ctx.part, *rid, {warn::Code::PictureDanglingImage, warn::Code::PictureImageMissing});
  if (!media) return std::nullopt;
  auto ref = placeholder_ref(pic, ctx, PlaceholderOf::Pic, reader.warnings);
  auto transform = own_frame(pic, frame, reader.warnings);
  if (!transform && ref)
    if (auto inherited = inherited_xfrm(reader.presentation, *ref->ph, ref->kind, ctx))
      transform = frame.relative(*inherited);
  if (!transform) {
    reader.warnings.add(warn::Note::create(warn::Code::ShapeNoPosition));
    return std::nullopt;
  }
  Shape shape = base_shape(reader, pic, *transform);
  if (ref && ref->kind) {
    shape.placeholder = ref->kind;
    shape.placeholder_idx = ref->idx;
  }
  shape.kind = model_prisk::shape::PictureShape{*media, read_picture_props(reader, pic, *blip_fill, *blip, *transform)};
  return shape;
}

// The p14:media extension's trims, fades and bookmarks.
void read_media_ext(const El& media, clip::MediaClip& clip) {
  if (const El* trim = media.child("trim")) {
    clip.trim_start_ms = read_ms(trim->attr("st"));
    clip.trim_end_ms = read_ms(trim->attr("end"));
  }
  if (const El* fade = media.child("fade")) {
    clip.fade_in_ms = read_ms(fade->attr("in"));
    clip.fade_out_ms = read_ms(fade->attr("out"));
  }
  if (const El* list = media.child("bmkLst"))
    for (const El* bmk : list->elements()) {
      if (bmk->name != "bmk") continue;
      std::string name(bmk->attr("name").value_or(""));
      if (name.empty() || std::ranges::any_of(clip.bookmarks, [&](const clip::Bookmark& b) { return b.name == name; }))
        continue;
      clip.bookmarks.push_back(clip::Bookmark{std::move(name), read_ms(bmk->attr("time"))});
    }
}

enum class Media : std::uint8_t { Clip, AsPicture, Dropped };

struct MediaRead {
  Media outcome;
  std::optional<Shape> shape;
};

MediaRead read_media(Reader& reader, const El& pic, const El& nv_pr, const El& file, clip::MediaKind kind,
                     const ChildFrame& frame, const SlideCtx& ctx) {
  const El* media_el = nv_pr.find("media");
  auto rid = media_el ? media_el->attr("embed") : std::nullopt;
  if (!rid) rid = file.attr("link");
  const auto* rels = reader.package.relationships(ctx.part);
  const auto* rel = rid && rels ? rels->get(*rid) : nullptr;
  if (!rel || rel->target_mode != fmt_ooxml::relationships::TargetMode::Internal) {
    reader.warnings.add(warn::Note::create(warn::Code::MediaLinked));
    return {Media::AsPicture, std::nullopt};
  }
  auto target = ctx.part.resolve(rel->target);
  if (!target) return {Media::AsPicture, std::nullopt};
  auto ext = target->extension();
  auto type = ext ? model_prisk::clip::media_content_type(*ext) : std::nullopt;
  auto id = media_of_part(reader, *target, type.value_or(kind == clip::MediaKind::Video ? "video/mp4" : "audio/mpeg"));
  if (!id) {
    reader.warnings.add(warn::Note::create(warn::Code::MediaMissing));
    return {Media::AsPicture, std::nullopt};
  }
  if (auto link = file.attr("link"))
    if (auto linked = internal_rel_target(reader.package, ctx.part, *link)) reader.consumed.insert(*linked);
  clip::MediaClip clip;
  clip.kind = kind;
  clip.media = *id;
  if (media_el && media_el->prefix == "p14") read_media_ext(*media_el, clip);
  auto transform = own_frame(pic, frame, reader.warnings);
  if (!transform) {
    reader.warnings.add(warn::Note::create(warn::Code::ShapeNoPosition));
    return {Media::Dropped, std::nullopt};
  }
  const El* blip_fill = blip_fill_of(pic);
  const El* blip = blip_fill ? blip_fill->child("blip") : nullptr;
  auto poster_rid = blip ? blip->attr("embed") : std::nullopt;
  if (auto poster = poster_rid ? internal_rel_target(reader.package, ctx.part, *poster_rid) : std::nullopt) {
    const auto* part = reader.package.part(*poster);
    if (part && part->data == parts::builtin_poster()) reader.consumed.insert(*poster);
    else clip.poster = media_of_part(reader, *poster, std::nullopt);
  }
  Shape shape = base_shape(reader, pic, *transform);
  shape.kind = std::move(clip);
  return {Media::Clip, std::move(shape)};
}

}  // namespace

std::uint32_t read_ms(std::optional<std::string_view> text) {
  auto v = text ? xml::parse_f64(*text) : std::nullopt;
  if (!v || !std::isfinite(*v)) return 0;
  double rounded = std::round(*v);
  if (rounded <= 0) return 0;
  constexpr double kMax = std::numeric_limits<std::uint32_t>::max();
  return rounded >= kMax ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(rounded);
}

std::optional<Shape> read_picture(Reader& reader, const El& pic, const ChildFrame& frame, const SlideCtx& ctx) {
  const El* nv = pic.child("nvPicPr");
  const El* nv_pr = nv ? nv->child("nvPr") : nullptr;
  const El* video = nv_pr ? nv_pr->child("videoFile") : nullptr;
  const El* audio = video || !nv_pr ? nullptr : nv_pr->child("audioFile");
  if (video || audio) {
    auto media = read_media(reader, pic, *nv_pr, video ? *video : *audio,
                            video ? clip::MediaKind::Video : clip::MediaKind::Audio, frame, ctx);
    if (media.outcome == Media::Clip) return std::move(media.shape);
    if (media.outcome == Media::Dropped) return std::nullopt;
  }
  return read_plain_picture(reader, pic, frame, ctx);
}

}  // namespace fmt_pptx::read
