/*
 * Turns one p:sld part into a Slide at the end of the presentation. read_slide settles the layout
 * first, then the colour map, then the shapes, and the transition and timing last. The order
 * matters: shapes inherit from the layout and read their colours through the map, and timing finds
 * its targets through the file ids that read_shapes collected. The Reader carries what slides
 * share, such as the layouts read so far, the consumed parts, the warnings and the known clip play
 * lengths. Errors end the read before a slide is appended; lost notes, sounds and connector ends
 * only add warnings.
 */
#include "fmt_pptx/read/slide_reader.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fmt_pptx/anim/read_timing.hpp"
#include "fmt_pptx/drawing/color_map.hpp"
#include "fmt_pptx/drawing/text_body.hpp"
#include "fmt_pptx/link/links_mut.hpp"
#include "fmt_pptx/link/resolve.hpp"
#include "fmt_pptx/master/clr_map.hpp"
#include "fmt_pptx/read/background.hpp"
#include "fmt_pptx/read/layout_reader.hpp"
#include "fmt_pptx/read/lookups.hpp"
#include "fmt_pptx/read/media_import.hpp"
#include "fmt_pptx/read/placeholder_idx.hpp"
#include "fmt_pptx/read/shape_ids.hpp"
#include "fmt_pptx/read/shape_tree.hpp"
#include "fmt_pptx/read/text_part.hpp"
#include "fmt_pptx/transition/read_transition.hpp"
#include "fmt_pptx/warn/note.hpp"
#include "model_prisk/clip/media_type.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::read {

namespace {

using fmt_ooxml::part_name::PartName;
using model_prisk::NodeId;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using xml::El;

// Swaps an extra design into the primary place for one slide and back on every way out.
class DesignSwap {
 public:
  // design_ keeps the index only when swap_design accepted it, so an absent or refused design
  // leaves nothing to undo and design() reports none.
  DesignSwap(model_prisk::presentation::Presentation& presentation, std::optional<std::uint32_t> design)
      : presentation_(presentation), design_(design && presentation.swap_design(*design) ? design : std::nullopt) {}
  // The same call made a second time puts the primary design back, so nothing else may swap
  // designs while this object lives.
  ~DesignSwap() {
    if (design_) presentation_.swap_design(*design_);
  }
  // A copy would swap once more on its own destruction and leave the extra design in the primary
  // place.
  DesignSwap(const DesignSwap&) = delete;
  DesignSwap& operator=(const DesignSwap&) = delete;
  std::optional<std::uint32_t> design() const { return design_; }

