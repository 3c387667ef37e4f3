#include <array>

#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

Presentation Presentation::empty(core_model::units::Emu width, core_model::units::Emu height) {
  using L = layout::BuiltinLayout;
  static constexpr std::array<L, layout::builtin_layout_count> kinds{
      L::Title,     L::TitleContent,       L::SectionHeader,      L::TwoContent,   L::Comparison,       L::TitleOnly,
      L::Blank,     L::ContentWithCaption, L::PictureWithCaption, L::VerticalText, L::VerticalTitleText};
  Presentation p;
  p.slide_size = {width, height};
  p.master = master::SlideMaster::builtin(width, height);
  p.layouts.reserve(kinds.size());
  for (L kind : kinds) p.layouts.push_back(layout::Layout::from_master(kind, p.master, width, height));
  p.media = core_model::media::MediaStore::create();
  p.next_id = 1;
  return p;
}

}  // namespace model_prisk::presentation
