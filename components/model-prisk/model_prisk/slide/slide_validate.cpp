// The rules a slide keeps in itself, checked in a fixed order so that the first broken one is
// always the one reported.
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "base/quoted.hpp"
#include "model_prisk/slide/find_in.hpp"
#include "model_prisk/slide/slide.hpp"

namespace model_prisk::slide {

namespace {

std::string num(NodeId id) { return std::to_string(id.value); }

// The shapes of one kind, depth-first in document order: a group's shapes at the group's place.
template <class Kind>
void collect(std::span<const shape::Shape> shapes, std::vector<const shape::Shape*>& out) {
  for (const shape::Shape& s : shapes) {
    if (const auto* g = std::get_if<shape::GroupShape>(&s.kind)) collect<Kind>(g->children, out);
    else if (std::holds_alternative<Kind>(s.kind)) out.push_back(&s);
  }
}

template <class Kind>
std::vector<const shape::Shape*> all_of(std::span<const shape::Shape> shapes) {
  std::vector<const shape::Shape*> out;
  collect<Kind>(shapes, out);
  return out;
}

bool is_media(const shape::Shape* s) { return s != nullptr && std::holds_alternative<clip::MediaClip>(s->kind); }

std::optional<std::string> connector_fault(std::span<const shape::Shape> shapes, const shape::Shape& c) {
  const auto& conn = std::get<connector::Connector>(c.kind);
  for (const auto* end : {&conn.start, &conn.end}) {
    if (!*end) continue;
    const NodeId target = (*end)->shape;
    const shape::Shape* found = target == c.id ? nullptr : find_in(shapes, target);
    if (found == nullptr || std::holds_alternative<shape::GroupShape>(found->kind) ||
        std::holds_alternative<connector::Connector>(found->kind))
      return "connector " + num(c.id) + " is attached to shape " + num(target) + ", which cannot take it";
  }
  return std::nullopt;
}

std::optional<std::string> trigger_fault(std::span<const shape::Shape> shapes, const anim::Animation& a) {
  if (!a.start_on) return std::nullopt;
  if (const auto* click = std::get_if<NodeId>(&*a.start_on)) {
    if (find_in(shapes, *click) == nullptr)
      return "animation " + num(a.id) + " is triggered by shape " + num(*click) + ", which is not on the slide";
    return std::nullopt;
  }
  const auto& mark = std::get<anim::BookmarkTrigger>(*a.start_on);
  const shape::Shape* s = find_in(shapes, mark.shape);
  if (is_media(s)) {
    for (const clip::Bookmark& b : std::get<clip::MediaClip>(s->kind).bookmarks)
      if (b.name == mark.name) return std::nullopt;
  }
  return "animation " + num(a.id) + " is triggered by bookmark " + base::quoted(mark.name) + " of shape " +
         num(mark.shape) + ", which does not exist";
}

std::optional<std::string> first_fault(const Slide& slide) {
  if (slide.transition)
    if (auto m = slide.transition->validate()) return m;
  for (const shape::Shape* t : all_of<table::Table>(slide.shapes))
    if (auto m = std::get<table::Table>(t->kind).validate()) return "table " + num(t->id) + ": " + *m;
  for (const shape::Shape* c : all_of<connector::Connector>(slide.shapes))
    if (auto m = connector_fault(slide.shapes, *c)) return m;

  std::unordered_set<NodeId> earlier;
  for (const anim::Animation& a : slide.animations) {
    if (!earlier.insert(a.id).second) return "animation id " + num(a.id) + " is used twice";
    if (auto m = a.validate()) return "animation " + num(a.id) + ": " + *m;
    const shape::Shape* target = find_in(slide.shapes, a.shape);
    if (target == nullptr)
      return "animation " + num(a.id) + " targets shape " + num(a.shape) + ", which is not on the slide";
    if (a.kind == anim::AnimationKind::Media && !is_media(target))
      return "media animation " + num(a.id) + " targets shape " + num(a.shape) + ", which is no audio/video";
    if (auto m = trigger_fault(slide.shapes, a)) return m;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Error> Slide::validate() const {
  if (auto message = first_fault(*this)) return Error{Error::InvalidSlide{id, std::move(*message)}};
  return std::nullopt;
}

}  // namespace model_prisk::slide
