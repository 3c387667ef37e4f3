#include "web_fixtures/reader_codes.hpp"

#include <cstddef>
#include <string>

#include "fmt_pptx/warn/codes.hpp"
#include "json/json.hpp"

namespace web_fixtures {

std::string reader_codes_json() {
  const auto codes = fmt_pptx::warn::codes();
  std::string out = "{\n";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    out += "  " + json::to_text(std::string(codes[i].code)) + ": " + json::to_text(std::string(codes[i].text));
    out += i + 1 < codes.size() ? ",\n" : "\n";
  }
  out += "}\n";
  return out;
}

}  // namespace web_fixtures
