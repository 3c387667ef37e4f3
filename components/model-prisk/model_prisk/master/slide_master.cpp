/*
 * Both lookups first map the placeholder kind through the layout helpers, to a master kind or a
 * text class, and then read the master's own lists.
 */
#include "model_prisk/master/slide_master.hpp"

#include "model_prisk/layout/placeholder_groups.hpp"

namespace model_prisk::master {

const layout::PlaceholderDef* SlideMaster::placeholder_for(layout::PlaceholderKind kind) const {
  const layout::PlaceholderKind wanted = layout::master_kind(kind);
  // The result points into placeholders, so it dangles once that vector reallocates or the master
  // is destroyed.
  for (const auto& def : placeholders)
    if (def.kind == wanted) return &def;
  return nullptr;
}

std::pair<text::TextParagraphProps, core_model::run::RunProperties> SlideMaster::style_defaults(
    layout::PlaceholderKind kind) const {
  const auto& list = text_styles.levels(layout::text_class(kind));
  // front() on an empty vector is undefined, so this test must come first.
  if (list.empty()) return {};
  return {list.front().paragraph, list.front().run};
}

SlideMaster::SlideMaster(const SlideMaster&) = default;
SlideMaster::SlideMaster(SlideMaster&&) noexcept = default;
SlideMaster& SlideMaster::operator=(const SlideMaster&) = default;
SlideMaster& SlideMaster::operator=(SlideMaster&&) noexcept = default;
SlideMaster::~SlideMaster() = default;
bool SlideMaster::operator==(const SlideMaster&) const = default;

}  // namespace model_prisk::master

JSON_CODEC_DEFINE(model_prisk::master::SlideMaster)
