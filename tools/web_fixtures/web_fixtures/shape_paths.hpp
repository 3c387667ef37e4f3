#pragma once
// The engine's outline answers for the geometry queries the web page's tests ask: each query with
// its outline (arcs flattened to curves), connection sites, text rectangle and handles, as the
// engine's "shapePaths" request answers them.
#include <optional>
#include <string>
#include <string_view>

namespace web_fixtures {

// One line per query, {"query": …, "answer": …} in a JSON array; none when the text is not a list
// of queries (the message says why).
std::optional<std::string> shape_paths_json(std::string_view queries_text, std::string& message);

}  // namespace web_fixtures
