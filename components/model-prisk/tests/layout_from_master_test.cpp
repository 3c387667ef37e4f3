#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layout_print.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/master/slide_master.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using core_model::units::Emu;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using model_prisk::layout::PlaceholderDef;
using model_prisk::master::SlideMaster;
using model_prisk::shape::Transform;
using model_prisk::text::Alignment;
using model_prisk::text::Anchor;
using model_prisk::text::Bullet;
using K = model_prisk::layout::PlaceholderKind;
using L = BuiltinLayout;

constexpr Emu kWide = 12192000, kHigh = 6858000;

enum class Bul { Unset, None, Dot };

// The flags and text settings a placeholder ends with, beyond its anchor, alignment, bullet and size.
enum class Has : std::uint8_t { Plain = 0, Bold = 1, TextOnly = 2, Vertical = 4, Muted = 8 };
constexpr Has operator|(Has a, Has b) { return Has(std::uint8_t(a) | std::uint8_t(b)); }
constexpr bool has(Has s, Has flag) { return (std::uint8_t(s) & std::uint8_t(flag)) != 0; }

// What one generated placeholder must hold: its place, its frame and the text settings it ends
// with, whether taken from the master or set by the layout.
struct Want {
  K kind;
  std::uint32_t idx;
  Transform frame;
  Anchor anchor;
  Alignment align;
  Bul bullet;
  std::uint32_t size;
  Has has;
};

constexpr Anchor Top = Anchor::Top, Middle = Anchor::Middle, Bottom = Anchor::Bottom;
constexpr Alignment Left = Alignment::Left, Center = Alignment::Center, Right = Alignment::Right;
constexpr Bul Unset = Bul::Unset, NoB = Bul::None, Dot = Bul::Dot;
constexpr Has Plain = Has::Plain, Bold = Has::Bold, TextOnly = Has::TextOnly, Vertical = Has::Vertical,
              Muted = Has::Muted;
constexpr Transform kMasterTitle{838200, 365125, 10515600, 1325563};
constexpr Transform kMasterBody{838200, 1825625, 10515600, 4351338};

std::vector<Want> then_footer_row(std::vector<Want> wants) {
  wants.push_back({K::DateTime, 10, {838200, 6356350, 2743200, 365125}, Middle, Left, Unset, 1200, Muted});
  wants.push_back({K::Footer, 11, {4038600, 6356350, 4114800, 365125}, Middle, Center, Unset, 1200, Muted});
  wants.push_back({K::SlideNumber, 12, {8610600, 6356350, 2743200, 365125}, Middle, Right, Unset, 1200, Muted});
  return wants;
}

std::optional<Bullet> bullet(Bul b) {
  if (b == Bul::None) return Bullet::None{};
  if (b == Bul::Dot) return Bullet{std::string("\u2022")};
  return std::nullopt;
}

