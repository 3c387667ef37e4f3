#pragma once
// Presentation: the document root. It owns everything of one open presentation by value: the
// slide size, the slides in show order, the primary design (its master, layouts and theme, stored
// here and without an id), the extra designs, the sections, the media store, the view properties,
// the show settings, the custom shows, the table styles and the node-id counter. A copy is deep,
// counter included, and shares nothing it can change.
//
// Node ids: slides, shapes (on masters and layouts too, and inside groups) and animations take
// their ids from one counter, `next_id`, which stays above every id in use and only grows. Its top
// value means "no ids left": reserving saturates there and is never handed out, so no id is ever
// given twice and the counter never wraps to 0, the mark of a shape not yet numbered.
//
// Lookups by id go first where the presentation's hints say (IdHints, checked before they are
// trusted), so that finding a slide costs no walk of the slide list and finding a shape only a
// search of its own slide; without a good hint they search, slides in order and each slide's shapes
// depth-first, groups included, and leave a hint for next time. Null (or none) means nothing
// matched. Ids are unique in a sound presentation; where one is used twice (which the checks
// refuse) the search finds the first, a hint may find another. Hints are kept in lookups that are
// const, so a presentation, like any container, is read by one thread at a time. Pointers the
// lookups hand out live no longer than the next change to the presentation.
#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core_model/media_id.hpp"
#include "core_model/media_store.hpp"
#include "core_model/units.hpp"
#include "json/json.hpp"
#include "model_prisk/anim/animation.hpp"
#include "model_prisk/design/design.hpp"
#include "model_prisk/design/design_ref.hpp"
#include "model_prisk/error.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/layout/layout_kind.hpp"
#include "model_prisk/master/level_style.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/presentation/id_hints.hpp"
#include "model_prisk/presentation/slide_size.hpp"
#include "model_prisk/section/section.hpp"
#include "model_prisk/shape/shape.hpp"
#include "model_prisk/slide/slide.hpp"
#include "model_prisk/table/table_style_def.hpp"
#include "model_prisk/theme/theme.hpp"
#include "model_prisk/view/custom_show.hpp"
#include "model_prisk/view/show_settings.hpp"
#include "model_prisk/view/view_props.hpp"

namespace model_prisk::presentation {

// A shape found by id with the slide that holds it (its outermost group's slide).
struct ShapeOnSlide {
  const slide::Slide* slide = nullptr;
  const shape::Shape* shape = nullptr;
};

// An animation found by id with the slide whose list holds it.
struct AnimationOnSlide {
  const slide::Slide* slide = nullptr;
  const anim::Animation* animation = nullptr;
};

struct Presentation {
  // The counter's value once every id has been handed out.
  static constexpr std::uint64_t no_ids_left = std::numeric_limits<std::uint64_t>::max();
  // The built-in layout kinds in kind order: the order of an empty presentation's layouts, and of
  // those a document's list of layouts is completed with.
  static constexpr std::array<layout::BuiltinLayout, layout::builtin_layout_count> builtin_layout_order{
      layout::BuiltinLayout::Title,
      layout::BuiltinLayout::TitleContent,
      layout::BuiltinLayout::SectionHeader,
      layout::BuiltinLayout::TwoContent,
      layout::BuiltinLayout::Comparison,
      layout::BuiltinLayout::TitleOnly,
      layout::BuiltinLayout::Blank,
      layout::BuiltinLayout::ContentWithCaption,
      layout::BuiltinLayout::PictureWithCaption,
      layout::BuiltinLayout::VerticalText,
      layout::BuiltinLayout::VerticalTitleText};

  SlideSize slide_size;
  std::vector<slide::Slide> slides;
  master::SlideMaster master;
  std::vector<layout::Layout> layouts;
  theme::Theme theme;
  std::vector<design::Design> designs;     // ids unique and never 0
  std::vector<section::Section> sections;  // none, or every slide once in slide order
  core_model::media::MediaStore media;
  view::ViewProps view;
  view::ShowSettings show_settings;
  std::vector<view::CustomShow> custom_shows;
  std::vector<table::TableStyleDef> table_styles;
  // The text formatting that text outside placeholders starts from, level 1 first, as a file
  // gave it; none for the built-in one (18 pt, left aligned, the theme's minor font in text
  // colour).
  std::optional<std::vector<master::LevelStyle>> default_text_style;
  std::uint64_t next_id = 1;  // not part of the JSON document

