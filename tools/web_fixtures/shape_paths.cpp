#include "web_fixtures/shape_paths.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/connector.hpp"
#include "core_model/geometry/flatten.hpp"
#include "core_model/geometry/path.hpp"
#include "core_model/geometry/preset.hpp"
#include "core_model/geometry/records.hpp"
#include "json/json.hpp"

namespace web_fixtures::queries {

namespace geometry = core_model::geometry;

// The page's query forms: {"kind": {"kind": "preset", "value": Preset} or {"kind": "connector",
// "value": {"kind", "bends"?}}, "w", "h", "adjust"?}.
struct ConnectorQuery {
  geometry::ConnectorKind kind;
  std::optional<std::int64_t> bends;
};

struct QueryKind : std::variant<geometry::Preset, ConnectorQuery> {
  using std::variant<geometry::Preset, ConnectorQuery>::variant;
};

struct Query {
  QueryKind kind;
  double w = 0, h = 0;
  geometry::Adjusts adjust;
};

struct Answer {
  std::vector<geometry::SubPath> paths;
  geometry::TextRect text_rect;
  std::vector<geometry::Site> sites;
  std::vector<geometry::AdjustHandle> handles;
};

}  // namespace web_fixtures::queries

template <>
struct json::Record<web_fixtures::queries::ConnectorQuery> {
  using T = web_fixtures::queries::ConnectorQuery;
  static constexpr std::string_view name = "ConnectorQuery";
  static constexpr auto members = std::tuple{json::required("kind", &T::kind), json::optional("bends", &T::bends)};
};
JSON_CODEC(web_fixtures::queries::ConnectorQuery);

template <>
struct json::Choice<web_fixtures::queries::QueryKind> {
  static constexpr std::string_view name = "QueryKind";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 2> variants{"preset", "connector"};
};
JSON_CODEC(web_fixtures::queries::QueryKind);

template <>
struct json::Record<web_fixtures::queries::Query> {
  using T = web_fixtures::queries::Query;
  static constexpr std::string_view name = "Query";
  static constexpr auto members =
      std::tuple{json::required("kind", &T::kind), json::required("w", &T::w), json::required("h", &T::h),
                 json::defaulted("adjust", &T::adjust, json::omit_if_empty)};
};
JSON_CODEC(web_fixtures::queries::Query);

template <>
struct json::Record<web_fixtures::queries::Answer> {
  using T = web_fixtures::queries::Answer;
  static constexpr std::string_view name = "Answer";
  static constexpr auto members =
      std::tuple{json::required("paths", &T::paths), json::required("textRect", &T::text_rect),
                 json::required("sites", &T::sites), json::defaulted("handles", &T::handles, json::omit_if_empty)};
};
JSON_CODEC(web_fixtures::queries::Answer);

JSON_CODEC_DEFINE(web_fixtures::queries::ConnectorQuery)
JSON_CODEC_DEFINE(web_fixtures::queries::QueryKind)
JSON_CODEC_DEFINE(web_fixtures::queries::Query)
JSON_CODEC_DEFINE(web_fixtures::queries::Answer)

namespace web_fixtures {
namespace {

using namespace queries;

Answer answer_of(const Query& query) {
  Answer answer;
  if (const auto* preset = std::get_if<geometry::Preset>(&query.kind)) {
    answer.paths = preset->paths(query.adjust, query.w, query.h);
    for (auto& path : answer.paths) path.commands = geometry::flatten(path.commands);
    answer.text_rect = preset->text_rect(query.adjust, query.w, query.h);
    answer.sites = preset->connection_sites(query.adjust, query.w, query.h);
    answer.handles = preset->handles(query.adjust, query.w, query.h);
    return answer;
  }
  const auto& connector = std::get<ConnectorQuery>(query.kind);
  const auto bends = static_cast<std::uint8_t>(std::clamp<std::int64_t>(connector.bends.value_or(1), 0, 4));
  geometry::SubPath path;
  path.fill = false;
  path.stroke = true;
  path.commands = connector.kind.path(bends, query.adjust, query.w, query.h);
  answer.paths.push_back(std::move(path));
  answer.text_rect = {0, 0, query.w, query.h};
  return answer;
}

}  // namespace

std::optional<std::string> shape_paths_json(std::string_view queries_text, std::string& message) {
  auto read = json::from_text<std::vector<Query>>(queries_text);
  if (!read) {
    message = read.error().text();
    return std::nullopt;
  }
  std::string out = "[";
  const char* separator = "\n  ";
  for (const auto& query : *read) {
    out += separator;
    out += "{\"query\": " + json::to_text(query) + ", \"answer\": " + json::to_text(answer_of(query)) + "}";
    separator = ",\n  ";
  }
  return out + "\n]\n";
}

}  // namespace web_fixtures
