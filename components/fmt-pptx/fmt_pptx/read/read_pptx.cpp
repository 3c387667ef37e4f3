/*
 * Drives the part readers over one Reader, which refers to the package, presentation, warnings and
 * consumed set that live in read_with_context. Masters come before slides, and work that needs the
 * full slide list, such as links, sections and custom shows, waits until the slide loop is done.
 * Each reader adds the parts it took to the consumed set, and the closing report names parts from
 * what is left. Extra designs go through the same master reader as the primary one, by being
 * swapped into its place and back.
 */
#include "fmt_pptx/read/read_pptx.hpp"

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fmt_ooxml/package.hpp"
#include "fmt_pptx/link/links_mut.hpp"
#include "fmt_pptx/link/resolve.hpp"
#include "fmt_pptx/master/text_styles.hpp"
#include "fmt_pptx/parts/document_props.hpp"
#include "fmt_pptx/parts/presentation_parts.hpp"
#include "fmt_pptx/props/p15_guides.hpp"
#include "fmt_pptx/props/pres_props.hpp"
#include "fmt_pptx/props/view_props.hpp"
#include "fmt_pptx/read/lookups.hpp"
#include "fmt_pptx/read/master_reader.hpp"
#include "fmt_pptx/read/media_import.hpp"
#include "fmt_pptx/read/reader.hpp"
#include "fmt_pptx/read/run_merging.hpp"
#include "fmt_pptx/read/sections.hpp"
#include "fmt_pptx/read/slide_reader.hpp"
#include "fmt_pptx/read/table_style_part.hpp"
#include "fmt_pptx/theme/read_theme.hpp"
#include "fmt_pptx/warn/note.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::read {