  // The default presentation is the editor's new one (create()). Copies are deep. Made, copied and
  // destroyed in the library (presentation.cpp), where the code for the whole tree of fields is
  // generated once rather than in every file holding a presentation.
  Presentation();
  Presentation(const Presentation&);
  Presentation(Presentation&&) noexcept;
  Presentation& operator=(const Presentation&);
  Presentation& operator=(Presentation&&) noexcept;
  ~Presentation();

  // A presentation of that slide size without slides: the built-in master for the size, its
  // eleven built-in layouts in kind order, the default theme, empty lists and store, the default
  // view properties and show settings, and the counter at 1 (empty.cpp).
  static Presentation empty(core_model::units::Emu width, core_model::units::Emu height);

  // The presentation the editor starts with: empty at 16:9 (12192000 × 6858000) with one slide of
  // the title layout, id 1, whose placeholders take the next ids (create.cpp).
  static Presentation create();

  // ---- the slide list (slide_list.cpp) ----

  // Appends a slide of that layout kind, in the primary design: the layout's empty content
  // placeholders (the primary design's layout, else the built-in one for the slide size), then the
  // date, footer and slide-number shapes the primary master's settings ask for, numbered and named
  // after the slide's own id. A new last slide joins the last section. Refused with NoIdsLeft, and
  // nothing changed, when the counter has fewer ids left than the slide and its shapes need.
  [[nodiscard]] std::expected<NodeId, Error> add_slide(const layout::LayoutKind& kind);
  // Moves the slide so that it stands at `target`; when it moved and sections exist, it joins the
  // section of the slide now before it (the first section when it is first). Refused, with
  // nothing changed, for an unknown id (UnknownSlide) and a target past the last slide
  // (SlideIndex).
  [[nodiscard]] std::expected<void, Error> move_slide(NodeId slide, std::size_t target);

  // ---- node ids (node_ids.cpp) ----

  // Keeps `id`, which came from outside, from ever being handed out: returns the counter as it
  // was and raises it past `id`. Reserving the top id leaves no ids.
  NodeId reserve_id(NodeId id);
  // Numbers the shape and the shapes inside it from the counter, a group before its children,
  // in child order, depth-first; unnamed shapes get their built-in name and the new id ("Title 2").
  // Old ids are overwritten. Refused with NoIdsLeft, and nothing changed, when the counter has
  // too few ids left for the whole tree.
  [[nodiscard]] std::expected<void, Error> assign_ids(shape::Shape& shape);
  // The larger of `running` and every id in the shapes and the groups inside them.
  static NodeId max_node_id(std::span<const shape::Shape> shapes, NodeId running);
  // The largest id in use, 0 when there is none: slides, their shapes and animations, the shapes of
  // every master and layout (extra designs too), and the slide ids that custom shows name, so that
  // a slide deleted while a show still lists it never lends its id to a new slide.
  NodeId max_node_id() const;

  // ---- lookups by id (lookups.cpp) ----

  std::optional<ShapeOnSlide> find_shape(NodeId shape) const;
  shape::Shape* find_shape_mut(NodeId shape);
  // The slide that holds the shape, group children included.
  const slide::Slide* slide_of(NodeId shape) const;
  std::optional<std::size_t> slide_index(NodeId slide) const;
  const slide::Slide* slide(NodeId slide) const;
  slide::Slide* slide_mut(NodeId slide);
  std::optional<AnimationOnSlide> find_animation(NodeId animation) const;
  const view::CustomShow* custom_show(std::uint32_t id) const;
  // Leaves hints for the slide at that index, its shapes and its animations: what an edit that
  // changed the slide calls, so that the shapes it added are found without a search.
  void remember_slide(std::size_t index) const;

  // The media a list of shapes uses, each once, in order of first use: a picture's media, a chart's
  // stored workbook, a clip's media and then its poster, through groups to any depth. Picture
  // fills of auto shapes are not counted (media_of.cpp).
  static std::vector<core_model::media::MediaId> media_of(std::span<const shape::Shape> shapes);

  // ---- designs (designs.cpp) ----

