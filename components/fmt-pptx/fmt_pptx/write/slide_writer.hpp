#pragma once
// SlideWriter: writes the shape tree of one slide, layout or master part. It owns the part's XML
// text and relationships and what the part needs while its shapes are written: the XML id of
// every shape, one image relationship per media item, the hyperlink relationships, the animation
// targets and the media clips. Pictures, clips and picture backgrounds are in slide_pictures.cpp.
//
// Order of use: create; set `slide_prefix`, `layout` and `placeholder_indexes` where needed; write
// the part's root and p:cSld; `background` when the part has one; the tree start; `shape` for each
// top-level shape, stopping at the first error; the closing tags; then take `out`, `rels`, `media`
// and `targets`. An error rolls nothing back: the caller drops the writer and the package.

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core_model/media_id.hpp"
#include "fmt_ooxml/relationships.hpp"
#include "fmt_pptx/anim/write_timing.hpp"
#include "fmt_pptx/error.hpp"
#include "fmt_pptx/link/part_links.hpp"
#include "fmt_pptx/write/media_parts.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/shape/shape.hpp"
#include "model_prisk/theme/background.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::write {

using model_prisk::NodeId;
using model_prisk::shape::Shape;

class SlideWriter {
 public:
  // Gives every shape of the tree (depth first, a group before its children) its XML id from 2 on;
  // id 1 is the tree's own group properties. Never fails.
  static SlideWriter create(const model_prisk::presentation::Presentation& presentation,
                            fmt_ooxml::relationships::Relationships rels, MediaParts& media_parts,
                            std::span<const Shape> shapes);

  // One shape with everything below it.
  std::expected<void, Error> shape(const Shape& shape);

  std::expected<void, Error> background(const model_prisk::theme::Background& background);
  std::expected<void, Error> picture(const Shape& shape, core_model::media::MediaId media,
                                     const model_prisk::picture::PictureProps& props);
  std::expected<void, Error> media_shape(const Shape& shape, const model_prisk::clip::MediaClip& clip);

  // The pieces every shape kind shares: p:cNvPr (taking the next id), p:nvPr with the
  // placeholder role, and the head of a p:graphicFrame.
  void c_nv_pr(const Shape& shape);
  void nv_pr(const Shape& shape);
  void frame_start(const Shape& shape);

  xml::XmlOut out;
  fmt_ooxml::relationships::Relationships rels;
  std::vector<anim::MediaTarget> media;
  std::optional<model_prisk::layout::Layout> layout;
  const model_prisk::presentation::Presentation& presentation;
  MediaParts& media_parts;
  std::map<core_model::media::MediaId, std::string> media_rels;
  std::map<NodeId, anim::Target> targets;
  std::map<NodeId, std::uint32_t> shape_ids;
  std::map<NodeId, std::uint32_t> placeholder_indexes;
  std::map<std::string, std::string> link_map;
  std::string slide_prefix = "../slides/";
  std::uint32_t next_id = 2;

 private:
  SlideWriter(const model_prisk::presentation::Presentation& presentation, fmt_ooxml::relationships::Relationships rels,
              MediaParts& media_parts);
  link::PartLinks links();
  // The image relationship of this part for a media item, added on first use.
  std::expected<std::string, Error> image_rel(core_model::media::MediaId media);
  std::string add_rel(std::string_view type, std::string target);
  void auto_shape(const Shape& shape, const model_prisk::shape::AutoShape& auto_shape);
  void line_shape(const Shape& shape);
  std::expected<void, Error> group(const Shape& shape, const model_prisk::shape::GroupShape& group);
  void connector(const Shape& shape, const model_prisk::connector::Connector& connector);
  void table(const Shape& shape, const model_prisk::table::Table& table);
  std::expected<void, Error> chart(const Shape& shape, const model_prisk::chart::ChartShape& chart);
  void text_target(const Shape& shape, const model_prisk::text::TextBody& body);
};

// The relationship types the shape writers add.
inline constexpr std::string_view kImageRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr std::string_view kChartRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart";
inline constexpr std::string_view kThemeOverrideRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/themeOverride";
inline constexpr std::string_view kPackageRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/package";
inline constexpr std::string_view kMediaRelType = "http://schemas.microsoft.com/office/2007/relationships/media";
inline constexpr std::string_view kVideoRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/video";
inline constexpr std::string_view kAudioRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/audio";

}  // namespace fmt_pptx::write
