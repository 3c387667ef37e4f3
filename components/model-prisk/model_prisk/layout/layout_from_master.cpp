#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "core_model/color.hpp"
#include "core_model/font_size.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/layout/placeholder_groups.hpp"
#include "model_prisk/master/scale_to_slide.hpp"
#include "model_prisk/master/slide_master.hpp"

// The eleven built-in layouts. Each is a list of placeholders taken over from the design's master
// (its title, its body for every other content kind), some given a fixed frame on the 16:9
// reference slide and a few text settings of their own; every layout ends with the footer row.
namespace model_prisk::layout {
namespace {

using core_model::units::Emu;
using PK = PlaceholderKind;
using L = BuiltinLayout;

struct Frame {
  Emu x, y, w, h;
};

// The settings a recipe row puts over what its placeholder takes from the master; each replaces
// only the field it names.
enum class Set : std::uint8_t {
  None = 0,
  TextOnly = 1 << 0,
  Vertical = 1 << 1,
  AnchorBottom = 1 << 2,
  Center = 1 << 3,    // paragraph alignment
  NoBullet = 1 << 4,  // the explicit no-bullet choice
  Bold = 1 << 5,
  Muted = 1 << 6,  // text in the first dark colour lightened by a quarter
};
constexpr Set operator|(Set a, Set b) { return Set(std::uint8_t(a) | std::uint8_t(b)); }
constexpr bool has(Set s, Set flag) { return (std::uint8_t(s) & std::uint8_t(flag)) != 0; }

struct Recipe {
  L layout;
  PK kind;
  std::uint32_t idx;
  std::optional<Frame> frame;       // on the reference slide; none keeps the master's frame
  core_model::font::FontSize size;  // hundredths of a point; 0 keeps the master's size
  Set settings;
};

constexpr auto none = std::nullopt;
constexpr Set TextOnly = Set::TextOnly, Vertical = Set::Vertical, Bottom = Set::AnchorBottom, Center = Set::Center,
              NoBullet = Set::NoBullet, Bold = Set::Bold, Muted = Set::Muted;

// One row per placeholder, layouts in kind order, placeholders in layout order. Blank has none;
// title only has just the title. A Body row is content: the master's body, reframed where a frame
// is given.
constexpr std::array<Recipe, 25> kRecipes{{
    {L::Title, PK::CenteredTitle, 0, Frame{1524000, 1122363, 9144000, 2387600}, 6000, Bottom | Center},
    {L::Title, PK::Subtitle, 1, Frame{1524000, 3602038, 9144000, 1655762}, 2400, Center | NoBullet},

    {L::TitleContent, PK::Title, 0, none, 0, Set::None},
    {L::TitleContent, PK::Body, 1, none, 0, Set::None},

    {L::SectionHeader, PK::Title, 0, Frame{831850, 1709738, 10515600, 2852737}, 6000, Bottom},
    {L::SectionHeader, PK::Body, 1, Frame{831850, 4589463, 10515600, 1500187}, 2400, TextOnly | NoBullet | Muted},

    // The reference body frame split into two halves with 152400 between them.
    {L::TwoContent, PK::Title, 0, none, 0, Set::None},
    {L::TwoContent, PK::Body, 1, Frame{838200, 1825625, 5181600, 4351338}, 0, Set::None},
    {L::TwoContent, PK::Body, 2, Frame{6172200, 1825625, 5181600, 4351338}, 0, Set::None},

    // Headings over contents, left then right.
    {L::Comparison, PK::Title, 0, Frame{839788, 365125, 10515600, 1325563}, 0, Set::None},
    {L::Comparison, PK::Body, 1, Frame{839788, 1681163, 5157787, 823912}, 2400, TextOnly | Bottom | NoBullet | Bold},
    {L::Comparison, PK::Body, 2, Frame{839788, 2505075, 5157787, 3684588}, 0, Set::None},
    {L::Comparison, PK::Body, 3, Frame{6172200, 1681163, 5183188, 823912}, 2400, TextOnly | Bottom | NoBullet | Bold},
    {L::Comparison, PK::Body, 4, Frame{6172200, 2505075, 5183188, 3684588}, 0, Set::None},

    {L::TitleOnly, PK::Title, 0, none, 0, Set::None},

    // Content at the right, the caption text under the title.
    {L::ContentWithCaption, PK::Title, 0, Frame{839788, 457200, 3932237, 1600200}, 3200, Bottom},
    {L::ContentWithCaption, PK::Body, 1, Frame{5183188, 987425, 6172200, 4873625}, 3200, Set::None},
    {L::ContentWithCaption, PK::Body, 2, Frame{839788, 2057400, 3932237, 3811588}, 1600, TextOnly | NoBullet},

    {L::PictureWithCaption, PK::Title, 0, Frame{839788, 457200, 3932237, 1600200}, 3200, Bottom},
    {L::PictureWithCaption, PK::Picture, 1, Frame{5183188, 987425, 6172200, 4873625}, 3200, NoBullet},
    {L::PictureWithCaption, PK::Body, 2, Frame{839788, 2057400, 3932237, 3811588}, 1600, TextOnly | NoBullet},

    {L::VerticalText, PK::Title, 0, none, 0, Set::None},
    {L::VerticalText, PK::Body, 1, none, 0, TextOnly | Vertical},

    // A vertical title at the right beside vertical text.
    {L::VerticalTitleText, PK::Title, 0, Frame{8724900, 365125, 2628900, 5811838}, 0, Vertical},
    {L::VerticalTitleText, PK::Body, 1, Frame{838200, 365125, 7734300, 5811838}, 0, TextOnly | Vertical},
}};

// Every layout ends with these, taken over from the master as they are.
constexpr std::array<std::pair<PK, std::uint32_t>, 3> kFooterRow{
    {{PK::DateTime, 10}, {PK::Footer, 11}, {PK::SlideNumber, 12}}};

// Frames of their own on the 4:3 slide (exactly 9144000 × 6858000) in place of the converted ones:
// the title slide's centred title is wider there.
constexpr Emu k43Width = 9144000, k43Height = 6858000;
struct Frame43 {
  L layout;
  std::uint32_t idx;
  Frame frame;
};
constexpr std::array<Frame43, 1> k43Frames{{{L::Title, 0, Frame{685800, 1122363, 7772400, 2387600}}}};

constexpr double kMutedTint = 0.25;

// The built-in master of a slide size, made once per process and shared read-only: every layout
// built for a design that lacks a kind needs the same one. A few recent sizes are kept; an entry
// pushed out lives on for as long as a build still holds it.
std::shared_ptr<const master::SlideMaster> builtin_master(Emu width, Emu height) {
  struct Entry {
    Emu width, height;
    std::shared_ptr<const master::SlideMaster> master;
  };
  constexpr std::size_t kept = 4;
  static std::mutex mutex;
  static std::vector<Entry> entries;
  const std::lock_guard lock(mutex);
  for (const Entry& e : entries)
    if (e.width == width && e.height == height) return e.master;
  if (entries.size() == kept) entries.erase(entries.begin());
  entries.push_back(
      {width, height, std::make_shared<const master::SlideMaster>(master::SlideMaster::builtin(width, height))});
  return entries.back().master;
}

// Builds the placeholders of one layout from the design's master, falling back on the built-in
// master of the slide size, made only when the design's master lacks a kind.
class Builder {
 public:
  Builder(const master::SlideMaster& design, Emu width, Emu height) : design_(design), width_(width), height_(height) {}

