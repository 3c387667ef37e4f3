// The execution frame: exec with its section and custom-show repairs, and the edit scopes.
#include <algorithm>
#include <cassert>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc {

using command::Kind;
using model_prisk::shape::Shape;
using model_prisk::slide::Slide;

namespace {

// Kinds whose own inverse already puts the sections back; the commands in a compound get their
// repairs from their own exec.
bool runs_without_repairs(Kind kind) {
  switch (kind) {
    case Kind::AddSection:
    case Kind::RenameSection:
    case Kind::RemoveSection:
    case Kind::MoveSection:
    case Kind::RestoreSections:
    case Kind::Compound: return true;
    default: return false;
  }
}

// Replayed, these put back exactly the settings, shows and view they carry, which were the
// presentation's before (a file may bring shows naming slides that are gone): a repair afterwards
// would change them again, and undo would not give back what was there.
bool replays_exactly(Kind kind) {
  return kind == Kind::SetShowSettings || kind == Kind::SetCustomShows || kind == Kind::SetViewProps;
}

PriskCommand compound_of(std::vector<PriskCommand> commands) { return command::Compound{std::move(commands)}; }

}  // namespace

Result<> PriskDocument::exec(const PriskCommand& command, Changes& changes) {
  if (runs_without_repairs(command.kind()) || (replaying_ && replays_exactly(command.kind()))) {
    // Shows put back as they were may name slides that are gone again.
    if (replaying_ && command.kind() == Kind::SetCustomShows) show_slides_checked_ = false;
    return exec_inner(command, changes);
  }
  auto& p = presentation;
  // Slides come and go, change places or ids only with these kinds; for every other one the
  // sections stay sound and the shows' slides stay there, and only the settings' choice of show
  // is looked at (it costs the shows, not the slides).
  const bool reorders = reorders_slides(command);
  const bool check_show_slides = reorders || !show_slides_checked_;
  std::optional<std::vector<model_prisk::section::Section>> sections;
  if (reorders) sections = p.sections;
  std::optional<std::vector<model_prisk::view::CustomShow>> shows;
  std::optional<model_prisk::view::ShowSettings> settings;
  if (!p.custom_shows.empty()) {
    if (check_show_slides) shows = p.custom_shows;
    settings = p.show_settings;
  }
#ifndef NDEBUG
  const std::vector<NodeId> order = reorders ? std::vector<NodeId>{} : slide_ids(p);
#endif

  auto inverse = exec_inner(command, changes);
  if (!inverse) return inverse;
#ifndef NDEBUG
  // A kind missing from reorders_slides would leave sections and shows unrepaired.
  assert(reorders || slide_ids(p) == order);
#endif

  if (settings && (shows ? p.fix_custom_shows() : p.fix_custom_show_choice())) {
    if (p.show_settings != *settings) changes.show_settings = true;
    std::vector<PriskCommand> steps;
    steps.reserve(3);
    steps.push_back(std::move(*inverse));
    if (shows) {
      changes.custom_shows = true;
      steps.emplace_back(command::SetCustomShows{std::move(*shows)});
    }
    steps.emplace_back(command::SetShowSettings{std::move(*settings)});
    inverse = compound_of(std::move(steps));
  }
  if (shows || p.custom_shows.empty()) show_slides_checked_ = true;
  if (sections && (!p.sections.empty() || !sections->empty())) {
    // Sound sections come out of the repair unchanged; the check walks them without allocating.
    if (p.validate_sections()) p.fix_sections();
    if (p.sections != *sections) {
      changes.sections = true;
      std::vector<PriskCommand> steps;
      steps.reserve(2);
      steps.push_back(std::move(*inverse));
      steps.emplace_back(command::RestoreSections{std::move(*sections)});
      inverse = compound_of(std::move(steps));
    }
  }
  return inverse;
}

Result<> PriskDocument::edit_slide(NodeId slide, Changes& changes, const SlideEdit& edit) {
  return edit_slides(std::span(&slide, 1), changes, edit);
}

