// "insertSlides": slides copied in from another presentation with the layouts, designs and media
// they use. Everything the slides name (designs, layouts, media, node ids, links to slides) is
// mapped into this presentation; the slides are inserted only once every copy has passed its
// checks, and a refusal withdraws the media, designs and layouts added before it.
#include <algorithm>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "model_prisk/presentation/remap_attachments.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/build_shape.hpp"
#include "prisk_core/doc/ids.hpp"
#include "prisk_core/doc/rich/design_ids.hpp"
#include "prisk_core/doc/rich/imports.hpp"
#include "prisk_core/doc/rich/infer_layout.hpp"
#include "prisk_core/doc/rich/remap_media.hpp"
#include "prisk_core/doc/rich/slide_links.hpp"

namespace prisk_core::doc {

using core_model::media::MediaId;
using model_prisk::design::Design;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using model_prisk::presentation::Presentation;
using model_prisk::shape::Shape;
using model_prisk::slide::Slide;

namespace {

// The maps of one command from the sender's ids to this presentation's.
struct Maps {
  rich::MediaMap media;
  std::vector<MediaId> added_media;                                         // in the order added
  std::unordered_map<std::uint32_t, std::optional<std::uint32_t>> designs;  // none: the primary design
  std::unordered_map<LayoutKind, LayoutKind> layouts;                       // sent kind → added custom kind
};

// Content that names media the sender did not send cannot be placed: the id would show whatever
// item this presentation holds under it.
Result<void> check_sent(std::span<const Shape> shapes, const rich::MediaMap& media) {
  for (MediaId id : Presentation::media_of(shapes))
    if (!media.contains(id)) return std::unexpected(PriskError{PriskError::UnknownMedia{id.value}});
  return {};
}

// Shapes of a copied master, layout or slide aimed at this presentation's media.
Result<void> map_shapes_media(std::vector<Shape>& shapes, const rich::MediaMap& media) {
  if (auto sent = check_sent(shapes, media); !sent) return sent;
  rich::remap_media(shapes, media);
  return {};
}

// A picture background whose media was not sent is dropped; any other is mapped.
bool background_sent(const model_prisk::theme::Background& background, const rich::MediaMap& media) {
  auto id = rich::background_media(background);
  return !id || media.contains(*id);
}

void map_background(std::optional<model_prisk::theme::Background>& background, const rich::MediaMap& media) {
  if (!background) return;
  if (!background_sent(*background, media)) background.reset();
  else rich::remap_background(*background, media);
}

// A master, layout or layout list copied in: fresh shape ids, this presentation's media.
Result<void> adopt_layout(Presentation& p, Layout& layout, const rich::MediaMap& media) {
  if (auto numbered = rich::renumber_design_shapes(p, layout.shapes); !numbered) return numbered;
  if (auto mapped = map_shapes_media(layout.shapes, media); !mapped) return mapped;
  map_background(layout.background, media);
  return {};
}

Result<void> adopt_design(Presentation& p, Design& design, const rich::MediaMap& media) {
  if (auto numbered = rich::renumber_design_shapes(p, design.master.shapes); !numbered) return numbered;
  if (auto mapped = map_shapes_media(design.master.shapes, media); !mapped) return mapped;
  if (background_sent(design.master.background, media)) rich::remap_background(design.master.background, media);
  else design.master.background = model_prisk::master::SlideMaster{}.background;
  for (auto& layout : design.layouts)
    if (auto adopted = adopt_layout(p, layout, media); !adopted) return adopted;
  return {};
}

void store_media(Presentation& p, const core_model::media::MediaStore& sent, Maps& maps) {
  for (const auto& [id, item] : sent.iter()) {
    const auto count = p.media.size();
    const MediaId stored = p.media.insert(item.content_type, item.data);
    maps.media[id] = stored;
    if (p.media.size() > count) maps.added_media.push_back(stored);
  }
}

// Design mode: each design the slides use is this presentation's primary design or an equal
// extra design, or else is added as a new extra design.
Result<void> map_designs(Presentation& p, const command::InsertSlides& command, Maps& maps, Changes& changes) {
  const auto count = p.designs.size();
  for (const Slide& slide : command.slides) {
    const std::uint32_t d = slide.design.value_or(0);
    if (maps.designs.contains(d)) continue;
    const auto sent = std::ranges::find(command.designs, d, &Design::id);
    if (sent == command.designs.end())
      return std::unexpected(invalid("slide " + std::to_string(slide.id.value) + " uses design " + std::to_string(d) +
                                     " that was not sent"));
    const Design primary{0, p.master, {}, p.theme};
    if (primary.same_as(sent->master, sent->theme)) {
      maps.designs[d] = std::nullopt;
      continue;
    }
    const auto equal =
        std::ranges::find_if(p.designs, [&](const Design& e) { return e.same_as(sent->master, sent->theme); });
    if (equal != p.designs.end()) {
      maps.designs[d] = equal->id;
      continue;
    }
    Design added = *sent;
    added.id = p.next_design_id();
    if (auto adopted = adopt_design(p, added, maps.media); !adopted) return std::unexpected(adopted.error());
    maps.designs[d] = added.id;
    p.designs.push_back(std::move(added));
  }
  if (p.designs.size() > count) changes.design = true;
  return {};
}

// The sent layout of each kind; of two with one kind the later counts.
std::unordered_map<LayoutKind, const Layout*> sent_layouts(const command::InsertSlides& command) {
  std::unordered_map<LayoutKind, const Layout*> by_kind;
  for (const Layout& layout : command.layouts) by_kind[layout.kind] = &layout;
  return by_kind;
}

// Layout mode: each sent layout the slides use joins the primary layouts as a custom layout of a
// name none of them has.
Result<void> map_layouts(PriskDocument& document, const command::InsertSlides& command,
                         const std::unordered_map<LayoutKind, const Layout*>& sent, Maps& maps, Changes& changes) {
  Presentation& p = document.presentation;
  for (const Slide& slide : command.slides) {
    const auto found = sent.find(slide.layout);
    if (found == sent.end() || maps.layouts.contains(slide.layout)) continue;
    Layout added = *found->second;
    std::string name = document.unique_custom(added);
    added.name.clear();
    added.kind = LayoutKind::custom(std::move(name));
    if (auto adopted = adopt_layout(p, added, maps.media); !adopted) return std::unexpected(adopted.error());
    maps.layouts.emplace(slide.layout, added.kind);
    p.layouts.push_back(std::move(added));
  }
  if (!maps.layouts.empty()) changes.design = true;
  return {};
}

// Gives the copy its layout: a mapped custom layout or design as it is, or else the primary
// design's layout of its kind (or of the kind its placeholders call for) with the placeholders
// re-fitted.
Result<void> place_layout(const Presentation& p, const Slide& sent, Slide& slide, bool design_mode,
                          const std::unordered_map<LayoutKind, const Layout*>& layouts, const Maps& maps) {
  if (auto mapped = maps.layouts.find(sent.layout); mapped != maps.layouts.end()) {
    slide.layout = mapped->second;
    return {};
  }
  if (design_mode) {
    slide.design = maps.designs.at(sent.design.value_or(0));
    if (slide.layout.is_custom() && !p.design(slide.design).layout(slide.layout))
      return std::unexpected(invalid("inserted slide uses the missing layout " + slide.layout.key()));
    return {};
  }
  const LayoutKind target =
      !sent.layout.is_custom() || p.layout(sent.layout) ? sent.layout : LayoutKind(rich::infer_layout(sent));
  const Layout new_layout = p.layout_or_builtin(target);
  const auto old = layouts.find(sent.layout);
  const Layout old_layout = old != layouts.end() ? *old->second : p.layout_or_builtin(sent.layout);
  slide.apply_layout(old_layout, new_layout);
  return {};
}

// Animations renumbered and aimed at the copies of their shapes.
Result<void> map_animations(Presentation& p, Slide& slide,
                            const std::unordered_map<model_prisk::NodeId, model_prisk::NodeId>& shapes) {
  const auto mapped = [&](model_prisk::NodeId id) {
    auto found = shapes.find(id);
    return found == shapes.end() ? id : found->second;
  };
  for (auto& animation : slide.animations) {
    auto id = take_id(p);
    if (!id) return std::unexpected(id.error());
    animation.id = *id;
    animation.shape = mapped(animation.shape);
    if (animation.start_on) {
      const model_prisk::NodeId trigger = std::visit(
          [](const auto& on) {
            if constexpr (std::is_same_v<std::decay_t<decltype(on)>, model_prisk::NodeId>) return on;
            else return on.shape;
          },
          static_cast<const model_prisk::anim::StartOn::variant&>(*animation.start_on));
      animation.start_on = animation.start_on->with_shape(mapped(trigger));
    }
  }
  slide.prune_animations();
  return {};
}

// One sent slide made ready to enter this presentation under its new id.
Result<Slide> prepare_slide(PriskDocument& document, const Slide& sent, model_prisk::NodeId id,
                            const rich::SlideMap& slide_map,
                            const std::unordered_map<LayoutKind, const Layout*>& layouts, const Maps& maps,
                            bool design_mode) {
  Presentation& p = document.presentation;
  Slide slide = sent;
  slide.id = id;
  slide.design.reset();
  if (auto placed = place_layout(p, sent, slide, design_mode, layouts, maps); !placed)
    return std::unexpected(placed.error());

  const auto old_ids = shape_ids(slide.shapes);
  if (auto numbered = reid_from_counter(p, slide.shapes); !numbered) return std::unexpected(numbered.error());
  const auto new_ids = shape_ids(slide.shapes);
  std::unordered_map<model_prisk::NodeId, model_prisk::NodeId> shape_map;
  for (std::size_t i = 0; i < old_ids.size(); ++i)
    if (old_ids[i].value != 0) shape_map.emplace(old_ids[i], new_ids[i]);
  if (auto animated = map_animations(p, slide, shape_map); !animated) return std::unexpected(animated.error());
  model_prisk::presentation::remap_attachments(slide.shapes, shape_map);

  if (auto mapped = map_shapes_media(slide.shapes, maps.media); !mapped) return std::unexpected(mapped.error());
  map_background(slide.background, maps.media);
  if (slide.transition && slide.transition->sound) {
    if (auto* play = std::get_if<model_prisk::anim::PlaySound>(&*slide.transition->sound)) {
      auto found = maps.media.find(play->media);
      if (found == maps.media.end()) slide.transition->sound.reset();
      else play->media = found->second;
    }
  }
  rich::remap_slide_links(slide.shapes, slide_map);
  for (auto& shape : slide.shapes) normalize_shape(shape);

  if (auto broken = slide.validate()) return std::unexpected(invalid("inserted slide: " + broken->text()));
  for (MediaId used : Presentation::media_of(slide.shapes))
    if (!p.media.get(used)) return std::unexpected(PriskError{PriskError::UnknownMedia{used.value}});
  return slide;
}

}  // namespace

namespace rich {

Result<> insert_slides(PriskDocument& document, const command::InsertSlides& command, Changes& changes) {
  Presentation& p = document.presentation;
  if (command.slides.empty()) return std::unexpected(invalid("no slides to insert"));
  std::size_t position = 0;
  if (command.after) {
    auto index = p.slide_index(*command.after);
    if (!index) return std::unexpected(PriskError{PriskError::UnknownSlide{*command.after}});
    position = *index + 1;
  }
  auto snapshot = document.design_snapshot();
  auto media_before = p.media;
  bool design_changed = false;
  // On a refusal the store, the extra designs and the primary layouts are put back as they were;
  // the master and theme are never touched here.
  const auto refuse = [&](PriskError error) -> Result<> {
    p.media = std::move(media_before);
    p.layouts = std::move(snapshot.layouts);
    if (snapshot.designs) p.designs = std::move(*snapshot.designs);
    return std::unexpected(std::move(error));
  };

  Maps maps;
  store_media(p, command.media, maps);
  const bool design_mode = command.keep_source_formatting && !command.designs.empty();
  const bool layout_mode = command.keep_source_formatting && command.designs.empty();
  const auto layouts = sent_layouts(command);
  Changes local;
  if (design_mode)
    if (auto mapped = map_designs(p, command, maps, local); !mapped) return refuse(mapped.error());
  if (layout_mode)
    if (auto mapped = map_layouts(document, command, layouts, maps, local); !mapped) return refuse(mapped.error());
  design_changed = local.design;

  rich::SlideMap slide_map;
  std::vector<NodeId> new_ids;
  for (const Slide& sent : command.slides) {
    auto id = take_id(p);
    if (!id) return refuse(id.error());
    slide_map.emplace(sent.id, *id);
    new_ids.push_back(*id);
  }
  std::vector<Slide> prepared;
  prepared.reserve(command.slides.size());
  for (std::size_t i = 0; i < command.slides.size(); ++i) {
    auto slide = prepare_slide(document, command.slides[i], new_ids[i], slide_map, layouts, maps, design_mode);
    if (!slide) return refuse(slide.error());
    prepared.push_back(std::move(*slide));
  }

  p.slides.insert(p.slides.begin() + static_cast<std::ptrdiff_t>(position), std::make_move_iterator(prepared.begin()),
                  std::make_move_iterator(prepared.end()));
  changes.slides.insert(changes.slides.end(), new_ids.begin(), new_ids.end());
  if (design_changed) changes.design = true;

  // Undo takes the slides out, then puts the design back (the added designs and layouts still show
  // the new media until then), then removes the media this command added.
  command::Compound inverse;
  inverse.commands.emplace_back(command::DeleteSlides{new_ids});
  if (design_changed) inverse.commands.emplace_back(std::move(snapshot));
  for (MediaId id : maps.added_media) inverse.commands.emplace_back(command::RemoveMedia{id});
  return PriskCommand{std::move(inverse)};
}

}  // namespace rich

}  // namespace prisk_core::doc
