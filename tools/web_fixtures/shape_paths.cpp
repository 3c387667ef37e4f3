#include "web_fixtures/shape_paths.hpp"

#include <vector>

#include "json/json.hpp"
#include "prisk_core/dispatch/path_query.hpp"

namespace web_fixtures {

std::optional<std::string> shape_paths_json(std::string_view queries_text, std::string& message) {
  auto read = json::from_text<std::vector<prisk_core::dispatch::PathQuery>>(queries_text);
  if (!read) {
    message = read.error().text();
    return std::nullopt;
  }
  std::string out = "[";
  const char* separator = "\n  ";
  for (const auto& query : *read) {
    out += separator;
    out += "{\"query\": " + json::to_text(query) +
           ", \"answer\": " + json::to_text(prisk_core::dispatch::compute(query)) + "}";
    separator = ",\n  ";
  }
  return out + "\n]\n";
}

}  // namespace web_fixtures
