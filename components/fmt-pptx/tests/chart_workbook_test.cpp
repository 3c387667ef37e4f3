// The embedded chart workbook: its sheet layout, styles and package, byte-stable output, and a
// reading by an independent spreadsheet reader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fmt_ooxml/package.hpp"
#include "fmt_pptx/chart/workbook_xlsx.hpp"
#include "xml/out.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_ooxml::package::Package;
using model_prisk::chart::ChartData;
using model_prisk::chart::ChartSeriesData;

std::string generated(const ChartData& data) {
  auto bytes = fmt_pptx::chart::workbook_xlsx(data);
  EXPECT_TRUE(bytes) << bytes.error().text();
  return bytes ? *bytes : std::string();
}

// A part of the package without its declaration line.
std::string part_of(const std::string& bytes, std::string_view name) {
  auto package = Package::open(bytes);
  EXPECT_TRUE(package) << package.error().text();
  if (!package) return {};
  auto part_name = fmt_ooxml::part_name::PartName::create(std::string(name));
  const auto* part = package->part(*part_name);
  EXPECT_NE(part, nullptr) << name;
  if (part == nullptr) return {};
  EXPECT_TRUE(part->data.starts_with(xml::kDeclaration)) << name;
  return part->data.substr(xml::kDeclaration.size());
}

std::string sheet_data(const ChartData& data) {
  std::string sheet = part_of(generated(data), "/xl/worksheets/sheet1.xml");
  const std::string head = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
  EXPECT_TRUE(sheet.starts_with(head)) << sheet;
  EXPECT_TRUE(sheet.ends_with("</worksheet>")) << sheet;
  return sheet.substr(head.size(), sheet.size() - head.size() - std::string_view("</worksheet>").size());
}

std::string text_cell(std::string_view ref, std::string_view text) {
  return "<c r=\"" + std::string(ref) + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" + std::string(text) +
         "</t></is></c>";
}
std::string number_cell(std::string_view ref, std::string_view v, std::string_view style = "") {
  std::string s = style.empty() ? "" : " s=\"" + std::string(style) + "\"";
  return "<c r=\"" + std::string(ref) + "\"" + s + "><v>" + std::string(v) + "</v></c>";
}
std::string row(int r, const std::string& cells) { return "<row r=\"" + std::to_string(r) + "\">" + cells + "</row>"; }

TEST(ChartWorkbook, SheetRows) {
  struct Case {
    const char* what;
    ChartData data;
    std::string sheet_data;
  } cases[] = {
      {"Q1, Q2 and Sales",
       {{"Q1", "Q2"}, {{"Sales", {10, 2.5}, {}}}},
       "<sheetData>" + row(1, text_cell("B1", "Sales")) + row(2, text_cell("A2", "Q1") + number_cell("B2", "10")) +
           row(3, text_cell("A3", "Q2") + number_cell("B3", "2.5")) + "</sheetData>"},
      {"categories: only a number's own text is a number",
       {{"2024", "2021.5", " 7 ", "007", "1,000", "", "a<&>b"}, {}},
       "<sheetData>" + row(2, number_cell("A2", "2024")) + row(3, number_cell("A3", "2021.5")) +
           row(4, text_cell("A4", " 7 ")) + row(5, text_cell("A5", "007")) + row(6, text_cell("A6", "1,000")) +
           row(7, text_cell("A7", "")) + row(8, text_cell("A8", "a&lt;&amp;&gt;b")) + "</sheetData>"},
      {"empty name, empty and non-finite values, rows past the categories",
       {{"a"}, {{"", {{}, 1e15, std::numeric_limits<double>::infinity(), {}}, {}}}},
       "<sheetData>" + row(1, text_cell("B1", "")) + row(2, text_cell("A2", "a")) +
           row(3, number_cell("B3", "1000000000000000")) + "</sheetData>"},
      {"no categories and no series", {}, "<sheetData></sheetData>"},
  };
  for (const auto& c : cases) EXPECT_EQ(sheet_data(c.data), c.sheet_data) << c.what;
}

TEST(ChartWorkbook, TwentySeventhSeriesInColumnAB) {
  ChartData data{{"c"}, {}};
  for (int k = 0; k < 27; ++k) data.series.push_back({"s" + std::to_string(k + 1), {double(k)}, {}});
  std::string sheet = sheet_data(data);
  EXPECT_NE(sheet.find(text_cell("Z1", "s25") + text_cell("AA1", "s26") + text_cell("AB1", "s27") + "</row>"),
            std::string::npos)
      << sheet;
  EXPECT_NE(sheet.find(number_cell("AB2", "26") + "</row>"), std::string::npos) << sheet;
}

