/*
 * Derives a shape's built-in name and gives it to unnamed shapes. A placeholder role decides
 * first; without one, a visitor over the kind picks the name, testing an auto shape for a text box
 * before its geometry names it.
 */
#include <string>
#include <variant>

#include "model_prisk/shape/shape.hpp"

namespace model_prisk::shape {

namespace {

using layout::PlaceholderKind;

constexpr std::string_view placeholder_name(PlaceholderKind role) {
  switch (role) {
    case PlaceholderKind::Title:
    case PlaceholderKind::CenteredTitle: return "Title";
    case PlaceholderKind::Subtitle: return "Subtitle";
    case PlaceholderKind::Body: return "Content Placeholder";
    case PlaceholderKind::Picture: return "Picture Placeholder";
    case PlaceholderKind::Chart: return "Chart Placeholder";
    case PlaceholderKind::Table: return "Table Placeholder";
    case PlaceholderKind::DateTime: return "Date Placeholder";
    case PlaceholderKind::Footer: return "Footer Placeholder";
    case PlaceholderKind::SlideNumber: return "Slide Number Placeholder";
  }
  // Catches a value that no case lists, since running off the end would be undefined.
  return "Placeholder";
}

// A plain rectangle with text that paints neither its interior nor its outline: the same test
// marks the shapes the file writer writes as text boxes.
bool is_text_box(const AutoShape& a, const Shape& s) {
  // Null when the geometry is no named preset, so the pointer is tested before it is dereferenced.
  const auto* named = std::get_if<core_model::geometry::NamedPreset>(&a.geometry);
  return named && *named == core_model::geometry::NamedPreset::Rect && a.text &&
         std::holds_alternative<Fill::None>(s.fill) && std::holds_alternative<Fill::None>(s.line.fill);
}

}  // namespace

std::string_view Shape::default_name() const {
  if (placeholder) return placeholder_name(*placeholder);
  struct ByKind {
    const Shape& s;
    std::string_view operator()(const AutoShape& a) const {
      return is_text_box(a, s) ? "TextBox" : a.geometry.default_name();
    }
    std::string_view operator()(const PictureShape&) const { return "Picture"; }
    std::string_view operator()(const GroupShape&) const { return "Group"; }
    std::string_view operator()(const ShapeKind::Connector& c) const { return c.default_name(); }
    std::string_view operator()(const ShapeKind::Table&) const { return "Table"; }
    std::string_view operator()(const ShapeKind::Chart&) const { return "Chart"; }
    std::string_view operator()(const ShapeKind::Media& m) const {
      return m.kind == clip::MediaKind::Audio ? "Audio" : "Video";
    }
  };
  // The cast hands std::visit the variant base; a kind that no overload accepts fails to compile.
  return std::visit(ByKind{*this}, static_cast<const ShapeKind::variant&>(kind));
}

void Shape::fill_default_name() {
  if (!name.empty()) return;
  // The id must be set by now: a title with id 7 becomes "Title 7", but with id 0 it becomes
  // "Title 0", which the check above then keeps for good.
  name = std::string(default_name()) + " " + std::to_string(id.value);
}

}  // namespace model_prisk::shape