  // Exchanges the primary design's master, layouts and theme with those of the first extra design
  // with that id, which keeps its id and place; false, and nothing changed, when there is none.
  // Slides are not touched. Twice with the same id restores the presentation.
  bool swap_design(std::uint32_t id);
  // The id for a new extra design: 1 above the largest, 1 when there are none. When the largest
  // is the top 32-bit id, the smallest id above 0 that no design has.
  std::uint32_t next_design_id() const;
  // The extra design with that id, else (no id, or an id no design has) the primary design.
  design::DesignRef design(std::optional<std::uint32_t> id) const;
  design::DesignRef design_of(const slide::Slide& slide) const;

  // ---- layouts (layouts.cpp) ----

  // The primary design's first layout of that kind; null when it has none.
  const layout::Layout* layout(const layout::LayoutKind& kind) const;
  layout::Layout* layout_mut(const layout::LayoutKind& kind);
  // A copy of that layout, or else the kind's built-in layout generated from the primary master
  // for the slide size.
  layout::Layout layout_or_builtin(const layout::LayoutKind& kind) const;
  // A copy of the layout the slide follows in its design, generated from that design's master for
  // the slide size when the design has none of its kind (and not added to the design).
  layout::Layout slide_layout(const slide::Slide& slide) const;

  // ---- sections (sections.cpp) ----
  //
  // Sound sections: none, or every slide in exactly one section and the sections' lists, one after
  // the other, giving the slides in slide order. The operations keep that when it holds on entry;
  // each one that fails has changed nothing.

  // Adds a section and returns its index. Without a first slide: appended empty (a first
  // "Default Section" holding every slide comes before it when there were slides and no
  // sections). With one: the new section takes that slide and the rest of its section and stands
  // after it. UnknownSlide when no slide has the id.
  [[nodiscard]] std::expected<std::size_t, Error> add_section(std::string name, std::optional<NodeId> first_slide);
  // Moves a section to `to_index` and the slides with it, so that they follow the sections.
  [[nodiscard]] std::expected<void, Error> move_section(std::size_t index, std::size_t to_index);
  // Removes a section. Keeping the slides, they join the section before it (the next one when it
  // was first), and the result is empty; otherwise its slides are deleted too and returned with
  // the indices they had, in increasing order, so inserting them back in that order undoes it.
  [[nodiscard]] std::expected<std::vector<std::pair<std::size_t, slide::Slide>>, Error> remove_section(
      std::size_t index, bool keep_slides);
  // Makes sound sections again after the slide list changed, without moving a slide: a slide in
  // no section, or in a section before its predecessor's, joins its predecessor's section (leading
  // ones the first section); ids of no slide go. No section is added, removed or renamed.
  void fix_sections();
  // InvalidSections when sections exist and do not hold every slide once, in slide order.
  [[nodiscard]] std::optional<Error> validate_sections() const;

  // ---- checks and upkeep (validate.cpp, normalize.cpp, custom_shows.cpp) ----

  // The first broken rule, in this order: a slide's own check (slide order), a layout kind listed
  // twice in the primary design, an extra design's id 0 or repeated or its layout kind listed
  // twice (design by design), a slide naming a missing design or custom layout, unsound sections.
  [[nodiscard]] std::optional<Error> validate() const;
  // Gives every text body without paragraphs one empty paragraph: auto shapes and table cells of
  // the slides, the primary master and the primary layouts, through groups. Extra designs are not
  // visited.
  void normalize();
  // Drops from the custom shows the ids of slides that are gone and clears the show settings'
  // custom show when no show has its id. Whether anything changed.
  bool fix_custom_shows();
  // Only the second half of that: for when no slide can have gone since the shows were last fixed.
  bool fix_custom_show_choice();

  // Every field compared; defined once in the library, the comparison of a whole presentation being large.
  bool operator==(const Presentation&) const;

 private:
  struct Bare {};
  // Every field at its member default: no master placeholders, layouts or slides.
  explicit Presentation(Bare);

  // Where the lookups last found things; no part of the document (id_hints.hpp).
  mutable IdHints hints_;
};

}  // namespace model_prisk::presentation

// The presentation document: written compactly by its own writer ("slideSize", "slides", "master",
// "layouts", "theme" and "media" always; the rest only when not empty or not default), read
// through the reading form snapshot::PresentationData, which fills in what the document lacks
// (snapshot/presentation_json.cpp).
JSON_CODEC(model_prisk::presentation::Presentation);
