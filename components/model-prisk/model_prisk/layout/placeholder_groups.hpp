#pragma once
// The groups of placeholder kinds and the rules built on them: which kinds a slide placeholder may
// inherit from, which master placeholder and which master text class serve a kind.
#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/master/text_class.hpp"

namespace model_prisk::layout {

// Title and CenteredTitle.
constexpr bool is_title_class(PlaceholderKind kind) {
  return kind == PlaceholderKind::Title || kind == PlaceholderKind::CenteredTitle;
}

// Title to Table: a new slide gets an empty shape for each of these in its layout.
constexpr bool is_content(PlaceholderKind kind) { return kind <= PlaceholderKind::Table; }

// DateTime, Footer and SlideNumber: their shapes follow the master's header and footer settings.
constexpr bool is_header_footer(PlaceholderKind kind) { return !is_content(kind); }

// Equal kinds, or two content kinds on the same side of the title line: Title goes with
// CenteredTitle, Body with Subtitle, Picture, Chart and Table; a header or footer kind only with
// itself.
constexpr bool compatible(PlaceholderKind a, PlaceholderKind b) {
  return a == b || (is_content(a) && is_content(b) && is_title_class(a) == is_title_class(b));
}

// The kind of the master placeholder that serves a kind: masters hold only Title, Body and the
// header and footer kinds.
constexpr PlaceholderKind master_kind(PlaceholderKind kind) {
  if (kind == PlaceholderKind::CenteredTitle) return PlaceholderKind::Title;
  if (is_content(kind) && !is_title_class(kind)) return PlaceholderKind::Body;
  return kind;
}

// The master text styles that serve text in a placeholder of a kind.
constexpr master::TextClass text_class(PlaceholderKind kind) {
  if (is_title_class(kind)) return master::TextClass::Title;
  return is_content(kind) ? master::TextClass::Body : master::TextClass::Other;
}

}  // namespace model_prisk::layout
