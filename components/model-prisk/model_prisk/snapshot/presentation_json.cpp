// The presentation document's writer, and its reader through PresentationData. The writer is
// written out by hand rather than from a member table: several keys are left out by rules of
// their own, and the counter is never written.
#include "json/json.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/snapshot/is_default.hpp"
#include "model_prisk/snapshot/presentation_data.hpp"

namespace {
template <class S> json::Result<model_prisk::presentation::Presentation> read_presentation(S& src) {
  auto data = json::read_value<model_prisk::snapshot::PresentationData>(src);
  if (!data) return std::unexpected(std::move(data).error());
  return std::move(*data).into_presentation();
}
}  // namespace

json::Result<model_prisk::presentation::Presentation> json::Codec<model_prisk::presentation::Presentation>::read(
    json::Source& src) {
  return read_presentation(src);
}

json::Result<model_prisk::presentation::Presentation> json::Codec<model_prisk::presentation::Presentation>::read(
    json::TextSource& src) {
  return read_presentation(src);
}

void json::Codec<model_prisk::presentation::Presentation>::write(json::Writer& w,
                                                                 const model_prisk::presentation::Presentation& p) {
  using model_prisk::snapshot::is_default;
  const auto member = [&](std::string_view key, const auto& value) {
    w.key(key);
    json::write_value(w, value);
  };
  w.begin_object();
  member("slideSize", p.slide_size);
  member("slides", p.slides);
  member("master", p.master);
  member("layouts", p.layouts);
  member("theme", p.theme);
  if (!p.designs.empty()) member("designs", p.designs);
  if (!p.sections.empty()) member("sections", p.sections);
  member("media", p.media);
  if (!is_default(p.view)) member("view", p.view);
  if (!is_default(p.show_settings)) member("showSettings", p.show_settings);
  if (!p.custom_shows.empty()) member("customShows", p.custom_shows);
  if (!p.table_styles.empty()) member("tableStyles", p.table_styles);
  if (p.default_text_style) member("defaultTextStyle", *p.default_text_style);
  w.end_object();
}