 private:
  model_prisk::presentation::Presentation& presentation_;
  std::optional<std::uint32_t> design_;
};

// Indexed by the numeric value of BuiltinLayout, so the order must follow that enum, and a new
// enumerator needs a name here or type_name reads past the end.
constexpr std::string_view kTypeNames[] = {"title", "obj",   "secHead", "twoObj", "twoTxTwoObj",   "titleOnly",
                                           "blank", "objTx", "picTx",   "vertTx", "vertTitleAndTx"};

std::string_view type_name(const LayoutKind& kind) {
  auto builtin = kind.builtin();
  return builtin ? kTypeNames[static_cast<std::size_t>(*builtin)] : "cust";
}

// Picks a kind from the placeholder types alone, the first matching rule winning: ctrTitle or
// subTitle, then anything body-like, then a plain title, else Blank. A slide with both a subTitle
// and a body-like placeholder therefore gets Title.
LayoutKind chosen_kind(Reader& reader, const std::vector<std::string>& types, const std::optional<ReadLayout>& entry) {
  auto any = [&](auto&& pred) { return std::ranges::any_of(types, pred); };
  if (any([](const std::string& t) { return t == "ctrTitle" || t == "subTitle"; })) return BuiltinLayout::Title;
  if (any([](const std::string& t) { return is_body_like(t); })) return BuiltinLayout::TitleContent;
  if (any([](const std::string& t) { return t == "title"; })) {
    const std::string_view name = entry ? type_name(entry->kind) : "cust";
    if (name == "title") return BuiltinLayout::Title;
    // A lone title under a layout named secHead becomes TitleContent with a warning; under obj or
    // blank it becomes TitleContent silently. Without an entry the name is cust, which warns too.
    if (name != "obj" && name != "blank")
      reader.warnings.add(warn::Note::create(warn::Code::LayoutTypeMapped).with("layoutType", std::string(name)));
    return BuiltinLayout::TitleContent;
  }
  return BuiltinLayout::Blank;
}

// A layout part no master listed, read against the primary design and adopted into it.
std::expected<void, Error> adopt_layout(Reader& reader, const PartName& layout_part) {
  auto& presentation = reader.presentation;
  // Layouts whose kind stands in generated_kinds are withheld from this list. If the part turns
  // out to be of such a kind, it overwrites that layout below.
  std::vector<Layout> existing;
  for (const Layout& l : presentation.layouts) {
    auto builtin = l.kind.builtin();
    if (!builtin || !reader.generated_kinds.contains(*builtin)) existing.push_back(l);
  }
  // A copy, so that changes made to the presentation through reader during read_layout cannot
  // alter the master being read against.
  const model_prisk::master::SlideMaster master = presentation.master;
  // Its colours are those of the primary master's map, as for the layouts the master lists.
  const drawing::ColorMapGuard color_map(master.color_map);
  auto read = read_layout(reader, layout_part, master, existing);
  if (!read) return std::unexpected(std::move(read.error()));
  // An empty result is no error: nothing is registered here, and a slide left without an entry
  // gets its kind from chosen_kind.
  if (!*read) return {};
  Layout layout = std::move((*read)->layout);
  // The kind now comes from a file, so it leaves generated_kinds and the next adoption counts it
  // among the existing layouts.
  if (auto builtin = layout.kind.builtin()) reader.generated_kinds.erase(*builtin);
  // No design index is stored, since the layout joins the primary design and its slides need no
  // swap. This must come before the moves below, as it still reads layout.kind.
  reader.layouts.insert_or_assign(layout_part, ReadLayout{std::nullopt, layout.kind});
  if (Layout* same = presentation.layout_mut(layout.kind)) *same = std::move(layout);
  else presentation.layouts.push_back(std::move(layout));
  return {};
}

// Returns the plain text of the first top-level body placeholder on the notes page; shapes inside
// groups are not searched. Absent notes, a body without text and a part that fails to parse all
// give nullopt, but only the failed parse adds a warning.
std::optional<std::string> read_notes(Reader& reader, const PartName& part) {
  auto notes_part = related(reader.package, part, "notesSlide");
  const auto* bytes = notes_part ? reader.package.part(*notes_part) : nullptr;
  if (!bytes) return std::nullopt;
  reader.consumed.insert(*notes_part);
  auto root = parse_text_part(reader.warnings, bytes->data, *notes_part, reader.content);
  if (!root) {
    // The slide keeps its place; what the speaker notes said is lost, and the user must know.
    reader.warnings.add(warn::Note::create(warn::Code::NotesDropped));
    return std::nullopt;
  }
  const El* c_sld = root->child("cSld");
  const El* tree = c_sld ? c_sld->child("spTree") : nullptr;
  if (!tree) return std::nullopt;
  for (const El* sp : tree->elements()) {
    if (sp->name != "sp") continue;
    const El* nv = nullptr;
    for (const El* c : sp->elements())
      if (c->name.starts_with("nv")) {
        nv = c;
        break;
      }
    const El* nv_pr = nv ? nv->child("nvPr") : nullptr;
    const El* ph = nv_pr ? nv_pr->child("ph") : nullptr;
    // The type has to be written out: a ph without a type attribute does not match.
    if (!ph || ph->attr("type") != std::optional<std::string_view>("body")) continue;
    const El* tx_body = sp->child("txBody");
    // The first body placeholder decides. If it has no txBody, a later one is not tried.
    if (!tx_body) return std::nullopt;
    // Only plain text is kept, so warnings about the formatting of the notes are collected here
    // and thrown away.
    warn::Warnings quiet;
    auto body = drawing::read_text_body(*tx_body, model_prisk::text::BodyProps{}, quiet);
    std::string text;
    // Newlines go between paragraphs, and trailing ones are cut afterwards: the paragraphs "a",
    // "", "b", "" end as "a", one blank line and "b".
    for (std::size_t i = 0; i < body.paragraphs.size(); ++i) {
      if (i) text += '\n';
      for (const auto& run : body.paragraphs[i].runs) text += run.text;
    }
    while (text.ends_with('\n')) text.pop_back();
    if (text.empty()) return std::nullopt;
    return text;
  }
  return std::nullopt;
}

// A direct timing child wins. Otherwise each AlternateContent offers one branch, its Fallback if
// it has one and else its first Choice; a Fallback without timing does not lead back to the
// Choice.
const El* timing_of(const El& root) {
  if (const El* timing = root.child("timing")) return timing;
  for (const El* child : root.elements()) {
    if (child->name != "AlternateContent") continue;
    const El* fallback = child->child("Fallback");
    const El* branch = fallback ? fallback : child->child("Choice");
    if (const El* timing = branch ? branch->child("timing") : nullptr) return timing;
  }
  return nullptr;
}

// nullopt stands both for a transition without sound and for a sound that could not be found; only
// the second adds a warning.
std::optional<model_prisk::anim::TransitionSound> sound_of(Reader& reader, const PartName& part,
                                                           const transition::SoundRef& sound) {
  if (std::holds_alternative<transition::NoSound>(sound)) return std::nullopt;
  if (std::holds_alternative<transition::StopSound>(sound)) return model_prisk::anim::StopPreviousSound{};
  const auto& play = std::get<transition::PlaySoundRef>(sound);
  std::optional<core_model::media::MediaId> media;
  if (auto target = internal_rel_target(reader.package, part, play.rel_id)) {
    // The content type follows the target's extension; a missing or unknown extension is taken as
    // audio/wav.
    auto ext = target->extension();
    auto type = ext ? model_prisk::clip::media_content_type(*ext) : std::nullopt;
    media = media_of_part(reader, *target, type.value_or("audio/wav"));
  }
  if (!media) {
    reader.warnings.add(warn::Note::create(warn::Code::TransitionSoundMissing));
    return std::nullopt;
  }
  return model_prisk::anim::PlaySound{*media, play.loop};
}

// The steps depend on their order: assign_ids must have filled ids for the whole tree before
// remap_attachments runs, because a connector may name a shape that comes after it.
void read_shapes(Reader& reader, const El& tree, const SlideCtx& ctx, model_prisk::slide::Slide& slide, FileIds& ids) {
  auto shapes = read_part_tree(reader, tree, ctx);
  link::links_mut(shapes, link::resolve_part_links(link::part_resolver(reader.package, ctx.part), reader.warnings));
  normalize_placeholder_idx(shapes, ctx.layout);
  for (auto& shape : shapes) assign_ids(reader.presentation, shape, ids);
  if (remap_attachments(shapes, ids)) reader.warnings.add(warn::Note::create(warn::Code::ConnectorMissingShapes));
  slide.shapes = std::move(shapes);
  // detach_missing works on the slide itself, so the shapes have to be moved in first.
  if (!slide.detach_missing().empty()) reader.warnings.add(warn::Note::create(warn::Code::ConnectorGroups));
}

// Applies playback settings to the clips first, then reads the animations and removes media
// commands whose target is not a clip.
void read_timing(Reader& reader, const El& root, const FileIds& ids, model_prisk::slide::Slide& slide) {
  const El* timing = timing_of(root);
  if (!timing) return;
  for (const auto& [file_id, media] : anim::read_media_timing(*timing)) {
    auto id = ids.find(file_id);
    auto* shape = id == ids.end() ? nullptr : slide.find_shape_mut(id->second);
    auto* clip = shape ? std::get_if<model_prisk::clip::MediaClip>(&shape->kind) : nullptr;
    // Settings for an id that leads to no shape, or to a shape that is not a MediaClip, are passed
    // over without a warning.
    if (!clip) continue;
    // Start and volume keep the clip's own values when the timing gives none, and a volume above
    // 100000 is held to 100000. The settings below are overwritten in every case.
    if (media.start) clip->start = *media.start;
    if (media.volume) clip->volume = std::min<std::uint32_t>(*media.volume, 100000);
    clip->loop = media.loop;
    clip->hide_when_not_playing = media.hide_when_stopped;
    clip->muted = media.mute;
    clip->play_across_slides = media.across_slides;
    clip->rewind = media.rewind;
    // A play length is stored once per media and trim pair. The first one found stays, even if a
    // later clip with the same media and trims gives another length; a length of 1 is not
    // recorded.
    if (media.play_ms && *media.play_ms != 1) {
      KnownPlay play{clip->media, clip->trim_start_ms, clip->trim_end_ms, *media.play_ms};
      const auto same = [&](const KnownPlay& known) {
        return known.media == play.media && known.trim_start_ms == play.trim_start_ms &&
               known.trim_end_ms == play.trim_end_ms;
      };
      if (std::ranges::none_of(reader.plays, same)) reader.plays.push_back(play);
    }
  }
  slide.animations = anim::read_timing(*timing, ids, reader.warnings);
  // A clip read as its poster picture (linked media) takes no play, pause or stop: such commands
  // go with the clip, as those of any dropped shape do.
  const auto erased = std::erase_if(slide.animations, [&](const model_prisk::anim::Animation& a) {
    if (a.kind != model_prisk::anim::AnimationKind::Media) return false;
    const auto* target = slide.find_shape(a.shape);
    return target == nullptr || !std::holds_alternative<model_prisk::clip::MediaClip>(target->kind);
  });
  for (std::size_t i = 0; i < erased; ++i) reader.warnings.add(warn::Note::create(warn::Code::AnimDroppedShapes));
  // Ids are handed out after the erase, so removed commands use up none.
  for (auto& animation : slide.animations)
    animation.id = reader.presentation.reserve_id(NodeId{reader.presentation.next_id});
}

}  // namespace

