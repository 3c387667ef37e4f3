#include <array>
#include <cstdint>
#include <optional>
#include <tuple>

#include "core_model/color.hpp"
#include "model_prisk/master/scale_to_slide.hpp"
#include "model_prisk/master/slide_master.hpp"

// The built-in master: a title across the top, a text-only body below it and the footer row of
// date, footer and slide number, drawn on the 16:9 reference slide and scaled to the slide's size.
// Text starts from level 1 of the Office styles; the footer row is smaller and lighter, aligned
// left, centre and right.
namespace model_prisk::master {
namespace {

using layout::PlaceholderKind;
using text::Alignment;
using text::Anchor;
using text::Autofit;

struct MasterRow {
  PlaceholderKind kind;
  std::uint32_t idx;
  core_model::units::Emu x, y, w, h;  // on the reference slide
  bool text_only;
  Anchor anchor;
  Autofit autofit;
  std::optional<Alignment> footer_row;  // the footer row's alignment; none outside the row
};

constexpr std::array<MasterRow, 5> kRows{{
    {PlaceholderKind::Title, 0, 838200, 365125, 10515600, 1325563, false, Anchor::Middle, Autofit::Shrink,
     std::nullopt},
    {PlaceholderKind::Body, 1, 838200, 1825625, 10515600, 4351338, true, Anchor::Top, Autofit::Shrink, std::nullopt},
    {PlaceholderKind::DateTime, 2, 838200, 6356350, 2743200, 365125, false, Anchor::Middle, Autofit::None,
     Alignment::Left},
    {PlaceholderKind::Footer, 3, 4038600, 6356350, 4114800, 365125, false, Anchor::Middle, Autofit::None,
     Alignment::Center},
    {PlaceholderKind::SlideNumber, 4, 8610600, 6356350, 2743200, 365125, false, Anchor::Middle, Autofit::None,
     Alignment::Right},
}};

constexpr std::uint32_t kFooterRowSize = 1200;
constexpr double kFooterRowTint = 0.25;

layout::PlaceholderDef placeholder(const MasterRow& row, const SlideMaster& master, core_model::units::Emu width,
                                   core_model::units::Emu height) {
  layout::PlaceholderDef def;
  def.kind = row.kind;
  def.idx = row.idx;
  shape::Transform frame;
  frame.x = row.x;
  frame.y = row.y;
  frame.w = row.w;
  frame.h = row.h;
  def.transform = scale_frame(frame, width, height);
  def.body_defaults.anchor = row.anchor;
  def.body_defaults.autofit = row.autofit;
  std::tie(def.paragraph_defaults, def.run_defaults) = master.style_defaults(row.kind);
  def.text_only = row.text_only;
  if (row.footer_row) {
    def.run_defaults.size = kFooterRowSize;
    def.run_defaults.color = core_model::color::Color{
        core_model::color::ThemeColor{core_model::color::ThemeColorSlot::Dark1, kFooterRowTint}};
    def.paragraph_defaults.alignment = *row.footer_row;
  }
  return def;
}

}  // namespace

SlideMaster SlideMaster::builtin(core_model::units::Emu width, core_model::units::Emu height) {
  SlideMaster master;  // the Office text styles, the default background, colour map and settings
  master.placeholders.reserve(kRows.size());
  for (const MasterRow& row : kRows) master.placeholders.push_back(placeholder(row, master, width, height));
  return master;
}

}  // namespace model_prisk::master