namespace {

using fmt_ooxml::package::Package;
using fmt_ooxml::part_name::PartName;
using model_prisk::presentation::Presentation;
using xml::El;

constexpr std::string_view kThemeFile =
    "this is a theme file: it holds a design and no slides; apply it to a presentation with Design > Browse for "
    "Themes";

// A template's main part (with or without macros). The writer writes a presentation's, so a
// template opened and saved becomes a presentation.
bool is_template(std::string_view content_type) {
  return content_type.ends_with(".template.main+xml") || content_type.ends_with(".template.macroEnabled.main+xml");
}

// The slide size of p:sldSz; both numbers or neither, each brought into the range a save keeps.
std::pair<std::int64_t, std::int64_t> slide_size(const El& root) {
  const El* size = root.child("sldSz");
  auto cx = size ? size->attr("cx") : std::nullopt;
  auto cy = size ? size->attr("cy") : std::nullopt;
  auto w = cx ? xml::parse_i64(*cx) : std::nullopt;
  auto h = cy ? xml::parse_i64(*cy) : std::nullopt;
  if (w && h) return {parts::slide_extent(*w), parts::slide_extent(*h)};
  // The 16:9 size in EMU, at 914400 to the inch: 13.33 by 7.5 inches. It also replaces a size with
  // only one readable number, so a cx without a cy is not used.
  return {12192000, 6858000};
}

// The pictures a theme's relationships lead to are its picture fills' images, which the theme
// reader reads as solid fills: they are named with their theme, not as unused images.
void take_theme_pictures(Reader& reader, const PartName& theme_part) {
  const auto* rels = reader.package.relationships(theme_part);
  if (!rels) return;
  // Set by the first image found, so that a theme with several pictures gives one warning and a
  // theme whose relationships lead to no image gives none.
  bool taken = false;
  for (const auto& rel : *rels) {
    auto target = internal_rel_target(reader.package, theme_part, rel.id);
    const auto* part = target ? reader.package.part(*target) : nullptr;
    if (!part || !part->content_type.starts_with("image/")) continue;
    reader.consumed.insert(*target);
    taken = true;
  }
  if (taken) reader.warnings.add(warn::Note::create(warn::Code::ThemePictures).with("part", theme_part));
}

// Prefers the first master's theme and turns to the presentation part's only when that master
// names none. If no theme part is found, the presentation keeps the theme it was created with; a
// theme that cannot be read ends the whole read.
std::expected<void, Error> read_primary_theme(Reader& reader, const PartName& pres_part,
                                              const std::optional<PartName>& first_master, PptxContext& context) {
  std::optional<PartName> theme_part;
  if (first_master) theme_part = related(reader.package, *first_master, "theme");
  if (!theme_part) theme_part = related(reader.package, pres_part, "theme");
  const auto* part = theme_part ? reader.package.part(*theme_part) : nullptr;
  if (!part) return {};
  auto theme = theme::read_theme(part->data, theme_part->text());
  if (!theme) return std::unexpected(std::move(theme.error()));
  const auto* rels = reader.package.relationships(*theme_part);
  // Relationship ids inside the theme's bytes mean something only together with the parts they
  // lead to, which the context does not hold. The bytes are therefore kept only in the other
  // branch.
  if (rels && !rels->empty()) {
    reader.warnings.add(warn::Note::create(warn::Code::ThemeRelationships).with("part", *theme_part));
    take_theme_pictures(reader, *theme_part);
  } else {
    context.theme_part = part->data;
    // Copied here because the theme is moved into the presentation below.
    context.theme_part_theme = *theme;
  }
  reader.presentation.theme = *std::move(theme);
  return {};
}

// The English names of the built-in layouts a design was given because its file lacks them, in
// kind order; empty when it lacks none.
std::string generated_names(const std::set<model_prisk::layout::BuiltinLayout>& kinds) {
  std::string names;
  for (auto kind : kinds)
    names += (names.empty() ? "" : ", ") + std::string(model_prisk::layout::LayoutKind{kind}.display_name());
  return names;
}

// The built-in layouts a design was given are named last: a save writes them with the design, and
// they are no loss of the deck's (no slide of the file is on one).
void report_generated(const std::vector<std::string>& per_design, warn::Warnings& warnings) {
  for (const auto& names : per_design)
    if (!names.empty()) warnings.add(warn::Note::create(warn::Code::LayoutGenerated).with("names", names));
}

// Each master after the first becomes an extra design, read in the primary design's place; the
// layouts it was given are named in `generated`.
std::expected<void, Error> read_extra_design(Reader& reader, const PartName& master_part, std::uint32_t id,
                                             std::vector<std::string>& generated) {
  auto& presentation = reader.presentation;
  // Stays as constructed when the master has no theme part; the primary design's theme is not
  // borrowed.
  model_prisk::theme::Theme theme;
  if (auto theme_part = related(reader.package, master_part, "theme"))
    if (const auto* part = reader.package.part(*theme_part)) {
      reader.consumed.insert(*theme_part);
      auto read = theme::read_theme(part->data, theme_part->text());
      if (!read) return std::unexpected(std::move(read.error()));
      take_theme_pictures(reader, *theme_part);
      theme = *std::move(read);
    }
  model_prisk::design::Design design;
  design.id = id;
  design.master =
      model_prisk::master::SlideMaster::builtin(presentation.slide_size.width, presentation.slide_size.height);
  design.theme = std::move(theme);
  // The design must be in the list before swap_design is called with its id. After the swap it
  // sits in the primary place, where read_master writes, while the primary design waits in the
  // list.
  presentation.designs.push_back(std::move(design));
  presentation.swap_design(id);
  // Sets the primary design's generated kinds aside, so that the set holds only this design's
  // while its master is read. The names must be taken from the set before the primary kinds are
  // put back.
  auto primary_kinds = std::exchange(reader.generated_kinds, {});
  reader.design = id;
  auto read = read_master(reader, master_part);
  reader.design = std::nullopt;
  generated.push_back(generated_names(reader.generated_kinds));
  reader.generated_kinds = std::move(primary_kinds);
  // Swapping again with the same id restores the primary design. The result of read_master is
  // returned only after this, so the swap is undone on failure too.
  presentation.swap_design(id);
  return read;
}

// Links that name slide parts become links to the slides, in every design: a link left pending
// would be saved as a broken relationship.
void resolve_slide_links(Presentation& presentation, const SlidesByPart& slides, warn::Warnings& warnings) {
  auto resolve = link::resolve_slide_links(slides, warnings);
  for (auto& slide : presentation.slides) link::links_mut(slide.shapes, resolve);
  link::links_mut(presentation.master.shapes, resolve);
  for (auto& layout : presentation.layouts) link::links_mut(layout.shapes, resolve);
  // The primary design's master and layouts lie directly in the presentation and are done above;
  // the extra designs hold their own, which need this second walk.
  for (auto& design : presentation.designs) {
    link::links_mut(design.master.shapes, resolve);
    for (auto& layout : design.layouts) link::links_mut(layout.shapes, resolve);
  }
}

// Gives none both for a missing part and for one whose XML does not parse, so the caller keeps
// what it had and the read goes on. The part counts as consumed in either outcome of the parse.
std::optional<El> parsed_related(const Package& package, const PartName& source, std::string_view type,
                                 std::set<PartName>& consumed) {
  auto name = related(package, source, type);
  const auto* part = name ? package.part(*name) : nullptr;
  if (!part) return std::nullopt;
  consumed.insert(*name);
  auto root = xml::parse(part->data, name->text());
  if (!root) return std::nullopt;
  return *std::move(root);
}

// Sorts the parts no reader took into warnings, by content type. The consumed set must be complete
// by then, since a part read later would be reported as dropped.
void report_unconsumed(const Package& package, const std::set<PartName>& consumed, warn::Warnings& warnings) {
  // Ends of content types that are passed over in silence. Some of these parts may well have been
  // left unread, for example a theme belonging to a notes master.
  constexpr std::array<std::string_view, 11> kQuiet{"slideMaster+xml",     "slideLayout+xml",         "theme+xml",
                                                    "presProps+xml",       "viewProps+xml",           "tableStyles+xml",
                                                    "core-properties+xml", "extended-properties+xml", "notesMaster+xml",
                                                    "handoutMaster+xml",   "printerSettings"};
  for (const auto& [name, part] : package.parts()) {
    if (consumed.contains(name)) continue;
    const std::string& type = part.content_type;
    if (std::ranges::any_of(kQuiet, [&](std::string_view end) { return type.ends_with(end); })) continue;
    if (name.text().starts_with("/docProps/")) continue;
    // The first match decides. The notes, comment and image warnings carry no part name, so
    // repeats are the same warning and are counted on one line, while the last kind names its part
    // and type.
    if (type.ends_with("notesSlide+xml")) warnings.add(warn::Note::create(warn::Code::NotesDropped));
    else if (type.find("comment") != std::string::npos) warnings.add(warn::Note::create(warn::Code::CommentsDropped));
    else if (type.starts_with("image/")) warnings.add(warn::Note::create(warn::Code::ImagesUnused));
    else warnings.add(warn::Note::create(warn::Code::PackagePartDropped).with("part", name).with("contentType", type));
  }
}

}  // namespace

