// The media clip commands and the two commands on the media store itself.
#include <algorithm>
#include <string>
#include <utility>

#include "base/base64.hpp"
#include "prisk_core/doc/arms.hpp"

namespace prisk_core::doc {

namespace {

using core_model::media::MediaId;
using model_prisk::presentation::Presentation;

bool in(const std::vector<MediaId>& ids, MediaId id) { return std::ranges::find(ids, id) != ids.end(); }

bool shows(const model_prisk::theme::Background& background, MediaId id) {
  const auto* picture = std::get_if<model_prisk::theme::PictureFill>(&background);
  return picture && picture->media == id;
}

bool shows(const std::optional<model_prisk::theme::Background>& background, MediaId id) {
  return background && shows(*background, id);
}

bool shows(const model_prisk::master::SlideMaster& master, const std::vector<model_prisk::layout::Layout>& layouts,
           MediaId id) {
  if (shows(master.background, id) || in(Presentation::media_of(master.shapes), id)) return true;
  return std::ranges::any_of(layouts, [&](const model_prisk::layout::Layout& layout) {
    return shows(layout.background, id) || in(Presentation::media_of(layout.shapes), id);
  });
}

// Whether anything of the presentation still shows or plays the item: a shape at any depth on a
// slide, master or layout of any design, a background, or a transition's sound.
bool in_use(const Presentation& p, MediaId id) {
  for (const auto& slide : p.slides) {
    if (shows(slide.background, id) || in(Presentation::media_of(slide.shapes), id)) return true;
    if (slide.transition && slide.transition->sound) {
      const auto* play = std::get_if<model_prisk::anim::PlaySound>(&*slide.transition->sound);
      if (play && play->media == id) return true;
    }
  }
  if (shows(p.master, p.layouts, id)) return true;
  return std::ranges::any_of(p.designs,
                             [&](const model_prisk::design::Design& d) { return shows(d.master, d.layouts, id); });
}

command::RestoreMedia restore_command(MediaId id, const core_model::media::Media& item) {
  return command::RestoreMedia{id, item.content_type, base::base64_encode(item.data.span())};
}

}  // namespace

// Sent on its own, a removal would leave pictures, clips or backgrounds pointing at nothing, so it
// is refused while anything refers to the item. The inverses that remove new bytes run it only
// after the content that referred to them is back as it was, and they replay unchecked.
Result<> exec_arm(PriskDocument& document, const command::RemoveMedia& command, Changes&) {
  auto& store = document.presentation.media;
  if (!store.get(command.id)) return std::unexpected(PriskError{PriskError::UnknownMedia{command.id.value}});
  if (!document.replaying() && in_use(document.presentation, command.id))
    return std::unexpected(invalid("media " + std::to_string(command.id.value) + " is still in use"));
  auto removed = store.remove(command.id);
  return restore_command(command.id, *removed);
}

// Restoring over an item that the id holds replaces it; the inverse then puts that item back
// rather than leaving the id empty, so undo loses nothing.
Result<> exec_arm(PriskDocument& document, const command::RestoreMedia& command, Changes&) {
  auto bytes = base::base64_decode(command.bytes_base64);
  if (!bytes) return std::unexpected(PriskError{PriskError::BadRequest{"invalid base64: " + bytes.error().message()}});
  auto& store = document.presentation.media;
  PriskCommand inverse = command::RemoveMedia{command.id};
  if (const auto* held = store.get(command.id)) inverse = restore_command(command.id, *held);
  store.insert_with_id(command.id, core_model::media::Media{command.content_type, std::move(*bytes)});
  return inverse;
}

static_assert(armed(command::MediaCommands{}));

}  // namespace prisk_core::doc
