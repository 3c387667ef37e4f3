// Backgrounds of slides, of a primary layout and of the primary master, and pictures stored to be
// one. Slides are edited in the slide scope and come back by "restoreSlideContent"; a layout or the
// master by the design snapshot.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/quoted.hpp"
#include "model_prisk/theme/pattern_fill.hpp"
#include "prisk_core/doc/arms.hpp"

namespace prisk_core::doc {

using model_prisk::theme::Background;

namespace {

bool picture_geometry_sound(const model_prisk::theme::PictureFill& picture) {
  const auto offset_ok = [](double v) { return std::isfinite(v) && std::abs(v) <= 10; };
  const auto scale_ok = [](double v) { return v >= 0.01 && v <= 100; };
  return std::ranges::all_of(picture.offsets, offset_ok) && std::ranges::all_of(picture.tile_offset, offset_ok) &&
         std::ranges::all_of(picture.tile_scale, scale_ok);
}

// The checks of a background about to be installed. A fill or a theme style is taken as it is.
Result<void> check_background_media(const PriskDocument& document, const std::optional<Background>& background) {
  if (!background) return {};
  if (const auto* picture = std::get_if<model_prisk::theme::PictureFill>(&*background)) {
    if (!document.presentation.media.get(picture->media))
      return std::unexpected(
          invalid("background picture " + std::to_string(picture->media.value) + " is not in the media store"));
    if (!(picture->transparency >= 0 && picture->transparency <= 1))
      return std::unexpected(invalid("background transparency must be 0\u20261"));
    if (!picture_geometry_sound(*picture))
      return std::unexpected(invalid("background picture offsets or scale out of range"));
  } else if (const auto* gradient = std::get_if<model_prisk::theme::BgGradient>(&*background)) {
    if (auto broken = gradient->validate()) return std::unexpected(invalid(*broken));
  } else if (const auto* pattern = std::get_if<model_prisk::theme::PatternFill>(&*background)) {
    if (!model_prisk::theme::is_pattern_preset(pattern->preset))
      return std::unexpected(invalid("unknown pattern " + base::quoted(pattern->preset)));
  }
  return {};
}

// The master's own background when none is given: the first background style in light 1.
Background master_default() { return model_prisk::master::SlideMaster{}.background; }

// Every id a slide; the ids in order with each repeat of the id just before it dropped.
Result<std::vector<NodeId>> target_slides(const PriskDocument& document, std::span<const NodeId> ids) {
  for (NodeId id : ids)
    if (!document.presentation.slide_index(id)) return std::unexpected(PriskError{PriskError::UnknownSlide{id}});
  std::vector<NodeId> out;
  out.reserve(ids.size());
  for (NodeId id : ids)
    if (out.empty() || out.back() != id) out.push_back(id);
  return out;
}

// Installs the background on the target, every check first. `hide` true hides the master's shapes
// behind it, false shows them, none leaves them.
Result<> set_background(PriskDocument& document, const command::BackgroundTarget& target,
                        const std::optional<Background>& background, std::optional<bool> hide, Changes& changes) {
  auto& p = document.presentation;
  if (std::holds_alternative<command::BackgroundTarget::Master>(target)) {
    if (hide) return std::unexpected(invalid("the master has no master graphics to hide"));
    if (auto checked = check_background_media(document, background); !checked) return std::unexpected(checked.error());
    auto inverse = document.design_snapshot();
    p.master.background = background ? *background : master_default();
    changes.design = true;
    return inverse;
  }
  if (const auto* kind = std::get_if<model_prisk::layout::LayoutKind>(&target)) {
    auto index = PriskDocument::layout_index(p.layouts, *kind);
    if (!index) return std::unexpected(index.error());
    if (auto checked = check_background_media(document, background); !checked) return std::unexpected(checked.error());
    auto inverse = document.design_snapshot();
    auto& layout = p.layouts[*index];
    layout.background = background;
    if (hide) layout.show_master_shapes = !*hide;
    changes.design = true;
    return inverse;
  }
  if (background && std::holds_alternative<Background::Style>(*background))
    return std::unexpected(invalid("slides take explicit background fills"));
  if (auto checked = check_background_media(document, background); !checked) return std::unexpected(checked.error());
  auto slides = target_slides(document, std::get<std::vector<NodeId>>(target));
  if (!slides) return std::unexpected(slides.error());
  return document.edit_slides(*slides, changes, [&](model_prisk::slide::Slide& slide) -> Result<void> {
    slide.background = background;
    if (hide) slide.show_master_shapes = !*hide;
    return {};
  });
}

// What puts a slide's old background back. A plain fill or none goes back the way it was set; any
// other background by "setBackground" where its checks take it, and else (a theme style, a pattern
// a file named that the list lacks, …) by the slide as it was, so that undo never gets stuck.
PriskCommand slide_background_inverse(const PriskDocument& document, model_prisk::slide::Slide old_slide) {
  const auto& old = old_slide.background;
  if (!old) return command::SetSlideBackground{old_slide.id, std::nullopt};
  if (const auto* fill = std::get_if<model_prisk::shape::Fill>(&*old))
    return command::SetSlideBackground{old_slide.id, *fill};
  if (!std::holds_alternative<Background::Style>(*old) && check_background_media(document, old))
    return command::SetBackground{std::vector{old_slide.id}, *old, std::nullopt};
  std::vector<model_prisk::slide::Slide> slides;
  slides.push_back(std::move(old_slide));
  return command::RestoreSlideContent{std::move(slides)};
}

}  // namespace

// A plain fill, set as it comes: no check, the master shapes and the slide's other content untouched.
Result<> exec_arm(PriskDocument& document, const command::SetSlideBackground& command, Changes& changes) {
  auto* slide = document.presentation.slide_mut(command.slide);
  if (!slide) return std::unexpected(PriskError{PriskError::UnknownSlide{command.slide}});
  auto inverse = slide_background_inverse(document, *slide);
  if (command.fill) slide->background = Background(*command.fill);
  else slide->background.reset();
  changes.slides.push_back(command.slide);
  return inverse;
}

Result<> exec_arm(PriskDocument& document, const command::SetBackground& command, Changes& changes) {
  return set_background(document, command.target, command.fill, command.hide_master_shapes, changes);
}

// The picture is stored first, so that the background can name it. When the background is
// refused, the store is put back as it was; when it was new, undo takes it out again once the
// background that showed it is gone.
Result<> exec_arm(PriskDocument& document, const command::SetBackgroundPicture& command, Changes& changes) {
  if (command.content_type.empty()) return std::unexpected(invalid("missing content type"));
  auto kept = document.presentation.media;
  auto stored = document.add_media(command.content_type, command.bytes_base64);
  if (!stored) return std::unexpected(stored.error());
  model_prisk::theme::PictureFill picture;
  picture.media = stored->id;
  picture.tile = command.tile;
  picture.transparency = command.transparency;
  auto inverse = set_background(document, command.target, Background(picture), std::nullopt, changes);
  if (!inverse) {
    document.presentation.media = std::move(kept);
    return inverse;
  }
  return undo_with_media(std::move(*inverse), *stored);
}

static_assert(armed(command::BackgroundCommands{}));

}  // namespace prisk_core::doc
