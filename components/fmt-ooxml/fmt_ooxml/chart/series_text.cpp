/*
 * Reads the text of a "tx" element from the first of three forms it finds, and writes the
 * reference form back. Both directions keep a text that was not cached apart from one that is
 * empty.
 */
#include "fmt_ooxml/chart/series_text.hpp"

#include <string>

#include "base/white_space.hpp"
#include "fmt_ooxml/chart/cache.hpp"
#include "fmt_ooxml/chart/text.hpp"

namespace fmt_ooxml::chart {

using core_model::chart::TextSource;

std::optional<TextSource> read_series_text(const xml::El& tx) {
  if (const xml::El* ref = tx.child("strRef")) {
    const xml::El* f = ref->child("f");
    if (!f) return std::nullopt;
    TextSource::Ref out{std::string(base::trim(f->text())), std::nullopt};
    if (const xml::El* cache = ref->child("strCache")) {
      std::string joined;
      // A flag, not a test for empty text, decides on the space, so an empty first point still
      // counts: "" and "Q1" give " Q1".
      bool first = true;
      for (const auto& [idx, text] : points(*cache)) {
        if (!first) joined += ' ';
        first = false;
        joined += text;
      }
      out.cache = std::move(joined);
    }
    return TextSource{std::move(out)};
  }
  if (const xml::El* v = tx.child("v")) return TextSource{TextSource::Literal{v->text()}};
  if (const xml::El* rich = tx.child("rich")) return TextSource{TextSource::Literal{rich_text(*rich)}};
  return std::nullopt;
}

void write_text_ref(xml::XmlOut& out, std::string_view formula, const std::optional<std::string>& text) {
  out.start("c:strRef");
  out.text_el("c:f", {}, formula);
  // An empty text still gets its one point; just an absent one leaves the cache out.
  if (text) {
    out.start("c:strCache");
    out.empty("c:ptCount", {{"val", "1"}});
    out.start("c:pt", {{"idx", "0"}});
    out.text_el("c:v", {}, *text);
    out.end("c:pt");
    out.end("c:strCache");
  }
  out.end("c:strRef");
}

}  // namespace fmt_ooxml::chart
