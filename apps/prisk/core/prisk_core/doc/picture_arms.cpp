// The picture commands: a new picture (on the slide or in an empty placeholder), a new image for a
// picture, natural sizes, picture properties, the crop with its frame, and the reset of it all.
#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/base64.hpp"
#include "base/exact.hpp"
#include "prisk_core/doc/arm_texts.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/build_shape.hpp"
#include "prisk_core/doc/ids.hpp"
#include "prisk_core/image/natural_box.hpp"
#include "prisk_core/image/pixel_size.hpp"

namespace prisk_core::doc {

namespace {

using model_prisk::layout::PlaceholderKind;
using model_prisk::picture::Crop;
using model_prisk::shape::PictureShape;
using model_prisk::shape::Shape;
using model_prisk::shape::Transform;
using model_prisk::slide::Slide;
using Bytes = std::vector<std::uint8_t>;

// The frame of the part of the picture a new crop shows, the uncropped picture staying where it
// is on the slide. A crop that showed nothing gives no whole picture to work from.
Transform recrop_box(const Transform& frame, const Crop& from, const Crop& to) {
  const double vw = 1 - from.left - from.right;
  const double vh = 1 - from.top - from.bottom;
  if (!(vw > 0 && vh > 0)) return frame;
  const double fw = static_cast<double>(frame.w) / vw;
  const double fh = static_cast<double>(frame.h) / vh;
  const double x0 = static_cast<double>(frame.x) - from.left * fw;
  const double y0 = static_cast<double>(frame.y) - from.top * fh;
  Transform out = frame;
  out.x = base::round_half_away(x0 + to.left * fw);
  out.y = base::round_half_away(y0 + to.top * fh);
  out.w = std::max<core_model::units::Emu>(base::round_half_away((1 - to.left - to.right) * fw), 0);
  out.h = std::max<core_model::units::Emu>(base::round_half_away((1 - to.top - to.bottom) * fh), 0);
  return out;
}

Result<Bytes> decoded(std::string_view base64) {
  auto bytes = base::base64_decode(base64);
  if (!bytes) return std::unexpected(PriskError{PriskError::BadRequest{"invalid base64: " + bytes.error().message()}});
  return std::move(*bytes);
}

Result<void> has_content_type(const std::string& type) {
  if (type.empty()) return std::unexpected(invalid("missing content type"));
  return {};
}

Result<const PictureShape*> picture_of(const PriskDocument& document, NodeId id) {
  const auto found = document.presentation.find_shape(id);
  if (!found) return std::unexpected(PriskError{PriskError::UnknownShape{id}});
  const auto* picture = std::get_if<PictureShape>(&found->shape->kind);
  if (!picture) return std::unexpected(invalid("shape " + id_text(id) + " is not a picture"));
  return picture;
}

// The natural size of a picture from its stored bytes.
Result<image::NaturalSize> natural_size_of(const PriskDocument& document, const PictureShape& picture) {
  const auto& p = document.presentation;
  const auto* item = p.media.get(picture.media);
  if (!item) return std::unexpected(PriskError{PriskError::UnknownMedia{picture.media.value}});
  return image::natural_size(p.slide_size.width, p.slide_size.height, item->data.span());
}

// A body or picture placeholder on the slide's own list, holding no text.
bool takes_a_picture(const Shape& shape) {
  if (shape.placeholder != PlaceholderKind::Body && shape.placeholder != PlaceholderKind::Picture) return false;
  const auto* auto_shape = std::get_if<model_prisk::shape::AutoShape>(&shape.kind);
  return auto_shape && (!auto_shape->text || auto_shape->text->is_empty());
}

// The crop that lets the image fill the frame, cut equally on both sides where it overflows.
Crop filling_crop(const Bytes& bytes, const Transform& frame) {
  Crop crop;
  const auto px = image::pixel_size(bytes);
  if (!px || frame.w <= 0 || frame.h <= 0) return crop;
  const double a = static_cast<double>(px->width) / static_cast<double>(px->height);
  const double b = static_cast<double>(frame.w) / static_cast<double>(frame.h);
  if (a > b) crop.left = crop.right = (1 - b / a) * 0.5;
  if (a < b) crop.top = crop.bottom = (1 - a / b) * 0.5;
  return crop;
}

// The image's own aspect, fitted into the frame and centred in it; the frame as it is when the
// size is unknown or the frame is empty.
Transform refitted(const Bytes& bytes, const Transform& frame) {
  const auto px = image::pixel_size(bytes);
  if (!px || frame.w <= 0 || frame.h <= 0) return frame;
  const double pw = px->width;
  const double ph = px->height;
  const double s = std::min(static_cast<double>(frame.w) / pw, static_cast<double>(frame.h) / ph);
  Transform out = frame;
  out.w = std::max<core_model::units::Emu>(base::round_half_away(pw * s), 1);
  out.h = std::max<core_model::units::Emu>(base::round_half_away(ph * s), 1);
  out.x = base::saturating_add(frame.x, base::saturating_sub(frame.w, out.w) / 2);
  out.y = base::saturating_add(frame.y, base::saturating_sub(frame.h, out.h) / 2);
  return out;
}

// Every listed shape must be a picture; the first that is not decides the error.
Result<void> all_pictures(const PriskDocument& document, std::span<const NodeId> ids) {
  for (NodeId id : ids)
    if (auto picture = picture_of(document, id); !picture) return std::unexpected(picture.error());
  return {};
}

}  // namespace

Result<> exec_arm(PriskDocument& document, const command::InsertPicture& command, Changes& changes) {
  auto& p = document.presentation;
  const Slide* slide = p.slide(command.slide);
  if (!slide) return std::unexpected(PriskError{PriskError::UnknownSlide{command.slide}});
  const Shape* placeholder = nullptr;
  if (command.placeholder) {
    const auto it = std::ranges::find(slide->shapes, *command.placeholder, &Shape::id);
    if (it == slide->shapes.end())
      return std::unexpected(
          invalid("shape " + id_text(*command.placeholder) + " is not on slide " + id_text(command.slide)));
    if (!takes_a_picture(*it))
      return std::unexpected(
          invalid("shape " + id_text(*command.placeholder) + " is not an empty picture or content placeholder"));
    placeholder = &*it;
  }
  if (auto typed = has_content_type(command.content_type); !typed) return std::unexpected(typed.error());
  if (command.transform)
    if (auto placed = check_transform(*command.transform); !placed) return std::unexpected(placed.error());
  auto bytes = decoded(command.bytes_base64);
  if (!bytes) return std::unexpected(bytes.error());

  PictureShape picture;
  Shape shape;
  if (placeholder) {
    shape.transform = placeholder->transform;
    shape.placeholder = PlaceholderKind::Picture;
    shape.placeholder_idx = placeholder->placeholder_idx;
    picture.props.crop = filling_crop(*bytes, shape.transform);
  } else if (command.transform) {
    shape.transform = *command.transform;
  } else {
    shape.transform = image::natural_box(p.slide_size.width, p.slide_size.height, *bytes);
  }
  const std::optional<NodeId> replaced = command.placeholder;
  Ids ids = Ids::create(p);
  auto id = ids.resolve(p, changes, command.new_id);
  if (!id) return std::unexpected(id.error());

  const StoredMedia stored = document.store_media(command.content_type, std::move(*bytes));
  picture.media = stored.id;
  shape.id = *id;
  shape.kind = std::move(picture);
  shape.lock_aspect = true;
  shape.fill_default_name();
  auto inverse = document.edit_slide(command.slide, changes, [&](Slide& s) -> Result<void> {
    const auto at = replaced ? std::ranges::find(s.shapes, *replaced, &Shape::id) : s.shapes.end();
    if (at == s.shapes.end()) s.shapes.push_back(std::move(shape));
    else *at = std::move(shape);
    return {};
  });
  if (!inverse) {
    if (stored.is_new) (void)p.media.remove(stored.id);
    return inverse;
  }
  return undo_with_media(std::move(*inverse), stored);
}

// The picture keeps its crop and formatting; the old image stays in the store for undo.
Result<> exec_arm(PriskDocument& document, const command::ReplacePicture& command, Changes& changes) {
  auto picture = picture_of(document, command.shape);
  if (!picture) return std::unexpected(picture.error());
  if (auto typed = has_content_type(command.content_type); !typed) return std::unexpected(typed.error());
  auto bytes = decoded(command.bytes_base64);
  if (!bytes) return std::unexpected(bytes.error());
  const Transform frame = refitted(*bytes, document.presentation.find_shape(command.shape)->shape->transform);
  auto slides = document.slides_of(std::span(&command.shape, 1));
  if (!slides) return std::unexpected(slides.error());

  const StoredMedia stored = document.store_media(command.content_type, std::move(*bytes));
  auto inverse = document.edit_slide(slides->front(), changes, [&](Slide& s) -> Result<void> {
    Shape& shape = *s.find_shape_mut(command.shape);
    std::get<PictureShape>(shape.kind).media = stored.id;
    shape.transform = frame;
    return {};
  });
  if (!inverse) {
    if (stored.is_new) (void)document.presentation.media.remove(stored.id);
    return inverse;
  }
  return undo_with_media(std::move(*inverse), stored);
}

Result<> exec_arm(PriskDocument& document, const command::ResetPictureSize& command, Changes& changes) {
  std::unordered_map<NodeId, image::NaturalSize> sizes;
  for (NodeId id : command.shapes) {
    auto picture = picture_of(document, id);
    if (!picture) return std::unexpected(picture.error());
    auto size = natural_size_of(document, **picture);
    if (!size) return std::unexpected(size.error());
    sizes.emplace(id, *size);
  }
  return document.edit_shapes(command.shapes, changes, [&](Shape& shape) -> Result<void> {
    const auto& size = sizes.at(shape.id);
    shape.transform.w = size.w;
    shape.transform.h = size.h;
    return {};
  });
}

// The patch is taken as it comes: a crop that leaves nothing visible is the user's to undo.
Result<> exec_arm(PriskDocument& document, const command::SetPictureProps& command, Changes& changes) {
  if (auto pictures = all_pictures(document, command.shapes); !pictures) return std::unexpected(pictures.error());
  return document.edit_shapes(command.shapes, changes, [&](Shape& shape) -> Result<void> {
    command.patch.apply_to(std::get<PictureShape>(shape.kind).props);
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::CropPicture& command, Changes& changes) {
  auto picture = picture_of(document, command.shape);
  if (!picture) return std::unexpected(picture.error());
  const Crop& crop = command.crop;
  if (!(1 - crop.left - crop.right > 0 && 1 - crop.top - crop.bottom > 0))
    return std::unexpected(invalid("the crop leaves nothing visible"));
  Transform frame;
  if (command.transform) {
    if (auto placed = check_transform(*command.transform); !placed) return std::unexpected(placed.error());
    frame = *command.transform;
  } else {
    frame = recrop_box(document.presentation.find_shape(command.shape)->shape->transform, (*picture)->props.crop, crop);
  }
  return document.edit_shapes(std::span(&command.shape, 1), changes, [&](Shape& shape) -> Result<void> {
    shape.transform = frame;
    std::get<PictureShape>(shape.kind).props.crop = crop;
    return {};
  });
}

// Back to the whole picture with default properties; with "size" at its natural size too.
Result<> exec_arm(PriskDocument& document, const command::ResetPicture& command, Changes& changes) {
  std::unordered_map<NodeId, Transform> frames;
  for (NodeId id : command.shapes) {
    auto picture = picture_of(document, id);
    if (!picture) return std::unexpected(picture.error());
    Transform frame = recrop_box(document.presentation.find_shape(id)->shape->transform, (*picture)->props.crop, {});
    if (command.size) {
      auto size = natural_size_of(document, **picture);
      if (!size) return std::unexpected(size.error());
      frame.w = size->w;
      frame.h = size->h;
    }
    frames.emplace(id, frame);
  }
  return document.edit_shapes(command.shapes, changes, [&](Shape& shape) -> Result<void> {
    shape.transform = frames.at(shape.id);
    std::get<PictureShape>(shape.kind).props = {};
    return {};
  });
}

static_assert(armed(command::PictureCommands{}));

}  // namespace prisk_core::doc