  // The design's placeholder that serves `kind` renamed to it, with `idx` and not text-only; or,
  // where the design has none, the built-in frame and body properties with the design's text
  // styles for the kind.
  PlaceholderDef derived(PK kind, std::uint32_t idx) {
    PlaceholderDef def;
    if (const PlaceholderDef* own = design_.placeholder_for(kind)) {
      def = *own;
      def.text_only = false;
    } else {
      if (const PlaceholderDef* base = fallback().placeholder_for(kind)) {
        def.transform = base->transform;
        def.body_defaults = base->body_defaults;
      }
      auto [paragraph, run] = design_.style_defaults(kind);
      def.paragraph_defaults = std::move(paragraph);
      def.run_defaults = std::move(run);
    }
    def.kind = kind;
    def.idx = idx;
    return def;
  }

  PlaceholderDef made(const Recipe& r) {
    PlaceholderDef def = derived(r.kind, r.idx);
    if (r.frame) def.transform = converted(r);
    if (r.size != 0) def.run_defaults.size = r.size;
    const Set s = r.settings;
    if (has(s, Set::TextOnly)) def.text_only = true;
    if (has(s, Set::Vertical)) def.vertical = true;
    if (has(s, Set::AnchorBottom)) def.body_defaults.anchor = text::Anchor::Bottom;
    if (has(s, Set::Center)) def.paragraph_defaults.alignment = text::Alignment::Center;
    if (has(s, Set::NoBullet)) def.paragraph_defaults.bullet = text::Bullet::None{};
    if (has(s, Set::Bold)) def.run_defaults.bold = true;
    if (has(s, Set::Muted))
      def.run_defaults.color =
          core_model::color::Color{core_model::color::ThemeColor{core_model::color::ThemeColorSlot::Dark1, kMutedTint}};
    return def;
  }

 private:
  // A row's reference frame on this slide, unturned and unflipped.
  shape::Transform converted(const Recipe& r) const {
    if (width_ == k43Width && height_ == k43Height)
      for (const Frame43& own : k43Frames)
        if (own.layout == r.layout && own.idx == r.idx) return frame(own.frame);
    return master::scale_frame(frame(*r.frame), width_, height_);
  }

  static shape::Transform frame(const Frame& f) { return shape::Transform{f.x, f.y, f.w, f.h}; }

  const master::SlideMaster& fallback() {
    if (!builtin_) builtin_ = builtin_master(width_, height_);
    return *builtin_;
  }

  const master::SlideMaster& design_;
  Emu width_, height_;
  std::shared_ptr<const master::SlideMaster> builtin_;
};

}  // namespace

Layout Layout::from_master(LayoutKind kind, const master::SlideMaster& master, Emu width, Emu height) {
  // A custom layout starts as a title-only one.
  const L recipe_of = kind.builtin().value_or(L::TitleOnly);
  Builder builder(master, width, height);
  Layout layout;
  layout.kind = std::move(kind);
  for (const Recipe& r : kRecipes)
    if (r.layout == recipe_of) layout.placeholders.push_back(builder.made(r));
  for (const auto& [footer_kind, idx] : kFooterRow) layout.placeholders.push_back(builder.derived(footer_kind, idx));
  return layout;
}

}  // namespace model_prisk::layout
