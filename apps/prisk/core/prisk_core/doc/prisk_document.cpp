#include "prisk_core/doc/prisk_document.hpp"

#include <string>
#include <unordered_set>

#include "prisk_core/doc/ids.hpp"

namespace prisk_core::doc {

using model_prisk::presentation::Presentation;

namespace {

// The first id met twice in the walk of the ids in use, if any.
std::optional<NodeId> first_repeated_id(const Presentation& p) {
  std::unordered_set<NodeId> seen;
  std::optional<NodeId> repeated;
  const auto see = [&](NodeId id) {
    if (!seen.insert(id).second && !repeated) repeated = id;
  };
  const auto see_shapes = [&](std::span<const model_prisk::shape::Shape> shapes) {
    for_each_shape(shapes, [&](const model_prisk::shape::Shape& s) { see(s.id); });
  };
  for (const auto& slide : p.slides) {
    see(slide.id);
    see_shapes(slide.shapes);
    for (const auto& animation : slide.animations) see(animation.id);
  }
  see_shapes(p.master.shapes);
  for (const auto& layout : p.layouts) see_shapes(layout.shapes);
  return repeated;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<PriskError> check_whole(const Presentation& presentation) {
  if (auto repeated = first_repeated_id(presentation))
    return PriskError{PriskError::InvalidDocument{"node id " + std::to_string(repeated->value) + " is used twice"}};
  if (auto broken = presentation.validate()) return PriskError{PriskError::InvalidDocument{broken->text()}};
  return std::nullopt;
}

PriskDocument PriskDocument::create() { return PriskDocument{}; }

Result<PriskDocument> PriskDocument::from_presentation(Presentation presentation) {
  if (auto broken = check_whole(presentation)) return std::unexpected(std::move(*broken));
  presentation.normalize();
  PriskDocument document;
  document.presentation = std::move(presentation);
  return document;
}

Presentation PriskDocument::into_presentation() && { return std::move(presentation); }

std::string PriskDocument::suggested_name() const {
  if (!name || name->empty()) return "Untitled.pptx";
  const std::string& n = *name;
  if (n.size() >= 5) {
    std::string tail = n.substr(n.size() - 5);
    for (char& c : tail) c = ascii_lower(c);
    if (tail == ".pptx") return n;
  }
  const auto dot = n.rfind('.');
  return (dot == std::string::npos ? n : n.substr(0, dot)) + ".pptx";
}

Result<void> PriskDocument::fresh_ids(NodeId slide_id) {
  auto* slide = presentation.slide_mut(slide_id);
  if (!slide) return std::unexpected(PriskError{PriskError::UnknownSlide{slide_id}});
  for (auto& shape : slide->shapes) {
    if (shape.id.value != 0) continue;
    auto id = take_id(presentation);
    if (!id) return std::unexpected(id.error());
    shape.id = *id;
    shape.fill_default_name();
  }
  return {};
}

std::vector<NodeId> slide_ids(const Presentation& presentation) {
  std::vector<NodeId> ids;
  ids.reserve(presentation.slides.size());
  for (const auto& slide : presentation.slides) ids.push_back(slide.id);
  return ids;
}

}  // namespace prisk_core::doc