TEST(ChartWorkbook, PackageParts) {
  ChartData data{{"Q1"}, {{"Sales", {1}, {}}}};
  std::string bytes = generated(data);
  EXPECT_EQ(bytes, generated(data));  // the same table, the same bytes
  EXPECT_NE(bytes, generated(ChartData{{"Q1"}, {{"Sales", {2}, {}}}}));

  auto package = Package::open(bytes);
  ASSERT_TRUE(package) << package.error().text();
  std::vector<std::pair<std::string, std::string>> parts;
  for (const auto& [name, part] : package->parts()) parts.emplace_back(std::string(name.text()), part.content_type);
  const std::string ct = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
  EXPECT_EQ(parts,
            (std::vector<std::pair<std::string, std::string>>{{"/xl/workbook.xml", ct + "sheet.main+xml"},
                                                              {"/xl/worksheets/sheet1.xml", ct + "worksheet+xml"},
                                                              {"/xl/styles.xml", ct + "styles+xml"}}));
  EXPECT_EQ(package->main_document_part()->text(), "/xl/workbook.xml");
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  const auto* wb_rels = package->relationships(*package->main_document_part());
  ASSERT_NE(wb_rels, nullptr);
  ASSERT_EQ(wb_rels->size(), 2u);
  EXPECT_EQ(wb_rels->list()[0].id, "rId1");
  EXPECT_EQ(wb_rels->list()[0].rel_type, rel + "worksheet");
  EXPECT_EQ(wb_rels->list()[0].target, "worksheets/sheet1.xml");
  EXPECT_EQ(wb_rels->list()[1].id, "rId2");
  EXPECT_EQ(wb_rels->list()[1].rel_type, rel + "styles");
  EXPECT_EQ(wb_rels->list()[1].target, "styles.xml");

  EXPECT_EQ(part_of(bytes, "/xl/workbook.xml"),
            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"" +
                rel.substr(0, rel.size() - 1) +
                "\"><sheets>"
                "<sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
}

const std::string kStylesHead = "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
const std::string kStylesBody =
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border/></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";
const std::string kPlainXf = "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>";

TEST(ChartWorkbook, StylesWithoutFormats) {
  ChartData data{{"a"}, {{"s", {1}, {}}, {"t", {2}, "General"}}};
  EXPECT_EQ(part_of(generated(data), "/xl/styles.xml"),
            kStylesHead + kStylesBody + "<cellXfs count=\"1\">" + kPlainXf + "</cellXfs></styleSheet>");
}

// A series' number format reaches its value cells (not its name), each distinct code once.
TEST(ChartWorkbook, SeriesFormatsStyleTheirValues) {
  ChartData data{{"a", "b"}, {{"p", {0.25, 0.5}, "0%"}, {"q", {1, {}}, "0.00\"€\""}, {"r", {3, 4}, "0%"}}};
  std::string bytes = generated(data);
  auto xf = [](int id) {
    return "<xf numFmtId=\"" + std::to_string(id) +
           "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>";
  };
  EXPECT_EQ(part_of(bytes, "/xl/styles.xml"),
            kStylesHead +
                "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"0%\"/>"
                "<numFmt numFmtId=\"165\" formatCode=\"0.00&quot;€&quot;\"/></numFmts>" +
                kStylesBody + "<cellXfs count=\"3\">" + kPlainXf + xf(164) + xf(165) + "</cellXfs></styleSheet>");
  EXPECT_EQ(sheet_data(data),
            "<sheetData>" + row(1, text_cell("B1", "p") + text_cell("C1", "q") + text_cell("D1", "r")) +
                row(2, text_cell("A2", "a") + number_cell("B2", "0.25", "1") + number_cell("C2", "1", "2") +
                           number_cell("D2", "3", "1")) +
                row(3, text_cell("A3", "b") + number_cell("B3", "0.5", "1") + number_cell("D3", "4", "1")) +
                "</sheetData>");
}

// Debian's python3-openpyxl, an independent reader, opens the workbook and finds every cell with
// its value, type and number format.
TEST(ChartWorkbook, ReadByOpenpyxl) {
  const char* python = "/usr/bin/python3";
  const std::string script = std::string(PRISK_FIXTURES) + "/read_workbook.py";
  ChartData data{{"2020", "007", "Q<3>"}, {{"Share", {0.25, {}, 0.125}, "0.0%"}, {"", {-3, 1e15, 2.5}, {}}}};
  std::string bytes = generated(data);

  auto dir = std::filesystem::temp_directory_path() / ("prisk-workbook-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto file = dir / "chart.xlsx";
  std::ofstream(file, std::ios::binary) << bytes;
  // Only what the script prints is compared; openpyxl's remarks (such as that the styles name no
  // cell style, which the format leaves optional) go to the error stream.
  auto errors = dir / "stderr.txt";
  std::string command = std::string(python) + " " + script + " " + file.string() + " 2>" + errors.string();
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
  int status = ::pclose(pipe.release());
  std::string remarks;
  std::getline(std::ifstream(errors), remarks, '\0');
  std::filesystem::remove_all(dir);
  ASSERT_EQ(status, 0) << "needs python3-openpyxl (scripts/setup installs it):\n" << output << remarks;
  EXPECT_EQ(output,
            "sheets ['Sheet1']\n"
            "B1 s 'Share' General\n"
            "C1 s '' General\n"
            "A2 n 2020 General\n"
            "B2 n 0.25 0.0%\n"
            "C2 n -3 General\n"
            "A3 s '007' General\n"
            "C3 n 1000000000000000 General\n"
            "A4 s 'Q<3>' General\n"
            "B4 n 0.125 0.0%\n"
            "C4 n 2.5 General\n");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
