#include "fmt_pptx/warn/note.hpp"

#include "fmt_pptx/warn/codes.hpp"

namespace fmt_pptx::warn {

std::string Note::text() const {
  std::string_view tmpl = template_of(code);
  std::string out;
  out.reserve(tmpl.size());
  std::size_t i = 0;
  while (i < tmpl.size()) {
    std::size_t open = tmpl.find('{', i);
    std::size_t close = open == std::string_view::npos ? open : tmpl.find('}', open + 1);
    if (close == std::string_view::npos) {
      out += tmpl.substr(i);
      break;
    }
    out += tmpl.substr(i, open - i);
    std::string_view name = tmpl.substr(open + 1, close - open - 1);
    const std::pair<std::string, std::string>* found = nullptr;
    for (const auto& p : params)
      if (p.first == name) {
        found = &p;
        break;
      }
    if (found) out += found->second;
    else out += tmpl.substr(open, close - open + 1);
    i = close + 1;
  }
  return out;
}

}  // namespace fmt_pptx::warn
