#include "web_fixtures/reuse_deck.hpp"

#include <string_view>
#include <utility>

#include "json/codec.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/themes/builtin_theme.hpp"
#include "prisk_core/doc/pptx_files.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace web_fixtures {
namespace {

// The slides and their one picture (4 × 2 pixels: red, green, blue and white over black); the
// master, layouts and theme are the defaults until the theme below replaces the theme.
constexpr std::string_view deck = R"({
  "slideSize": {"width": 12192000, "height": 6858000},
  "slides": [
    {"id": 1, "layout": "title", "shapes": [
      {"id": 11, "name": "Title 1", "placeholder": "centeredTitle",
       "kind": {"kind": "auto", "value": {"geometry": "rect",
         "text": {"paragraphs": [{"runs": [{"text": "Harbor tour"}]}]}}},
       "transform": {"x": 1524000, "y": 1122363, "w": 9144000, "h": 2387600}},
      {"id": 12, "name": "Subtitle 2", "placeholder": "subtitle", "placeholderIdx": 1,
       "kind": {"kind": "auto", "value": {"geometry": "rect",
         "text": {"paragraphs": [{"runs": [{"text": "A walk along the quays"}]}]}}},
       "transform": {"x": 1524000, "y": 3602038, "w": 9144000, "h": 1655762}}]},
    {"id": 2, "layout": "titleOnly", "shapes": [
      {"id": 21, "name": "Title 1", "placeholder": "title",
       "kind": {"kind": "auto", "value": {"geometry": "rect",
         "text": {"paragraphs": [{"runs": [{"text": "Docks at dawn"}]}]}}},
       "transform": {"x": 838200, "y": 365125, "w": 10515600, "h": 1325563}},
      {"id": 22, "name": "Picture 2", "kind": {"kind": "picture", "value": {"media": 1}},
       "transform": {"x": 3048000, "y": 2286000, "w": 6096000, "h": 3048000}}]},
    {"id": 3, "layout": "blank", "shapes": [
      {"id": 31, "name": "Rectangle 1", "kind": {"kind": "auto", "value": {"geometry": "rect"}},
       "transform": {"x": 4572000, "y": 2743200, "w": 3048000, "h": 1371600}}]}
  ],
  "media": [{"id": 1, "contentType": "image/png",
    "data": "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAEklEQVR4nGP4z8DAAMZAwIAMAGuuBfsjCwj3AAAAAElFTkSuQmCC"}]
})";

}  // namespace

std::optional<std::string> reuse_pptx() {
  auto presentation = json::from_text<model_prisk::presentation::Presentation>(deck);
  auto builtin = model_prisk::themes::builtin_theme("harbor");
  if (!presentation || !builtin) return std::nullopt;
  presentation->theme = std::move(builtin->theme);
  presentation->master.background = std::move(builtin->background);
  auto document = prisk_core::doc::PriskDocument::from_presentation(std::move(*presentation));
  if (!document) return std::nullopt;
  auto file = prisk_core::doc::save_pptx_dated(*document, {});
  if (!file) return std::nullopt;
  return std::move(*file);
}

}  // namespace web_fixtures