namespace {

// The slides as they were, one entry per listed id.
Result<std::vector<Slide>> snapshot(const model_prisk::presentation::Presentation& p, std::span<const NodeId> ids) {
  std::vector<Slide> copies;
  copies.reserve(ids.size());
  for (NodeId id : ids) {
    const Slide* s = p.slide(id);
    if (!s) return std::unexpected(PriskError{PriskError::UnknownSlide{id}});
    copies.push_back(*s);
  }
  return copies;
}

void restore(model_prisk::presentation::Presentation& p, const std::vector<Slide>& copies) {
  for (const Slide& copy : copies)
    if (Slide* s = p.slide_mut(copy.id)) *s = copy;
}

// What every scope does once its edits succeeded.
PriskCommand settle(model_prisk::presentation::Presentation& p, std::span<const NodeId> ids, std::vector<Slide> copies,
                    Changes& changes) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Slide* s = p.slide_mut(ids[i]);
    if (!s) continue;
    s->prune_animations();
    s->order_triggered();
    follow_connectors(copies[i], *s);
  }
  changes.slides.insert(changes.slides.end(), ids.begin(), ids.end());
  return command::RestoreSlideContent{std::move(copies)};
}

}  // namespace

Result<> PriskDocument::edit_slides(std::span<const NodeId> ids, Changes& changes, const SlideEdit& edit) {
  auto copies = snapshot(presentation, ids);
  if (!copies) return std::unexpected(copies.error());
  for (NodeId id : ids) {
    Slide* s = presentation.slide_mut(id);
    auto done = s ? edit(*s) : Result<void>(std::unexpected(PriskError{PriskError::UnknownSlide{id}}));
    if (!done) {
      restore(presentation, *copies);
      return std::unexpected(done.error());
    }
  }
  return settle(presentation, ids, std::move(*copies), changes);
}

Result<> PriskDocument::edit_shapes(std::span<const NodeId> shapes, Changes& changes, const ShapeEdit& edit) {
  auto slides = slides_of(shapes);
  if (!slides) return std::unexpected(slides.error());
  auto copies = snapshot(presentation, *slides);
  if (!copies) return std::unexpected(copies.error());
  for (NodeId id : shapes) {
    Shape* shape = presentation.find_shape_mut(id);
    auto done = shape ? edit(*shape) : Result<void>(std::unexpected(PriskError{PriskError::UnknownShape{id}}));
    if (!done) {
      restore(presentation, *copies);
      return std::unexpected(done.error());
    }
  }
  return settle(presentation, *slides, std::move(*copies), changes);
}

Result<> PriskDocument::edit_table(NodeId shape_id, Changes& changes, const TableEdit& edit) {
  const auto not_table = [&](const Shape* shape) -> std::optional<PriskError> {
    if (!shape) return PriskError{PriskError::UnknownShape{shape_id}};
    if (!std::holds_alternative<model_prisk::table::Table>(shape->kind))
      return invalid("shape " + std::to_string(shape_id.value) + " is not a table");
    return std::nullopt;
  };
  {
    const auto found = presentation.find_shape(shape_id);
    if (auto refused = not_table(found ? found->shape : nullptr)) return std::unexpected(std::move(*refused));
  }
  auto slides = slides_of(std::span(&shape_id, 1));
  if (!slides) return std::unexpected(slides.error());
  auto copies = snapshot(presentation, *slides);
  if (!copies) return std::unexpected(copies.error());
  auto done = [&]() -> Result<void> {
    Shape* shape = presentation.find_shape_mut(shape_id);
    if (auto refused = not_table(shape)) return std::unexpected(std::move(*refused));
    auto& table = std::get<model_prisk::table::Table>(shape->kind);
    if (auto edited = edit(table); !edited) return edited;
    if (auto broken = table.validate()) return std::unexpected(invalid(*broken));
    return {};
  }();
  if (!done) {
    restore(presentation, *copies);
    return std::unexpected(done.error());
  }
  return settle(presentation, *slides, std::move(*copies), changes);
}

Result<std::vector<NodeId>> PriskDocument::slides_of(std::span<const NodeId> shapes) const {
  std::vector<NodeId> out;
  for (NodeId id : shapes) {
    const Slide* s = presentation.slide_of(id);
    if (!s) return std::unexpected(PriskError{PriskError::UnknownShape{id}});
    if (std::ranges::find(out, s->id) == out.end()) out.push_back(s->id);
  }
  return out;
}

Result<NodeId> PriskDocument::top_level_slide(std::span<const NodeId> shapes) const {
  auto slides = slides_of(shapes);
  if (!slides) return std::unexpected(slides.error());
  if (slides->size() != 1) return std::unexpected(invalid("shapes must be on one slide"));
  if (std::unordered_set<NodeId>(shapes.begin(), shapes.end()).size() < shapes.size())
    return std::unexpected(invalid("a shape is listed twice"));
  const Slide& s = *presentation.slide(slides->front());
  for (NodeId id : shapes)
    if (std::ranges::none_of(s.shapes, [&](const Shape& top) { return top.id == id; }))
      return std::unexpected(invalid("shapes must not be inside a group"));
  return slides->front();
}

}  // namespace prisk_core::doc