// Each error return comes before the slide is built, so a failed read appends nothing. The part is
// marked consumed before it is parsed, and stays so if its XML is bad.
std::expected<NodeId, Error> read_slide(Reader& reader, const PartName& part) {
  const auto* bytes = reader.package.part(part);
  if (!bytes) return std::unexpected(Error(Error::MissingPart{part.text()}));
  reader.consumed.insert(part);
  auto root = parse_text_part(reader.warnings, bytes->data, part, reader.content);
  if (!root) return std::unexpected(Error(root.error()));
  const El* c_sld = root->child("cSld");
  if (!c_sld) return std::unexpected(Error(Error::Malformed{part.text(), "no p:cSld"}));
  auto& presentation = reader.presentation;

  auto layout_part = related(reader.package, part, "slideLayout");
  if (layout_part && !reader.layouts.contains(*layout_part))
    if (auto adopted = adopt_layout(reader, *layout_part); !adopted) return std::unexpected(std::move(adopted.error()));
  std::optional<ReadLayout> entry;
  if (layout_part)
    if (auto it = reader.layouts.find(*layout_part); it != reader.layouts.end()) entry = it->second;
  // Must follow adopt_layout, which writes into the primary design. From here until the function
  // returns, the presentation's master and layouts are those of the slide's own design.
  const DesignSwap swap(presentation, entry ? entry->design : std::nullopt);

  std::optional<Layout> own;
  if (entry)
    if (const Layout* found = presentation.layout(entry->kind)) own = *found;

  // The slide's colours read through its own map, else its layout part's, else its master's.
  const El* override_map = root->child("clrMapOvr");
  override_map = override_map ? override_map->child("overrideClrMapping") : nullptr;
  const auto layout_map = own && own->color_map ? *own->color_map : presentation.master.color_map;
  const auto slide_map = override_map ? master::read_clr_map(override_map) : layout_map;
  // Stays in force until the function returns, so the background, the shapes and the rest of the
  // slide are read through this map.
  const drawing::ColorMapGuard color_map(slide_map);
  std::vector<std::string> types;
  const El* sp_tree = c_sld->child("spTree");
  if (sp_tree) collect_ph_types(*sp_tree, types);
  types = without_header_footer(std::move(types));
  // A slide keeps the layout its file names, whatever placeholders it holds: another layout would
  // bring other shapes, another background and other frames to inherit, and a save would link the
  // slide to it. Only a slide without a layout is given one that suits its placeholders.
  const LayoutKind kind = own ? own->kind : chosen_kind(reader, types, entry);
  Layout layout = presentation.layout_or_builtin(kind);

  model_prisk::slide::Slide slide;
  slide.id = presentation.reserve_id(NodeId{presentation.next_id});
  auto show = root->attr("show");
  // An absent or unreadable show counts as shown: show="0" parses to false and hides the slide,
  // while no attribute falls back to true and leaves it visible.
  slide.hidden = !(show ? xml::parse_bool(*show) : std::nullopt).value_or(true);
  auto show_master = root->attr("showMasterSp");
  slide.show_master_shapes = (show_master ? xml::parse_bool(*show_master) : std::nullopt).value_or(true);
  slide.layout = kind;
  slide.design = swap.design();
  // A map of its own is kept; so is its layout part's when the layout it is given maps otherwise.
  const auto given = layout.color_map.value_or(presentation.master.color_map);
  if (override_map || given != slide_map) slide.color_map = slide_map;
  slide.notes = read_notes(reader, part);
  if (const El* bg = c_sld->child("bg")) slide.background = read_background(reader, *bg, part);

  // layout is moved from here, which is why its colour map had to be compared above.
  SlideCtx ctx{std::move(layout), own && own->kind != kind ? own : std::nullopt, part};
  FileIds ids;
  if (sp_tree) read_shapes(reader, *sp_tree, ctx, slide, ids);

  if (auto transition = transition::read_slide_transition(*root, reader.warnings)) {
    slide.transition = std::move(transition->transition);
    slide.transition->sound = sound_of(reader, part, transition->sound);
  }
  // Needs the ids and slide.shapes that read_shapes filled; without a spTree both are empty and no
  // timing target is found.
  read_timing(reader, *root, ids, slide);

  const NodeId id = slide.id;
  presentation.slides.push_back(std::move(slide));
  return id;
}

}  // namespace fmt_pptx::read
