#include "fmt_pptx/read/background.hpp"

#include <algorithm>
#include <string_view>

#include "fmt_pptx/master/background.hpp"
#include "fmt_pptx/read/media_import.hpp"
#include "fmt_pptx/warn/note.hpp"
#include "model_prisk/theme/picture_fill.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::read {

namespace {

using model_prisk::theme::Background;
using xml::El;

std::optional<std::int64_t> i64_of(const El* el, std::string_view name) {
  auto v = el ? el->attr(name) : std::nullopt;
  return v ? xml::parse_i64(*v) : std::nullopt;
}

std::optional<Background> picture_background(Reader& reader, const El& blip_fill,
                                             const fmt_ooxml::part_name::PartName& part) {
  const El* blip = blip_fill.child("blip");
  auto rid = blip ? blip->attr("embed") : std::nullopt;
  if (!rid) {
    reader.warnings.add(warn::Note::create(warn::Code::BackgroundNoImage));
    return std::nullopt;
  }
  auto media = image_of(reader, part, *rid, {warn::Code::BackgroundDanglingImage, warn::Code::BackgroundImageMissing});
  if (!media) return std::nullopt;
  model_prisk::theme::PictureFill fill;
  fill.media = *media;
  if (const El* alpha = blip->child("alphaModFix")) {
    auto amt = alpha->attr("amt");
    auto value = amt ? xml::parse_f64(*amt) : std::nullopt;
    if (value) fill.transparency = std::clamp(1.0 - *value / 100000.0, 0.0, 1.0);
  }
  const El* stretch = blip_fill.child("stretch");
  const El* rect = stretch ? stretch->child("fillRect") : nullptr;
  constexpr std::string_view kEdges[] = {"l", "t", "r", "b"};
  for (std::size_t i = 0; i < 4; ++i)
    fill.offsets[i] = static_cast<double>(i64_of(rect, kEdges[i]).value_or(0)) / 100000.0;
  if (const El* tile = blip_fill.child("tile")) {
    fill.tile = true;
    fill.tile_offset = {static_cast<double>(i64_of(tile, "tx").value_or(0)),
                        static_cast<double>(i64_of(tile, "ty").value_or(0))};
    auto scale = [&](std::string_view name) {
      auto v = i64_of(tile, name);
      return v ? std::clamp(static_cast<double>(*v) / 100000.0, 0.01, 100.0) : 1.0;
    };
    fill.tile_scale = {scale("sx"), scale("sy")};
  }
  return Background(fill);
}

}  // namespace

std::optional<Background> read_background(Reader& reader, const El& bg, const fmt_ooxml::part_name::PartName& part) {
  const El* props = bg.child("bgPr");
  if (const El* blip_fill = props ? props->child("blipFill") : nullptr)
    return picture_background(reader, *blip_fill, part);
  return master::read_background(bg, reader.warnings);
}

}  // namespace fmt_pptx::read
