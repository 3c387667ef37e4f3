#include "fmt_ooxml/chart/title.hpp"

#include <string>
#include <string_view>

#include "fmt_ooxml/chart/layout.hpp"
#include "fmt_ooxml/chart/read_values.hpp"
#include "fmt_ooxml/chart/series_text.hpp"

namespace fmt_ooxml::chart {

using namespace core_model::chart;

ChartTitle read_title(const xml::El& el, ChartReadContext& ctx) {
  ChartTitle title;
  const xml::El* tx = el.child("tx");
  const xml::El* rich = tx ? tx->child("rich") : nullptr;
  if (rich) title.text = TextSource{TextSource::Literal{rich_text(*rich)}};
  else if (tx) title.text = read_series_text(*tx);
  title.overlay = flag_of(el, "overlay");
  if (rich) title.text_format = read_text_format(*rich);
  if (!title.text_format)
    if (const xml::El* tx_pr = el.child("txPr")) title.text_format = read_text_format(*tx_pr);
  if (const xml::El* layout = el.child("layout")) title.layout = read_layout(*layout, ctx, "title position");
  for (const xml::El* child : el.elements())
    if (child->name != "tx" && child->name != "overlay") ctx.unknown(*child);
  return title;
}

namespace {

void write_rich(xml::XmlOut& out, std::string_view text, const TextFormat& tf, Vertical vertical) {
  out.start("c:tx");
  out.start("c:rich");
  body_pr(out, tf.rotation, vertical);
  out.empty("a:lstStyle");
  for (std::size_t begin = 0;;) {
    std::size_t lf = text.find('\n', begin);
    std::string_view line = text.substr(begin, lf == std::string_view::npos ? std::string_view::npos : lf - begin);
    out.start("a:p");
    out.start("a:pPr");
    write_rpr(out, "a:defRPr", tf, std::nullopt);
    out.end("a:pPr");
    out.start("a:r");
    if (!tf.is_empty()) write_rpr(out, "a:rPr", tf, xml::Attr{"lang", "en-US"});
    out.text_el("a:t", {}, line);
    out.end("a:r");
    out.end("a:p");
    if (lf == std::string_view::npos) break;
    begin = lf + 1;
  }
  out.end("c:rich");
  out.end("c:tx");
}

void write_ref(xml::XmlOut& out, const TextSource::Ref& ref, const ChartData& data) {
  std::optional<std::string> cached;
  if (auto resolved = data.resolve(ref.formula);
      resolved && !resolved->values.empty() && !resolved->values[0].second.empty())
    cached = resolved->values[0].second;
  else cached = ref.cache;
  out.start("c:tx");
  write_text_ref(out, ref.formula, cached);
  out.end("c:tx");
}

}  // namespace

void write_title(xml::XmlOut& out, const ChartTitle& title, Vertical vertical, const ChartData& data) {
  TextFormat tf = title.text_format.value_or(TextFormat{});
  const auto* literal = title.text ? std::get_if<TextSource::Literal>(&*title.text) : nullptr;
  out.start("c:title");
  if (literal) write_rich(out, literal->text, tf, vertical);
  else if (title.text) write_ref(out, std::get<TextSource::Ref>(*title.text), data);
  if (title.layout) write_layout(out, title.layout, LayoutTarget::Outer);
  out.empty("c:overlay", {{"val", title.overlay ? "1" : "0"}});
  if (!literal && (vertical == Vertical::Yes || !tf.is_empty())) write_text_format(out, tf, vertical);
  out.end("c:title");
}

}  // namespace fmt_ooxml::chart
