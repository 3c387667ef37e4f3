// Re-pairing a slide's placeholder shapes with the definitions of a layout.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "model_prisk/layout/layout.hpp"
#include "model_prisk/layout/placeholder_groups.hpp"
#include "model_prisk/slide/slide.hpp"

namespace model_prisk::slide {

namespace {

using layout::PlaceholderDef;
using layout::PlaceholderKind;

text::TextBody* text_of(shape::Shape& s) {
  auto* a = std::get_if<shape::AutoShape>(&s.kind);
  return a != nullptr && a->text ? &*a->text : nullptr;
}

// An unpaired placeholder that holds nothing the user put there: an auto shape without text. A
// picture, table, chart or clip in a placeholder is content and stays with the slide.
bool holds_nothing(const shape::Shape& s) {
  const auto* a = std::get_if<shape::AutoShape>(&s.kind);
  return a != nullptr && (!a->text || a->text->is_empty());
}

// The new definition each shape takes (its index in the layout), by three passes over the shapes:
// same kind and index, same kind, compatible kind. Each definition goes to one shape at most.
std::vector<std::optional<std::size_t>> pair_up(const std::vector<shape::Shape>& shapes,
                                                const std::vector<PlaceholderDef>& defs) {
  std::vector<std::optional<std::size_t>> paired(shapes.size());
  std::vector<bool> taken(defs.size(), false);
  using Fits = bool (*)(const shape::Shape&, const PlaceholderDef&);
  const Fits passes[] = {
      [](const shape::Shape& s, const PlaceholderDef& d) {
        return d.kind == *s.placeholder && d.idx == s.placeholder_idx.value_or(0);
      },
      [](const shape::Shape& s, const PlaceholderDef& d) { return d.kind == *s.placeholder; },
      [](const shape::Shape& s, const PlaceholderDef& d) { return layout::compatible(d.kind, *s.placeholder); },
  };
  for (Fits fits : passes)
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      if (!shapes[i].placeholder || paired[i]) continue;
      for (std::size_t j = 0; j < defs.size(); ++j)
        if (!taken[j] && fits(shapes[i], defs[j])) {
          taken[j] = true;
          paired[i] = j;
          break;
        }
    }
  return paired;
}

// The layout's content placeholders for which `wanted` holds, as new empty shapes.
template <class Wanted>
std::vector<shape::Shape> empty_shapes(const std::vector<PlaceholderDef>& defs, Wanted wanted) {
  std::vector<shape::Shape> out;
  for (std::size_t j = 0; j < defs.size(); ++j)
    if (layout::is_content(defs[j].kind) && wanted(j)) out.push_back(defs[j].empty_shape());
  return out;
}

void put_first(std::vector<shape::Shape>& shapes, std::vector<shape::Shape> added) {
  added.insert(added.end(), std::make_move_iterator(shapes.begin()), std::make_move_iterator(shapes.end()));
  shapes = std::move(added);
}

}  // namespace

void Slide::apply_layout(const layout::Layout& old_layout, const layout::Layout& new_layout) {
  const std::vector<PlaceholderDef>& defs = new_layout.placeholders;
  std::vector<shape::Shape> old = std::move(shapes);
  const std::vector<std::optional<std::size_t>> paired = pair_up(old, defs);
  std::vector<bool> taken(defs.size(), false);
  std::vector<shape::Shape> kept;
  kept.reserve(old.size());
  for (std::size_t i = 0; i < old.size(); ++i) {
    shape::Shape& s = old[i];
    if (!s.placeholder) {
      kept.push_back(std::move(s));
      continue;
    }
    if (!paired[i]) {
      if (layout::is_header_footer(*s.placeholder) || !holds_nothing(s)) kept.push_back(std::move(s));
      continue;
    }
    const PlaceholderDef& next = defs[*paired[i]];
    taken[*paired[i]] = true;
    // What still stands where the old layout put it follows the new layout; what the user moved
    // or restyled keeps its own.
    const PlaceholderDef* before = old_layout.find(*s.placeholder, s.placeholder_idx);
    if (before != nullptr && s.transform == before->transform) s.transform = next.transform;
    if (text::TextBody* body = text_of(s); body != nullptr && before != nullptr && body->props == before->body_defaults)
      body->props = next.body_defaults;
    s.placeholder = next.kind;
    s.placeholder_idx = next.idx == 0 ? std::nullopt : std::optional<std::uint32_t>(next.idx);
    kept.push_back(std::move(s));
  }
  shapes = std::move(kept);
  put_first(shapes, empty_shapes(defs, [&](std::size_t j) { return !taken[j]; }));
  layout = new_layout.kind;
}

void Slide::reset_to_layout(const layout::Layout& layout) {
  const std::vector<PlaceholderDef>& defs = layout.placeholders;
  std::vector<std::pair<PlaceholderKind, std::uint32_t>> present;
  for (shape::Shape& s : shapes) {
    if (!s.placeholder) continue;
    const PlaceholderDef* d = layout.find(*s.placeholder, s.placeholder_idx);
    if (d == nullptr) continue;
    present.emplace_back(d->kind, d->idx);
    s.transform = d->transform;
    if (text::TextBody* body = text_of(s)) {
      body->props = d->body_defaults;
      for (text::TextParagraph& p : body->paragraphs) {
        p.props.alignment.reset();
        p.props.bullet.reset();
        p.props.spacing_before.reset();
        p.props.spacing_after.reset();
        p.props.line_spacing.reset();
        for (text::TextRun& r : p.runs) r.props = {};
      }
    }
  }
  std::vector<shape::Shape> added = empty_shapes(defs, [&](std::size_t j) {
    return std::ranges::find(present, std::pair{defs[j].kind, defs[j].idx}) == present.end();
  });
  if (!added.empty()) put_first(shapes, std::move(added));
}

}  // namespace model_prisk::slide
