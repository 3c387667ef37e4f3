/*
 * Computes the drawable geometry of one preset shape or connector. Both branches flatten their
 * paths before answering, and each value comes from the query's own box and adjust values.
 */
#include "prisk_core/dispatch/path_query.hpp"

#include <utility>

#include "core_model/geometry/flatten.hpp"

JSON_CODEC_DEFINE(prisk_core::dispatch::ConnectorPath)
JSON_CODEC_DEFINE(prisk_core::dispatch::PathKind)
JSON_CODEC_DEFINE(prisk_core::dispatch::PathQuery)
JSON_CODEC_DEFINE(prisk_core::dispatch::ShapePaths)

namespace prisk_core::dispatch {

namespace geometry = core_model::geometry;

ShapePaths compute(const PathQuery& query) {
  ShapePaths answer;
  if (const auto* preset = std::get_if<geometry::Preset>(&query.kind)) {
    answer.paths = preset->paths(query.adjust, query.w, query.h);
    // Replaces the commands in place, so each path keeps its other settings, such as fill and
    // stroke.
    for (auto& path : answer.paths) path.commands = geometry::flatten(path.commands);
    answer.sites = preset->connection_sites(query.adjust, query.w, query.h);
    answer.text_rect = preset->text_rect(query.adjust, query.w, query.h);
    answer.handles = preset->handles(query.adjust, query.w, query.h);
    return answer;
  }
  // PathKind has two alternatives and the preset was ruled out above, so this get finds a
  // connector.
  const auto& connector = std::get<ConnectorPath>(query.kind);
  geometry::SubPath path;
  path.fill = false;
  path.stroke = true;
  path.commands = geometry::flatten(connector.kind.path(connector.bends, query.adjust, query.w, query.h));
  answer.paths.push_back(std::move(path));
  answer.text_rect = {0, 0, query.w, query.h};
  return answer;
}

}  // namespace prisk_core::dispatch
