// The members of SlideWriter that write what refers to stored media: pictures, audio and video
// clips, and picture backgrounds.
#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "base/try.hpp"
#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/drawing/fill_line.hpp"
#include "fmt_pptx/drawing/xfrm.hpp"
#include "fmt_pptx/geom/geometry.hpp"
#include "fmt_pptx/master/write_background.hpp"
#include "fmt_pptx/write/numbers.hpp"
#include "fmt_pptx/write/slide_writer.hpp"

namespace fmt_pptx::write {

namespace {

using model_prisk::connector::ArrowEnd;
using model_prisk::picture::PictureProps;
using xml::Attr;
using xml::XmlOut;

// Bound to the p14 prefix on p14:media itself, so the extension does not depend on what the part's
// root declares.
constexpr std::string_view kP14Namespace = "http://schemas.microsoft.com/office/powerpoint/2010/main";
constexpr std::string_view kMediaExtUri = "{DAA4B4D4-6D71-4841-9C94-3DE7FCFB9230}";

// NaN is handed back unclamped and becomes 0 in `rounded`: a NaN transparency ends as amt="0" and
// a NaN threshold as thresh="0", so the attribute still holds a number.
double clamp01(double v) { return std::isnan(v) ? v : std::clamp(v, 0.0, 1.0); }

// p:cNvPicPr goes out in both cases because the schema requires it between p:cNvPr and p:nvPr; the
// lock child is the optional part.
void write_pic_locks(XmlOut& out, const Shape& shape) {
  if (!shape.lock_aspect) {
    out.empty("p:cNvPicPr");
    return;
  }
  out.start("p:cNvPicPr");
  out.empty("a:picLocks", {{"noChangeAspect", "1"}});
  out.end("p:cNvPicPr");
}

// Writes the transform alone. Callers must follow it with their own geometry and then the line, as
// p:spPr fixes that order.
void write_rect_sp_pr_head(XmlOut& out, const Shape& shape) {
  drawing::write_xfrm(out, shape.transform, drawing::XfrmOf::Shape);
}

void write_srgb(XmlOut& out, const core_model::color::Rgb& rgb) {
  const std::string hex = rgb.to_hex();
  out.empty("a:srgbClr", {{"val", hex}});
}

// The effects inside a:blip: transparency, recolouring, brightness and contrast, in that order.
void write_blip(XmlOut& out, std::string_view rid, const PictureProps& props) {
  const bool no_recolor = model_prisk::picture::is_no_recolor(props.recolor);
  if (props.transparency == 0 && props.brightness == 0 && props.contrast == 0 && no_recolor) {
    out.empty("a:blip", {{"r:embed", rid}});
    return;
  }
  out.start("a:blip", {{"r:embed", rid}});
  if (props.transparency != 0) {
    // amt is the opacity left, in thousandths of a percent: transparency 0.25 gives 0.75 * 100000
    // = 75000, while 1.5 is clamped to 1 and gives 0.
    const std::string amt = rounded_text((1 - clamp01(props.transparency)) * 100000);
    out.empty("a:alphaModFix", {{"amt", amt}});
  }
  const auto& recolor = props.recolor;
  if (std::holds_alternative<model_prisk::picture::Grayscale>(recolor)) {
    out.empty("a:grayscl");
  } else if (std::holds_alternative<model_prisk::picture::Sepia>(recolor)) {
    out.start("a:duotone");
    // Sepia is a duotone with fixed colours. The first child maps the dark end and the second the
    // light end, so the two lines cannot be swapped.
    out.empty("a:srgbClr", {{"val", "000000"}});
    out.empty("a:srgbClr", {{"val", "D9C3A5"}});
    out.end("a:duotone");
  } else if (const auto* bw = std::get_if<model_prisk::picture::BlackWhite>(&recolor)) {
    const std::string thresh = rounded_text(clamp01(bw->threshold) * 100000);
    out.empty("a:biLevel", {{"thresh", thresh}});
  } else if (const auto* duotone = std::get_if<model_prisk::picture::Duotone>(&recolor)) {
    out.start("a:duotone");
    write_srgb(out, duotone->dark);
    write_srgb(out, duotone->light);
    out.end("a:duotone");
  }
  if (props.brightness != 0 || props.contrast != 0) {
    // There is no clamp here and the sign survives: brightness -0.2 becomes bright="-20000". An
    // adjustment of 0 leaves its attribute out.
    const std::string bright = rounded_text(props.brightness * 100000);
    const std::string contrast = rounded_text(props.contrast * 100000);
    std::vector<Attr> attrs;
    if (props.brightness != 0) attrs.emplace_back("bright", bright);
    if (props.contrast != 0) attrs.emplace_back("contrast", contrast);
    out.empty("a:lum", attrs);
  }
  out.end("a:blip");
}

// Crop edges are fractions of the picture, written in thousandths of a percent. The test on the
// rounded text drops edges too small to count: left 0.1 with right 0.000001 gives l="10000" alone,
// because 0.1 rounds to "0". A negative edge keeps its sign. With four zero edges no a:srcRect is
// written.
void write_src_rect(XmlOut& out, const model_prisk::picture::Crop& crop) {
  if (crop.left == 0 && crop.top == 0 && crop.right == 0 && crop.bottom == 0) return;
  const std::array<std::pair<std::string_view, std::string>, 4> edges{{{"l", rounded_text(crop.left * 100000)},
                                                                       {"t", rounded_text(crop.top * 100000)},
                                                                       {"r", rounded_text(crop.right * 100000)},
                                                                       {"b", rounded_text(crop.bottom * 100000)}}};
  std::vector<Attr> attrs;
  for (const auto& [name, value] : edges)
    if (value != "0") attrs.emplace_back(name, value);
  out.empty("a:srcRect", attrs);
}

// Negative blur and distance are written as 0, since both attributes take no negative length.
void write_shadow(XmlOut& out, const model_prisk::picture::Shadow& shadow) {
  const std::string blur = std::to_string(std::max<core_model::units::Emu>(shadow.blur, 0));
  const std::string dist = std::to_string(std::max<core_model::units::Emu>(shadow.distance, 0));
  std::int64_t dir = 0;
  // Angles go out in 60000ths of a degree, wrapped into 0 to 21599999. The remainder keeps the
  // sign of the dividend, hence the correction: -45 gives -2700000, then 18900000 (315 degrees),
  // while 450 gives 27000000 and wraps to 5400000 (90 degrees). Infinity and NaN keep 0; infinity
  // would otherwise be rounded to an integer limit and wrap to a meaningless angle.
  if (std::isfinite(shadow.direction_deg)) {
    dir = rounded(shadow.direction_deg * 60000) % 21600000;
    if (dir < 0) dir += 21600000;
  }
  const std::string dir_text = std::to_string(dir);
  out.start("a:effectLst");
  out.start("a:outerShdw",
            {{"blurRad", blur}, {"dist", dist}, {"dir", dir_text}, {"algn", "tl"}, {"rotWithShape", "0"}});
  drawing::write_color_with_alpha(out, shadow.color, shadow.alpha);
  out.end("a:outerShdw");
  out.end("a:effectLst");
}

}  // namespace

// `media_rels` is asked first, so two pictures of one item in this part share a relationship id.
// When part_of fails, TRY returns before anything is added to `rels` or `media_rels`.
std::expected<std::string, Error> SlideWriter::image_rel(core_model::media::MediaId media) {
  if (auto known = media_rels.find(media); known != media_rels.end()) return known->second;
  const std::string name = TRY(media_parts.part_of(presentation, media, MediaAs::Image));
  std::string rid = add_rel(kImageRelType, "../" + name);
  media_rels.emplace(media, rid);
  return rid;
}

std::expected<void, Error> SlideWriter::picture(const Shape& shape, core_model::media::MediaId media,
                                                const PictureProps& props) {
  // Resolved before the first tag, so a failed media lookup leaves `out` as it was.
  const std::string rid = TRY(image_rel(media));
  out.start("p:pic");
  out.start("p:nvPicPr");
  c_nv_pr(shape);
  write_pic_locks(out, shape);
  nv_pr(shape);
  out.end("p:nvPicPr");
  out.start("p:blipFill");
  write_blip(out, rid, props);
  write_src_rect(out, props.crop);
  out.start("a:stretch");
  out.empty("a:fillRect");
  out.end("a:stretch");
  out.end("p:blipFill");
  out.start("p:spPr");
  write_rect_sp_pr_head(out, shape);
  // A picture without a geometry of its own is framed by a plain rectangle with no adjustments.
  if (props.geometry) {
    geom::write_geometry(out, *props.geometry, props.adjust);
  } else {
    out.start("a:prstGeom", {{"prst", "rect"}});
    out.empty("a:avLst");
    out.end("a:prstGeom");
  }
  drawing::write_line_with_ends(out, "a:ln", shape.line, ArrowEnd{}, ArrowEnd{});
  // p:spPr takes its effects after the line, so the shadow has to come last.
  if (props.shadow) write_shadow(out, *props.shadow);
  out.end("p:spPr");
  out.end("p:pic");
  return {};
}

// A clip is a p:pic that shows a poster image. Two relationships lead to the same stored part: the
// media type for r:embed on p14:media, and the video or audio type for r:link on the file element.
// The lookups that can fail are done before the first tag.
std::expected<void, Error> SlideWriter::media_shape(const Shape& shape, const model_prisk::clip::MediaClip& clip) {
  using model_prisk::clip::MediaKind;
  const std::string name = TRY(media_parts.part_of(presentation, clip.media, MediaAs::Clip));
  const bool video = clip.kind == MediaKind::Video;
  const std::string media_rid = add_rel(kMediaRelType, "../" + name);
  const std::string link_rid = add_rel(video ? kVideoRelType : kAudioRelType, "../" + name);
  const std::string poster =
      clip.poster ? TRY(media_parts.part_of(presentation, *clip.poster, MediaAs::Image)) : media_parts.builtin_poster();
  const std::string poster_rid = add_rel(kImageRelType, "../" + poster);

  out.start("p:pic");
  out.start("p:nvPicPr");
  // Read before c_nv_pr, which advances `next_id`. With next_id 5, both p:cNvPr and the media
  // entry get 5; read afterwards, the entry would hold the id of the following shape.
  const std::uint32_t spid = next_id;
  c_nv_pr(shape);
  media.push_back({.clip = clip, .spid = spid});
  write_pic_locks(out, shape);
  // Written out here and not through nv_pr, because p:nvPr has to hold the media file and the
  // extension.
  out.start("p:nvPr");
  out.empty(video ? "a:videoFile" : "a:audioFile", {{"r:link", link_rid}});
  out.start("p:extLst");
  out.start("p:ext", {{"uri", kMediaExtUri}});
  const bool trim = clip.trim_start_ms != 0 || clip.trim_end_ms != 0;
  const bool fade = clip.fade_in_ms != 0 || clip.fade_out_ms != 0;
  const std::array<Attr, 2> media_attrs{{{"xmlns:p14", kP14Namespace}, {"r:embed", media_rid}}};
  // Trim, fade and bookmarks are children of p14:media in schema order; with none of them the
  // element stays empty.
  if (!trim && !fade && clip.bookmarks.empty()) {
    out.empty("p14:media", media_attrs);
  } else {
    out.start("p14:media", media_attrs);
    // Each pair: (attribute, value), written only when the value is not 0.
    const auto write_pair = [&](std::string_view el, std::string_view a, std::uint32_t av, std::string_view b,
                                std::uint32_t bv) {
      const std::string at = std::to_string(av), bt = std::to_string(bv);
      std::vector<Attr> attrs;
      if (av != 0) attrs.emplace_back(a, at);
      if (bv != 0) attrs.emplace_back(b, bt);
      out.empty(el, attrs);
    };
    // A start of 1500 ms without an end trim gives st="1500" alone.
    if (trim) write_pair("p14:trim", "st", clip.trim_start_ms, "end", clip.trim_end_ms);
    if (fade) write_pair("p14:fade", "in", clip.fade_in_ms, "out", clip.fade_out_ms);
    if (!clip.bookmarks.empty()) {
      out.start("p14:bmkLst");
      for (const auto& bookmark : clip.bookmarks) {
        const std::string time = std::to_string(bookmark.time_ms);
        out.empty("p14:bmk", {{"name", bookmark.name}, {"time", time}});
      }
      out.end("p14:bmkLst");
    }
    out.end("p14:media");
  }
  out.end("p:ext");
  out.end("p:extLst");
  out.end("p:nvPr");
  out.end("p:nvPicPr");
  out.start("p:blipFill");
  // The fill shows the poster; the clip itself is reached through p:nvPr above.
  out.empty("a:blip", {{"r:embed", poster_rid}});
  out.start("a:stretch");
  out.empty("a:fillRect");
  out.end("a:stretch");
  out.end("p:blipFill");
  out.start("p:spPr");
  write_rect_sp_pr_head(out, shape);
  out.start("a:prstGeom", {{"prst", "rect"}});
  out.empty("a:avLst");
  out.end("a:prstGeom");
  drawing::write_line_with_ends(out, "a:ln", shape.line, ArrowEnd{}, ArrowEnd{});
  out.end("p:spPr");
  out.end("p:pic");
  return {};
}

std::expected<void, Error> SlideWriter::background(const model_prisk::theme::Background& background) {
  const auto* picture = std::get_if<model_prisk::theme::PictureFill>(&background);
  // A picture needs an image relationship of this part. Any other alternative goes to the master
  // writer, which is handed `out` but not `rels`.
  if (picture == nullptr) {
    master::write_background(out, background);
    return {};
  }
  const std::string rid = TRY(image_rel(picture->media));
  out.start("p:bg");
  out.start("p:bgPr");
  out.start("a:blipFill", {{"dpi", "0"}, {"rotWithShape", "1"}});
  // Negative and NaN transparency fail this test and leave the blip opaque; values above 1 count
  // as 1. For example, 0.3 gives amt="70000".
  if (picture->transparency > 0) {
    out.start("a:blip", {{"r:embed", rid}});
    const std::string amt = rounded_text((1 - std::min(picture->transparency, 1.0)) * 100000);
    out.empty("a:alphaModFix", {{"amt", amt}});
    out.end("a:blip");
  } else {
    out.empty("a:blip", {{"r:embed", rid}});
  }
  out.empty("a:srcRect");
  if (picture->tile) {
    // Tile offsets are rounded with no factor, scales go out in thousandths of a percent: a scale
    // of 0.5 gives 50000.
    const std::string tx = rounded_text(picture->tile_offset[0]), ty = rounded_text(picture->tile_offset[1]);
    const std::string sx = rounded_text(picture->tile_scale[0] * 100000);
    const std::string sy = rounded_text(picture->tile_scale[1] * 100000);
    out.empty("a:tile", {{"tx", tx}, {"ty", ty}, {"sx", sx}, {"sy", sy}, {"flip", "none"}, {"algn", "tl"}});
  } else {
    out.start("a:stretch");
    const auto& o = picture->offsets;
    // Offsets are fractions too, 0.1 giving 10000. A single one that is not 0 makes all four
    // attributes go out, zeros included.
    if (o[0] != 0 || o[1] != 0 || o[2] != 0 || o[3] != 0) {
      const std::string l = rounded_text(o[0] * 100000), t = rounded_text(o[1] * 100000);
      const std::string r = rounded_text(o[2] * 100000), b = rounded_text(o[3] * 100000);
      out.empty("a:fillRect", {{"l", l}, {"t", t}, {"r", r}, {"b", b}});
    } else {
      out.empty("a:fillRect");
    }
    out.end("a:stretch");
  }
  out.end("a:blipFill");
  // p:bgPr takes its effects after the fill; an empty list stands for none.
  out.empty("a:effectLst");
  out.end("p:bgPr");
  out.end("p:bg");
  return {};
}

}  // namespace fmt_pptx::write
