#include "model_prisk/snapshot/presentation_data.hpp"

#include <algorithm>
#include <utility>

namespace model_prisk::snapshot {

presentation::Presentation PresentationData::into_presentation() && {
  presentation::Presentation p = presentation::Presentation::empty(slide_size.width, slide_size.height);
  if (master) p.master = std::move(*master);
  if (layouts) {
    // A custom layout never stands in for a built-in kind; a kind listed twice stays twice (the
    // document's check reports it).
    for (layout::BuiltinLayout kind : presentation::Presentation::builtin_layout_order)
      if (std::ranges::none_of(*layouts, [&](const layout::Layout& l) { return l.kind == layout::LayoutKind(kind); }))
        layouts->push_back(layout::Layout::from_master(kind, p.master, slide_size.width, slide_size.height));
    p.layouts = std::move(*layouts);
  }
  p.slides = std::move(slides);
  p.theme = std::move(theme);
  p.designs = std::move(designs);
  p.sections = std::move(sections);
  p.media = std::move(media);
  p.view = std::move(view);
  p.show_settings = std::move(show_settings);
  p.custom_shows = std::move(custom_shows);
  p.table_styles = std::move(table_styles);
  p.default_text_style = std::move(default_text_style);
  const NodeId top = p.max_node_id();
  p.next_id = top.value == presentation::Presentation::no_ids_left ? top.value : top.value + 1;
  return p;
}

}  // namespace model_prisk::snapshot

JSON_CODEC_DEFINE(model_prisk::snapshot::PresentationData)
