#include "fmt_pptx/master/header_footer.hpp"

#include "fmt_pptx/master/placeholder_type.hpp"

namespace fmt_pptx::master {

namespace {

using model_prisk::layout::PlaceholderKind;
using model_prisk::master::HfDate;

HfDate date_of(std::span<const read::PlaceholderText> texts) {
  for (const auto& t : texts) {
    if (t.kind != PlaceholderKind::DateTime) continue;
    const auto& field = t.content.field;
    if (field) {
      if (const auto* date = std::get_if<model_prisk::text::DateTimeField>(&*field)) return HfDate::Auto{date->format};
      continue;
    }
    if (!t.content.text.empty()) return HfDate::Fixed{t.content.text};
  }
  return HfDate::Auto{1};
}

std::string footer_of(std::span<const read::PlaceholderText> texts) {
  for (const auto& t : texts)
    if (t.kind == PlaceholderKind::Footer && !t.content.text.empty()) return t.content.text;
  return {};
}

}  // namespace

model_prisk::master::HeaderFooter header_footer_of(const xml::El* hf, std::span<const read::PlaceholderText> texts,
                                                   TitleHides title_hides) {
  const HfFlags flags = hf_flags(hf);
  model_prisk::master::HeaderFooter out;
  out.date = flags.date ? date_of(texts) : HfDate::Off{};
  if (flags.footer) out.footer = footer_of(texts);
  out.slide_number = flags.slide_number;
  out.not_on_title = title_hides == TitleHides::Yes && (flags.date || flags.footer || flags.slide_number);
  return out;
}

}  // namespace fmt_pptx::master
