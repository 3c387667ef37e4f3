#include "fmt_pptx/chart/workbook_xlsx.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/try.hpp"
#include "fmt_ooxml/number_text.hpp"
#include "fmt_ooxml/package_entries.hpp"
#include "fmt_ooxml/zip_archive.hpp"
#include "fmt_pptx/chart/value_text.hpp"
#include "model_prisk/chart/sheet_ref.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::chart {

namespace {

using xml::XmlOut;

constexpr std::string_view kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kWorksheetRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr std::string_view kStylesRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";

// Custom number formats are numbered from 164, after the built-in ones.
constexpr std::size_t kFirstCustomFormat = 164;

struct Cell {
  std::variant<std::string_view, double> content;
  std::size_t style = 0;  // index into cellXfs; 0 is the plain style
};

using Row = std::vector<std::pair<std::size_t, Cell>>;

// The distinct format codes of the series in order of first use; a series' style is its code's
// position plus 1. "General" and the empty code are the plain style.
struct Formats {
  std::vector<std::string_view> codes;
  std::vector<std::size_t> series_style;

  explicit Formats(const model_prisk::chart::ChartData& data) {
    for (const auto& series : data.series) {
      std::size_t style = 0;
      if (series.format_code && !series.format_code->empty() && *series.format_code != "General") {
        auto found = std::ranges::find(codes, std::string_view(*series.format_code));
        style = static_cast<std::size_t>(found - codes.begin()) + 1;
        if (found == codes.end()) codes.emplace_back(*series.format_code);
      }
      series_style.push_back(style);
    }
  }
};

std::string sheet_part(const model_prisk::chart::ChartData& data, const Formats& formats) {
  std::size_t n = data.categories.size();
  for (const auto& series : data.series) n = std::max(n, series.values.size());
  std::vector<Row> rows(n + 1);
  for (std::size_t i = 0; i < data.categories.size(); ++i) {
    const std::string& text = data.categories[i];
    auto number = category_number(text);
    rows[i + 1].emplace_back(0, number ? Cell{.content = *number} : Cell{.content = std::string_view(text)});
  }
  for (std::size_t k = 0; k < data.series.size(); ++k) {
    const auto& series = data.series[k];
    rows[0].emplace_back(k + 1, Cell{.content = std::string_view(series.name)});
    for (std::size_t j = 0; j < series.values.size(); ++j)
      if (series.values[j] && std::isfinite(*series.values[j]))
        rows[j + 1].emplace_back(k + 1, Cell{.content = *series.values[j], .style = formats.series_style[k]});
  }

  auto out = XmlOut::create();
  out.start("worksheet", {{"xmlns", kMain}});
  out.start("sheetData");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    Row& row = rows[r];
    if (row.empty()) continue;
    std::ranges::stable_sort(row, {}, &Row::value_type::first);
    std::string number = std::to_string(r + 1);
    out.start("row", {{"r", number}});
    for (const auto& [col, cell] : row) {
      std::string ref = model_prisk::chart::col_letters(col) + number;
      std::string style = std::to_string(cell.style);
      if (const auto* text = std::get_if<std::string_view>(&cell.content)) {
        out.start("c", {{"r", ref}, {"t", "inlineStr"}});
        out.start("is");
        out.text_el("t", {{"xml:space", "preserve"}}, *text);
        out.end("is");
        out.end("c");
      } else {
        if (cell.style == 0) out.start("c", {{"r", ref}});
        else out.start("c", {{"r", ref}, {"s", style}});
        out.text_el("v", {}, fmt_ooxml::number_text(std::get<double>(cell.content)));
        out.end("c");
      }
    }
    out.end("row");
  }
  out.end("sheetData");
  out.end("worksheet");
  return std::move(out).finish();
}

std::string workbook_part() {
  auto out = XmlOut::create();
  out.start("workbook", {{"xmlns", kMain}, {"xmlns:r", kRel}});
  out.start("sheets");
  out.empty("sheet", {{"name", "Sheet1"}, {"sheetId", "1"}, {"r:id", "rId1"}});
  out.end("sheets");
  out.end("workbook");
  return std::move(out).finish();
}