// A package that cannot be opened, a missing or malformed presentation part, or a theme, master or
// slide that fails to read ends everything with an error. A slide entry that leads to no part
// costs only a warning.
std::expected<PptxRead, Error> read_with_context(std::string_view bytes, ReadFor purpose,
                                                 const fmt_ooxml::package::Limits& limits,
                                                 const ContentLimits& content) {
  warn::Warnings warnings;
  std::set<PartName> consumed;
  auto package = Package::open(bytes, limits);
  if (!package) return std::unexpected(Error(package.error()));
  auto pres_part = package->main_document_part();
  if (!pres_part)
    return std::unexpected(Error(Error::MissingPart{"officeDocument relationship (ppt/presentation.xml)"}));
  const auto* pres_bytes = package->part(*pres_part);
  if (!pres_bytes) return std::unexpected(Error(Error::MissingPart{pres_part->text()}));
  if (purpose == ReadFor::Open) {
    if (pres_bytes->content_type.ends_with("theme+xml"))
      return std::unexpected(Error(Error::InvalidPresentation{std::string(kThemeFile)}));
    if (is_template(pres_bytes->content_type)) warnings.add(warn::Note::create(warn::Code::PackageTemplate));
  }
  auto root = xml::parse(pres_bytes->data, pres_part->text());
  if (!root) return std::unexpected(Error(root.error()));
  consumed.insert(*pres_part);

  auto [width, height] = slide_size(*root);
  Presentation presentation = Presentation::empty(width, height);
  PptxContext context;
  // The values are matched to Reader's fields by position, so a field added or moved there must be
  // added or moved here as well. The fields after content keep their own defaults.
  Reader reader{
      {}, {}, {},     *package, presentation, warnings, {}, {}, {}, consumed, fmt_ooxml::chart::kPartValueLimit,
      {}, {}, content};

  // The order of this list decides which master is primary. Without entries the master comes from
  // the presentation part's relationships, and the loop over extra designs then has nothing to do.
  auto masters = id_list_parts(*package, *pres_part, root->child("sldMasterIdLst"), "sldMasterId");
  std::optional<PartName> first_master;
  if (!masters.empty()) first_master = masters.front();
  else first_master = related(*package, *pres_part, "slideMaster");
  if (auto theme = read_primary_theme(reader, *pres_part, first_master, context); !theme)
    return std::unexpected(std::move(theme.error()));
  read_table_style_part(reader, *pres_part);
  if (first_master)
    if (auto read = read_master(reader, *first_master); !read) return std::unexpected(std::move(read.error()));
  std::vector<std::string> extra_generated;
  // The position in the list is also the design's id: with three masters, the extra designs get
  // the ids 1 and 2.
  for (std::size_t i = 1; i < masters.size(); ++i)
    if (auto read = read_extra_design(reader, masters[i], static_cast<std::uint32_t>(i), extra_generated); !read)
      return std::unexpected(std::move(read.error()));

  SlidesByPart by_part;
  SlidesByNumber by_number;
  if (const El* list = root->child("sldIdLst"))
    for (const El* entry : list->elements()) {
      if (entry->name != "sldId") continue;
      auto slide_part = id_target(*package, *pres_part, entry->attrs);
      if (!slide_part) {
        warnings.add(warn::Note::create(warn::Code::SlideDangling));
        continue;
      }
      auto id = read_slide(reader, *slide_part);
      if (!id) return std::unexpected(std::move(id.error()));
      // If two entries name the same part, the later slide replaces the earlier one here, and
      // links to that part lead to the later slide.
      by_part.insert_or_assign(slide_part->text(), *id);
      // An id whose value is not a number, such as rId2, is passed over and the search goes on.
      // The first numeric one, such as 256, is paired with the slide so that read_sections can
      // look it up.
      for (const auto& [name, value] : entry->attrs)
        if (name == "id")
          if (auto number = xml::parse_u32(value)) {
            by_number.emplace_back(*number, *id);
            break;
          }
    }

  // Waits for the last slide because a link may point forward, to a slide that had no id yet when
  // the link was read.
  resolve_slide_links(presentation, by_part, warnings);
  merge_equal_runs(presentation);
  read_sections(*root, by_number, presentation, warnings);
  // Stored only when it differs from the built-in style; an equal one leaves the presentation's
  // field untouched.
  if (const El* style = root->child("defaultTextStyle"))
    if (auto levels = master::read_level_list(*style, {}, warnings); levels != parts::builtin_default_text_style())
      presentation.default_text_style = std::move(levels);
  read_custom_shows(*root, *package, *pres_part, by_part, presentation, warnings);

  if (auto view = parsed_related(*package, *pres_part, "viewProps", consumed))
    presentation.view = props::read_view_props(*view);
  // Must follow the assignment of the view above, which replaces the whole view and would wipe out
  // guides set earlier.
  presentation.view.notes_guides = props::read_p15_guides(*root, "notesGuideLst");
  if (auto pres_props = parsed_related(*package, *pres_part, "presProps", consumed))
    presentation.show_settings = props::read_pres_props(*pres_props);
  presentation.normalize();
  context.workbooks = std::move(reader.workbooks);
  context.plays = std::move(reader.plays);
  context.document_props = parts::read_document_props(*package);
  context.default_table_style = reader.default_table_style;

  report_unconsumed(*package, consumed, warnings);
  // The set holds the primary design's kinds again, since each extra design put them back. Its
  // names go in front, so the report follows the order of the designs.
  extra_generated.insert(extra_generated.begin(), generated_names(reader.generated_kinds));
  report_generated(extra_generated, warnings);
  // Uses up the warnings, so it comes after the last step that can add one.
  auto finished = std::move(warnings).finish();
  return PptxRead{std::move(presentation), std::move(finished.lines), std::move(finished.records), std::move(context)};
}

}  // namespace fmt_pptx::read
