#pragma once
// The page's copy of the presentation, for the checks that hold the engine to what the page sees.
// The page keeps every part of the presentation but the media bytes, which it fetches by id, and
// brings that copy up to date from each change record alone: slides replaced by id or appended,
// deleted slides dropped, the order taken from "slidesOrder" (ids it does not hold left out), and
// every other part present in the record replaced whole. After each edit, undo and redo the copy
// must equal the engine's document.
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "prisk_core/patch/prisk_patch.hpp"

namespace prisk_core_testing {

using model_prisk::presentation::Presentation;
using prisk_core::patch::PriskPatch;

// The page's own merge of a change record into its copy.
inline void merge_patch(Presentation& mirror, const PriskPatch& patch) {
  auto& slides = mirror.slides;
  if (!patch.deleted_slides.empty()) {
    const std::unordered_set<model_prisk::NodeId> deleted(patch.deleted_slides.begin(), patch.deleted_slides.end());
    std::erase_if(slides, [&](const model_prisk::slide::Slide& s) { return deleted.contains(s.id); });
  }
  for (const auto& slide : patch.slides) {
    auto at = std::ranges::find(slides, slide.id, &model_prisk::slide::Slide::id);
    if (at == slides.end()) slides.push_back(slide);
    else *at = slide;
  }
  if (patch.slides_order) {
    std::unordered_map<model_prisk::NodeId, model_prisk::slide::Slide> by_id;
    for (auto& slide : slides) by_id.emplace(slide.id, std::move(slide));
    slides.clear();
    for (model_prisk::NodeId id : *patch.slides_order)
      if (auto found = by_id.find(id); found != by_id.end()) slides.push_back(found->second);
  }
  if (patch.slide_size) mirror.slide_size = *patch.slide_size;
  if (patch.theme) mirror.theme = *patch.theme;
  if (patch.master) mirror.master = *patch.master;
  if (patch.layouts) mirror.layouts = *patch.layouts;
  if (patch.designs) mirror.designs = *patch.designs;
  if (patch.sections) mirror.sections = *patch.sections;
  if (patch.view) mirror.view = *patch.view;
  if (patch.show_settings) mirror.show_settings = *patch.show_settings;
  if (patch.custom_shows) mirror.custom_shows = *patch.custom_shows;
}

// The record as the page receives it: written and read back, so that a record that does not read
// as it was written shows as a difference too.
inline std::optional<PriskPatch> sent(const PriskPatch& patch) {
  auto text = json::try_to_text(patch);
  if (!text) return std::nullopt;
  auto read = json::from_text<PriskPatch>(*text);
  if (!read) return std::nullopt;
  return std::move(*read);
}

// Every media id the presentation shows or plays: pictures, chart workbooks, clips and posters at
// any depth, backgrounds, and transition sounds, on slides and on the masters and layouts of every
// design.
inline std::vector<core_model::media::MediaId> media_shown(const Presentation& p) {
  std::vector<core_model::media::MediaId> out;
  const auto shapes = [&](std::span<const model_prisk::shape::Shape> list) {
    for (auto id : Presentation::media_of(list)) out.push_back(id);
  };
  const auto background = [&](const model_prisk::theme::Background* b) {
    if (const auto* picture = b ? std::get_if<model_prisk::theme::PictureFill>(b) : nullptr)
      out.push_back(picture->media);
  };
  const auto design = [&](const model_prisk::master::SlideMaster& master,
                          const std::vector<model_prisk::layout::Layout>& layouts) {
    background(&master.background);
    shapes(master.shapes);
    for (const auto& layout : layouts) {
      background(layout.background ? &*layout.background : nullptr);
      shapes(layout.shapes);
    }
  };
  for (const auto& slide : p.slides) {
    background(slide.background ? &*slide.background : nullptr);
    shapes(slide.shapes);
    if (slide.transition && slide.transition->sound)
      if (const auto* play = std::get_if<model_prisk::anim::PlaySound>(&*slide.transition->sound))
        out.push_back(play->media);
  }
  design(p.master, p.layouts);
  for (const auto& d : p.designs) design(d.master, d.layouts);
  return out;
}

// The media ids the presentation shows that its store does not hold.
inline std::vector<core_model::media::MediaId> dangling_media(const Presentation& p) {
  std::vector<core_model::media::MediaId> out;
  for (auto id : media_shown(p))
    if (!p.media.get(id) && std::ranges::find(out, id) == out.end()) out.push_back(id);
  return out;
}

// What differs between the page's copy and the engine's document, by part; none when the page
// sees the document as it is (and so shows the items the document shows, each fetched by id).
inline std::optional<std::string> mirror_differs(const Presentation& mirror, const Presentation& document) {
  const auto part = [&](bool same, const char* name) -> std::optional<std::string> {
    if (same) return std::nullopt;
    return std::string("the page's copy differs in ") + name;
  };
  if (auto d = part(mirror.slide_size == document.slide_size, "the slide size")) return d;
  if (mirror.slides != document.slides) {
    if (mirror.slides.size() != document.slides.size())
      return "the page holds " + std::to_string(mirror.slides.size()) + " slides, the document " +
             std::to_string(document.slides.size());
    for (std::size_t i = 0; i < mirror.slides.size(); ++i)
      if (mirror.slides[i] != document.slides[i])
        return "the page's slide " + std::to_string(i) + " differs:\n page:     " + json::to_text(mirror.slides[i]) +
               "\n document: " + json::to_text(document.slides[i]);
  }
  if (auto d = part(mirror.master == document.master, "the master")) return d;
  if (auto d = part(mirror.layouts == document.layouts, "the layouts")) return d;
  if (auto d = part(mirror.theme == document.theme, "the theme")) return d;
  if (auto d = part(mirror.designs == document.designs, "the extra designs")) return d;
  if (auto d = part(mirror.sections == document.sections, "the sections")) return d;
  if (auto d = part(mirror.view == document.view, "the view properties")) return d;
  if (auto d = part(mirror.show_settings == document.show_settings, "the show settings")) return d;
  if (auto d = part(mirror.custom_shows == document.custom_shows, "the custom shows")) return d;
  if (auto d = part(mirror.table_styles == document.table_styles, "the table styles")) return d;
  return std::nullopt;
}

// Equal presentations but for the id counters: the node ids', and the media store's next id (an
// undone insertion takes its bytes out, but the id they had is not handed out again). Field by
// field, so that no copy is made: the checks run after every request of a fuzz run.
inline bool same_but_counter(const Presentation& a, const Presentation& b) {
  return a.slide_size == b.slide_size && a.slides == b.slides && a.master == b.master && a.layouts == b.layouts &&
         a.theme == b.theme && a.designs == b.designs && a.sections == b.sections && a.media.iter() == b.media.iter() &&
         a.media.by_hash() == b.media.by_hash() && a.view == b.view && a.show_settings == b.show_settings &&
         a.custom_shows == b.custom_shows && a.table_styles == b.table_styles;
}

}  // namespace prisk_core_testing