std::string styles_part(const Formats& formats) {
  auto out = XmlOut::create();
  out.start("styleSheet", {{"xmlns", kMain}});
  if (!formats.codes.empty()) {
    out.start("numFmts", {{"count", std::to_string(formats.codes.size())}});
    for (std::size_t i = 0; i < formats.codes.size(); ++i)
      out.empty("numFmt", {{"numFmtId", std::to_string(kFirstCustomFormat + i)}, {"formatCode", formats.codes[i]}});
    out.end("numFmts");
  }
  out.start("fonts", {{"count", "1"}});
  out.start("font");
  out.empty("sz", {{"val", "11"}});
  out.empty("name", {{"val", "Calibri"}});
  out.end("font");
  out.end("fonts");
  out.start("fills", {{"count", "2"}});
  for (std::string_view pattern : {"none", "gray125"}) {
    out.start("fill");
    out.empty("patternFill", {{"patternType", pattern}});
    out.end("fill");
  }
  out.end("fills");
  out.start("borders", {{"count", "1"}});
  out.empty("border");
  out.end("borders");
  out.start("cellStyleXfs", {{"count", "1"}});
  out.empty("xf", {{"numFmtId", "0"}, {"fontId", "0"}, {"fillId", "0"}, {"borderId", "0"}});
  out.end("cellStyleXfs");
  out.start("cellXfs", {{"count", std::to_string(formats.codes.size() + 1)}});
  out.empty("xf", {{"numFmtId", "0"}, {"fontId", "0"}, {"fillId", "0"}, {"borderId", "0"}, {"xfId", "0"}});
  for (std::size_t i = 0; i < formats.codes.size(); ++i)
    out.empty("xf", {{"numFmtId", std::to_string(kFirstCustomFormat + i)},
                     {"fontId", "0"},
                     {"fillId", "0"},
                     {"borderId", "0"},
                     {"xfId", "0"},
                     {"applyNumberFormat", "1"}});
  out.end("cellXfs");
  out.end("styleSheet");
  return std::move(out).finish();
}

}  // namespace

std::expected<fmt_ooxml::package::Package, fmt_ooxml::error::Error> workbook_package(
    const model_prisk::chart::ChartData& data) {
  using fmt_ooxml::package::Package;
  using fmt_ooxml::part_name::PartName;
  using fmt_ooxml::relationships::Relationships;
  using fmt_ooxml::relationships::TargetMode;

  Formats formats(data);
  auto workbook = TRY(PartName::create("/xl/workbook.xml"));
  auto sheet = TRY(PartName::create("/xl/worksheets/sheet1.xml"));
  auto styles = TRY(PartName::create("/xl/styles.xml"));

  Package package = Package::create();
  package.insert_part(workbook, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml",
                      workbook_part());
  package.insert_part(std::move(sheet), "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml",
                      sheet_part(data, formats));
  package.insert_part(std::move(styles), "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml",
                      styles_part(formats));
  Relationships rels;
  rels.add_with_mode(std::string(kWorksheetRel), "worksheets/sheet1.xml", TargetMode::Internal);
  rels.add_with_mode(std::string(kStylesRel), "styles.xml", TargetMode::Internal);
  package.set_relationships(std::move(workbook), std::move(rels));
  package.package_relationships_mut().add_with_mode(std::string(fmt_ooxml::package::kOfficeDocumentType),
                                                    "xl/workbook.xml", TargetMode::Internal);
  return package;
}

std::expected<std::string, fmt_ooxml::error::Error> workbook_xlsx(const model_prisk::chart::ChartData& data) {
  auto package = TRY(workbook_package(data));
  return package.write();
}

bool is_workbook_of(std::string_view bytes, const model_prisk::chart::ChartData& data) {
  auto package = workbook_package(data);
  if (!package) return false;
  auto list = fmt_ooxml::package::PackageEntries::of(*package);
  return list && fmt_ooxml::package::zip_holds(bytes, list->entries());
}

}  // namespace fmt_pptx::chart