// Every built-in kind on the reference slide from the built-in master: titles and bodies taken
// over from it, fixed frames exactly as drawn, and the footer row at the end of each.
TEST(LayoutFromMaster, EveryKindOnTheReferenceSlide) {
  struct Case {
    L kind;
    std::size_t count;
    std::vector<Want> placeholders;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {L::Title, 5, {
          {K::CenteredTitle, 0, {1524000, 1122363, 9144000, 2387600}, Bottom, Center, NoB, 6000, Plain},
          {K::Subtitle, 1, {1524000, 3602038, 9144000, 1655762}, Top, Center, NoB, 2400, Plain}}},
      {L::TitleContent, 5, {
          {K::Title, 0, kMasterTitle, Middle, Left, NoB, 4400, Plain},
          // The master's body is text-only; a content placeholder is not.
          {K::Body, 1, kMasterBody, Top, Left, Dot, 2800, Plain}}},
      {L::SectionHeader, 5, {
          {K::Title, 0, {831850, 1709738, 10515600, 2852737}, Bottom, Left, NoB, 6000, Plain},
          {K::Body, 1, {831850, 4589463, 10515600, 1500187}, Top, Left, NoB, 2400, TextOnly | Muted}}},
      {L::TwoContent, 6, {
          {K::Title, 0, kMasterTitle, Middle, Left, NoB, 4400, Plain},
          {K::Body, 1, {838200, 1825625, 5181600, 4351338}, Top, Left, Dot, 2800, Plain},
          {K::Body, 2, {6172200, 1825625, 5181600, 4351338}, Top, Left, Dot, 2800, Plain}}},
      {L::Comparison, 8, {
          {K::Title, 0, {839788, 365125, 10515600, 1325563}, Middle, Left, NoB, 4400, Plain},
          {K::Body, 1, {839788, 1681163, 5157787, 823912}, Bottom, Left, NoB, 2400, TextOnly | Bold},
          {K::Body, 2, {839788, 2505075, 5157787, 3684588}, Top, Left, Dot, 2800, Plain},
          {K::Body, 3, {6172200, 1681163, 5183188, 823912}, Bottom, Left, NoB, 2400, TextOnly | Bold},
          {K::Body, 4, {6172200, 2505075, 5183188, 3684588}, Top, Left, Dot, 2800, Plain}}},
      {L::TitleOnly, 4, {
          {K::Title, 0, kMasterTitle, Middle, Left, NoB, 4400, Plain}}},
      {L::Blank, 3, {}},
      {L::ContentWithCaption, 6, {
          {K::Title, 0, {839788, 457200, 3932237, 1600200}, Bottom, Left, NoB, 3200, Plain},
          {K::Body, 1, {5183188, 987425, 6172200, 4873625}, Top, Left, Dot, 3200, Plain},
          {K::Body, 2, {839788, 2057400, 3932237, 3811588}, Top, Left, NoB, 1600, TextOnly}}},
      {L::PictureWithCaption, 6, {
          {K::Title, 0, {839788, 457200, 3932237, 1600200}, Bottom, Left, NoB, 3200, Plain},
          {K::Picture, 1, {5183188, 987425, 6172200, 4873625}, Top, Left, NoB, 3200, Plain},
          {K::Body, 2, {839788, 2057400, 3932237, 3811588}, Top, Left, NoB, 1600, TextOnly}}},
      {L::VerticalText, 5, {
          {K::Title, 0, kMasterTitle, Middle, Left, NoB, 4400, Plain},
          {K::Body, 1, kMasterBody, Top, Left, Dot, 2800, TextOnly | Vertical}}},
      {L::VerticalTitleText, 5, {
          {K::Title, 0, {8724900, 365125, 2628900, 5811838}, Middle, Left, NoB, 4400, Vertical},
          {K::Body, 1, {838200, 365125, 7734300, 5811838}, Top, Left, Dot, 2800, TextOnly | Vertical}}},
  };
  // clang-format on
  const SlideMaster master = SlideMaster::builtin(kWide, kHigh);
  for (const auto& c : cases) {
    const LayoutKind kind{c.kind};
    const Layout layout = Layout::from_master(kind, master, kWide, kHigh);
    SCOPED_TRACE(kind.key());
    EXPECT_EQ(layout.kind, kind);
    EXPECT_TRUE(layout.name.empty());
    EXPECT_FALSE(layout.background.has_value());
    EXPECT_TRUE(layout.show_master_shapes);
    EXPECT_TRUE(layout.shapes.empty());
    EXPECT_TRUE(layout.guides.empty());
    const std::vector<Want> wants = then_footer_row(c.placeholders);
    ASSERT_EQ(layout.placeholders.size(), c.count);
    ASSERT_EQ(wants.size(), c.count);
    for (std::size_t i = 0; i < wants.size(); ++i) {
      const Want& w = wants[i];
      const PlaceholderDef& got = layout.placeholders[i];
      SCOPED_TRACE(json::to_text(got));
      EXPECT_EQ(got.kind, w.kind);
      EXPECT_EQ(got.idx, w.idx);
      EXPECT_EQ(got.transform, w.frame);
      EXPECT_EQ(got.body_defaults.anchor, w.anchor);
      EXPECT_EQ(got.paragraph_defaults.alignment, w.align);
      EXPECT_EQ(got.paragraph_defaults.bullet, bullet(w.bullet));
      EXPECT_EQ(got.run_defaults.size, w.size);
      EXPECT_EQ(got.run_defaults.bold, has(w.has, Bold) ? std::optional<bool>(true) : std::nullopt);
      const double tint = has(w.has, Muted) ? 0.25 : 0;
      EXPECT_EQ(got.run_defaults.color, (Color{ThemeColor{ThemeColorSlot::Dark1, tint}}));
      EXPECT_EQ(got.text_only, has(w.has, TextOnly));
      EXPECT_EQ(got.vertical, has(w.has, Vertical));
      EXPECT_FALSE(got.prompt.has_value());
      EXPECT_TRUE(got.levels.empty());
    }
  }
}

