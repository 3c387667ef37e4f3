// The geometry operations of Preset: named presets through their definitions (the rectangle's
// when a preset has none), line and custom geometry in code.
#include <utility>

#include "core_model/geometry/preset.hpp"
#include "core_model/geometry/presets/builder.hpp"
#include "core_model/geometry/presets/handles.hpp"
#include "core_model/geometry/presets/outline.hpp"

namespace core_model::geometry {
namespace {

const presets::Def& rect_def() {
  static const presets::Def& rect = *presets::def("rect");
  return rect;
}

// Tells line apart from other presets without a definition, which are drawn as a rectangle.
bool is_line(const Preset& preset) {
  const auto* named = std::get_if<NamedPreset>(&preset);
  return named != nullptr && *named == NamedPreset::Line;
}

// Scales each path by its own coordinate space: a path 100 wide in a box 200 wide gets a factor of
// 2.
std::vector<SubPath> custom_paths(const CustomPreset& custom, double w, double h) {
  std::vector<SubPath> out;
  out.reserve(custom.paths.size());
  for (const GeomPath& path : custom.paths) {
    // A fresh builder per path, so no current point carries over from the path before.
    presets::Builder builder(presets::path_scale(w, path.w), presets::path_scale(h, path.h));
    for (const PathCmd& c : path.commands) builder.cmd(c);
    out.push_back(SubPath{path.fill, path.stroke, builder.take(), 0});
  }
  return out;
}

// Copies the adjust name into a string of its own and moves the samples out, so raw is spent
// afterwards.
HandleAxis own(presets::RawAxis&& raw) {
  return HandleAxis{std::string(raw.adj), raw.base, raw.k, raw.min, raw.max, std::move(raw.samples)};
}

}  // namespace

// Line and custom must be handled first; both would otherwise end up with the rectangle.
std::vector<SubPath> Preset::paths(const Adjusts& adjusts, double w, double h) const {
  if (is_line(*this)) return {SubPath{false, true, {MoveTo{0, 0}, LineTo{w, h}}, 0}};
  if (const auto* custom = std::get_if<CustomPreset>(this)) return custom_paths(*custom, w, h);
  const presets::Def* d = definition();
  return presets::paths(d ? *d : rect_def(), adjusts, w, h);
}

TextRect Preset::text_rect(const Adjusts& adjusts, double w, double h) const {
  const presets::Def* d = definition();
  // Without a definition the text fills the whole box.
  if (d == nullptr) return {0, 0, w, h};
  return presets::text_rect(*d, adjusts, w, h);
}

// A custom preset takes the rectangle's sites. A line of 100 by 40 gives (0, 0), (100, 40) and the
// centre (50, 20).
std::vector<Site> Preset::connection_sites(const Adjusts& adjusts, double w, double h) const {
  std::vector<Site> out;
  if (is_line(*this)) {
    out = {{0, 0, 180}, {w, h, 0}};
  } else {
    const presets::Def* d = definition();
    out = presets::connection_sites(d ? *d : rect_def(), adjusts, w, h);
  }
  out.push_back({w * 0.5, h * 0.5, 0});
  return out;
}

std::span<const presets::AdjustDefault> Preset::adjust_defaults() const {
  const presets::Def* d = definition();
  if (d == nullptr) return {};
  return d->adjusts;
}

// Without a definition there are no handles; an axis missing in the raw handle stays empty.
std::vector<AdjustHandle> Preset::handles(const Adjusts& adjusts, double w, double h) const {
  std::vector<AdjustHandle> out;
  const presets::Def* d = definition();
  if (d == nullptr) return out;
  auto raws = presets::handles(*d, adjusts, w, h);
  out.reserve(raws.size());
  for (presets::RawHandle& raw : raws) {
    AdjustHandle handle{raw.x, raw.y, raw.polar, std::nullopt, std::nullopt};
    if (raw.x_axis) handle.x_axis = own(std::move(*raw.x_axis));
    if (raw.y_axis) handle.y_axis = own(std::move(*raw.y_axis));
    out.push_back(std::move(handle));
  }
  return out;
}

}  // namespace core_model::geometry
