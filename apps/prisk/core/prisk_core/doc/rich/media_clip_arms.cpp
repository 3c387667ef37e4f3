// The audio and video clip commands: a new clip on a slide, its playback settings, its poster.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/exact.hpp"
#include "model_prisk/clip/media_kind.hpp"
#include "prisk_core/doc/arm_texts.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/build_shape.hpp"
#include "prisk_core/doc/ids.hpp"

namespace prisk_core::doc {

namespace {

using model_prisk::clip::MediaClip;
using model_prisk::clip::MediaKind;
using model_prisk::shape::Shape;
using model_prisk::shape::Transform;
using model_prisk::slide::Slide;

// Audio shows as a small square icon; video as the largest 16:9 box within half the slide. Both
// centred.
Transform default_clip_box(MediaKind kind, const model_prisk::presentation::SlideSize& slide) {
  // Works in doubles from half the slide each way. On a slide of 9144000 by 6858000, a is 4572000
  // and b is 3429000; their ratio of about 1.33 is below 16:9, so the width limits the box: w is
  // 4572000, h is 2571750, and the centred corner lies at 2286000, 2143125.
  const auto sw = slide.width;
  const auto sh = slide.height;
  core_model::units::Emu w = 457200;
  core_model::units::Emu h = 457200;
  if (kind == MediaKind::Video) {
    constexpr double wide = 16.0 / 9.0;
    const double a = static_cast<double>(sw) * 0.5;
    const double b = static_cast<double>(sh) * 0.5;
    const bool wider = a / b > wide;
    // Rounding could give 0 on a tiny slide; the floor of 1 keeps both sides of the box positive.
    w = std::max<core_model::units::Emu>(base::round_half_away(wider ? b * wide : a), 1);
    h = std::max<core_model::units::Emu>(base::round_half_away(wider ? b : a / wide), 1);
  }
  return Transform{base::saturating_sub(sw, w) / 2, base::saturating_sub(sh, h) / 2, w, h};
}

// Playback settings and poster keep the defaults of MediaClip; only the kind and the media id come
// from the caller.
Shape clip_shape(NodeId id, const Transform& frame, MediaKind kind, core_model::media::MediaId media) {
  MediaClip clip;
  clip.kind = kind;
  clip.media = media;
  Shape shape;
  shape.id = id;
  shape.transform = frame;
  shape.kind = std::move(clip);
  shape.lock_aspect = true;
  shape.fill_default_name();
  return shape;
}

// Tells an unknown id from a shape of another kind, each with its own error. The callers here use
// it only as a check before they edit; the pointer leads into the document's own shape, so don't
// hold it across an edit.
Result<const MediaClip*> clip_of(const PriskDocument& document, NodeId id) {
  const auto found = document.presentation.find_shape(id);
  if (!found) return std::unexpected(PriskError{PriskError::UnknownShape{id}});
  const auto* clip = std::get_if<MediaClip>(&found->shape->kind);
  if (!clip) return std::unexpected(invalid("shape " + id_text(id) + " is no audio or video"));
  return clip;
}

}  // namespace

// The slide, type, frame and new id are checked before the bytes go into the store, so a refusal
// on any of them leaves no unused item behind.
Result<> exec_arm(PriskDocument& document, const command::InsertMedia& command, Changes& changes) {
  auto& p = document.presentation;
  if (!p.slide_index(command.slide)) return std::unexpected(PriskError{PriskError::UnknownSlide{command.slide}});
  const std::string_view type = command.content_type;
  // The match is case-sensitive: "video/mp4" passes, "Video/mp4" is refused.
  if (!type.starts_with("video/") && !type.starts_with("audio/"))
    return std::unexpected(invalid(command.content_type + " is no audio or video type"));
  const MediaKind kind = MediaKind::of_content_type(type);
  Transform frame;
  if (command.transform) {
    if (auto placed = check_transform(*command.transform); !placed) return std::unexpected(placed.error());
    frame = *command.transform;
  } else {
    frame = default_clip_box(kind, p.slide_size);
  }
  Ids ids = Ids::create(p);
  auto id = ids.resolve(p, changes, command.new_id);
  if (!id) return std::unexpected(id.error());
  auto stored = document.add_media(command.content_type, command.bytes_base64);
  if (!stored) return std::unexpected(stored.error());
  auto inverse = document.edit_slide(command.slide, changes, [&](Slide& s) -> Result<void> {
    s.shapes.push_back(clip_shape(*id, frame, kind, stored->id));
    return {};
  });
  if (!inverse) {
    // Only an item this command added is taken out again. When is_new is false the store held it
    // before, and other shapes may show it.
    if (stored->is_new) (void)p.media.remove(stored->id);
    return inverse;
  }
  return undo_with_media(std::move(*inverse), *stored);
}

Result<> exec_arm(PriskDocument& document, const command::SetMediaProps& command, Changes& changes) {
  // Every id is checked before the edit starts, so one shape of another kind refuses the whole
  // command, and the std::get below cannot throw.
  for (NodeId id : command.shapes)
    if (auto clip = clip_of(document, id); !clip) return std::unexpected(clip.error());
  return document.edit_shapes(command.shapes, changes, [&](Shape& shape) -> Result<void> {
    auto& clip = std::get<MediaClip>(shape.kind);
    command.patch.apply_to(clip);
    // The check runs on the clip with the patch already applied, so new values are judged together
    // with those the patch left alone.
    if (auto broken = clip.validate()) return std::unexpected(invalid(*broken));
    return {};
  });
}

// The old poster's bytes stay in the store: undo brings the reference to them back.
Result<> exec_arm(PriskDocument& document, const command::SetMediaPoster& command, Changes& changes) {
  if (auto clip = clip_of(document, command.shape); !clip) return std::unexpected(clip.error());
  const bool image = command.content_type && std::string_view(*command.content_type).starts_with("image/");
  // Either both parts are given and the type is an image, or neither is. With neither, poster
  // stays empty and the edit below clears the clip's poster. "image/png" without bytes is refused,
  // and so are bytes without a type.
  if ((command.content_type || command.bytes_base64) && !(image && command.bytes_base64))
    return std::unexpected(invalid("a poster frame needs an image type and its bytes"));
  auto slides = document.slides_of(std::span(&command.shape, 1));
  if (!slides) return std::unexpected(slides.error());
  StoredMedia stored;
  std::optional<core_model::media::MediaId> poster;
  if (command.content_type) {
    auto added = document.add_media(*command.content_type, *command.bytes_base64);
    if (!added) return std::unexpected(added.error());
    stored = *added;
    poster = added->id;
  }
  auto inverse = document.edit_slide(slides->front(), changes, [&](Slide& s) -> Result<void> {
    // Relies on the clip_of check above and on slides_of having named the slide that holds the
    // shape; neither the lookup nor the variant is tested again here.
    std::get<MediaClip>(s.find_shape_mut(command.shape)->kind).poster = poster;
    return {};
  });
  if (!inverse) {
    if (stored.is_new) (void)document.presentation.media.remove(stored.id);
    return inverse;
  }
  return undo_with_media(std::move(*inverse), stored);
}

static_assert(armed(command::MediaClipCommands{}));

}  // namespace prisk_core::doc