// Fixed frames convert with the slide, halves rounding up, and only the exact 4:3 size gives the
// title slide's centred title its own frame.
TEST(LayoutFromMaster, FramesOnOtherSlideSizes) {
  struct Case {
    L kind;
    Emu width, height;
    std::size_t position;
    Transform frame;
  };
  const std::vector<Case> cases = {
      {L::Title, 9144000, 6858000, 0, {685800, 1122363, 7772400, 2387600}},
      {L::Title, 9144000, 6858000, 1, {1143000, 3602038, 6858000, 1655762}},
      {L::Title, 9144000, 7000000, 0, {1143000, 1145602, 6858000, 2437037}},
      {L::Title, 9144001, 6858000, 0, {1143000, 1122363, 6858001, 2387600}},
      // Left of the reference body's edge, so it moves the other way.
      {L::SectionHeader, 9144000, 6858000, 1, {623888, 4589463, 7886700, 1500187}},
      // Half the reference size: every odd value lands on a half and goes up.
      {L::Title, 6096000, 3429000, 0, {762000, 561182, 4572000, 1193800}},
      {L::Title, 6096000, 3429000, 1, {762000, 1801019, 4572000, 827881}},
  };
  for (const auto& c : cases) {
    const Layout layout = Layout::from_master(c.kind, SlideMaster::builtin(c.width, c.height), c.width, c.height);
    ASSERT_GT(layout.placeholders.size(), c.position);
    const Transform& got = layout.placeholders[c.position].transform;
    EXPECT_EQ(got, c.frame) << LayoutKind(c.kind).key() << " at " << c.width << " x " << c.height << ", placeholder "
                            << c.position << ": " << json::to_text(got);
  }
}

// A design master without a footer: the built-in footer's frame for the slide size and body
// properties, with the design's own text styles for footer text and nothing else of the built-in
// footer (its smaller, lighter text included).
TEST(LayoutFromMaster, MissingMasterKindFallsBackOnTheBuiltInMaster) {
  constexpr Emu w = 9144000, h = 6858000;
  SlideMaster design = SlideMaster::builtin(w, h);
  std::erase_if(design.placeholders, [](const PlaceholderDef& p) { return p.kind == K::Footer; });
  design.text_styles.other[0].run.size = 1000;
  design.text_styles.other[0].paragraph.alignment = Alignment::Justify;

  PlaceholderDef want;
  want.kind = K::Footer;
  want.idx = 11;
  want.transform = {3028950, 6356350, 3086100, 365125};
  want.body_defaults.anchor = Anchor::Middle;
  want.run_defaults = design.text_styles.other[0].run;
  want.paragraph_defaults = design.text_styles.other[0].paragraph;

  const Layout blank = Layout::from_master(L::Blank, design, w, h);
  ASSERT_EQ(blank.placeholders.size(), 3u);
  EXPECT_EQ(blank.placeholders[1], want);
  // The date and slide number are the design's own.
  EXPECT_EQ(blank.placeholders[0].run_defaults, design.placeholders[2].run_defaults);

  // A design without placeholders or text styles: built-in frames, no text defaults at all.
  SlideMaster bare;
  bare.text_styles = {{}, {}, {}};
  const Layout title_only = Layout::from_master(L::TitleOnly, bare, kWide, kHigh);
  ASSERT_EQ(title_only.placeholders.size(), 4u);
  for (const auto& p : title_only.placeholders) {
    EXPECT_TRUE(p.run_defaults.is_empty()) << json::to_text(p);
    EXPECT_TRUE(p.paragraph_defaults.is_empty()) << json::to_text(p);
  }
  EXPECT_EQ(title_only.placeholders[0].transform, kMasterTitle);
  EXPECT_EQ(title_only.placeholders[0].body_defaults.anchor, Anchor::Middle);
}

// What a placeholder takes from the design's master: everything but its kind, index and
// text-only flag, with the layout's settings and fixed frame over that.
TEST(LayoutFromMaster, InheritsFromTheDesignMaster) {
  SlideMaster design = SlideMaster::builtin(kWide, kHigh);
  PlaceholderDef& title = design.placeholders[0];
  title.transform.rotation_deg = 45;
  title.transform.flip_h = true;
  title.prompt = "Title here";
  PlaceholderDef& body = design.placeholders[1];
  ASSERT_TRUE(body.text_only);
  body.vertical = true;
  body.prompt = "Type here";
  body.levels.resize(2);
  body.levels[1].run.bold = true;

  struct Case {
    L kind;
    Emu width, height;
    std::size_t position;
    PlaceholderDef want;
  };
  auto from = [](const PlaceholderDef& source, K kind, std::uint32_t idx, void (*change)(PlaceholderDef&)) {
    PlaceholderDef d = source;
    d.kind = kind;
    d.idx = idx;
    d.text_only = false;
    change(d);
    return d;
  };
  auto same = [](PlaceholderDef&) {};
  const std::vector<Case> cases = {
      // Without a fixed frame the master's frame stays as it is, rotation included, whatever the size.
      {L::TitleContent, kWide, kHigh, 0, from(title, K::Title, 0, same)},
      {L::TitleContent, 9144000, kHigh, 0, from(title, K::Title, 0, same)},
      {L::TitleContent, kWide, kHigh, 1, from(body, K::Body, 1, same)},
      // A fixed frame is unturned and unflipped.
      {L::Title, kWide, kHigh, 0,
       from(title, K::CenteredTitle, 0,
            [](PlaceholderDef& d) {
              d.transform = {1524000, 1122363, 9144000, 2387600};
              d.body_defaults.anchor = Anchor::Bottom;
              d.paragraph_defaults.alignment = Alignment::Center;
              d.run_defaults.size = 6000;
            })},
      // The master body's vertical text passes to every kind derived from it.
      {L::Title, kWide, kHigh, 1,
       from(body, K::Subtitle, 1,
            [](PlaceholderDef& d) {
              d.transform = {1524000, 3602038, 9144000, 1655762};
              d.paragraph_defaults.alignment = Alignment::Center;
              d.paragraph_defaults.bullet = Bullet::None{};
              d.run_defaults.size = 2400;
            })},
      {L::PictureWithCaption, kWide, kHigh, 1,
       from(body, K::Picture, 1,
            [](PlaceholderDef& d) {
              d.transform = {5183188, 987425, 6172200, 4873625};
              d.paragraph_defaults.bullet = Bullet::None{};
              d.run_defaults.size = 3200;
            })},
      {L::TwoContent, kWide, kHigh, 2,
       from(body, K::Body, 2, [](PlaceholderDef& d) { d.transform = {6172200, 1825625, 5181600, 4351338}; })},
      {L::VerticalTitleText, kWide, kHigh, 1,
       from(body, K::Body, 1,
            [](PlaceholderDef& d) {
              d.transform = {838200, 365125, 7734300, 5811838};
              d.text_only = true;
            })},
  };
  for (const auto& c : cases) {
    const Layout layout = Layout::from_master(c.kind, design, c.width, c.height);
    ASSERT_GT(layout.placeholders.size(), c.position);
    EXPECT_EQ(layout.placeholders[c.position], c.want)
        << LayoutKind(c.kind).key() << " at " << c.width << " x " << c.height << ", placeholder " << c.position;
  }
}

TEST(LayoutFromMaster, CustomKindIsTitleOnly) {
  const SlideMaster master = SlideMaster::builtin(kWide, kHigh);
  const Layout agenda = Layout::from_master(LayoutKind::custom("Agenda"), master, kWide, kHigh);
  EXPECT_EQ(agenda.kind, LayoutKind::custom("Agenda"));
  EXPECT_TRUE(agenda.name.empty());
  EXPECT_EQ(agenda.display_name(), "Agenda");
  EXPECT_EQ(agenda.placeholders, Layout::from_master(L::TitleOnly, master, kWide, kHigh).placeholders);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
