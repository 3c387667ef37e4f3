// Every table and every table style of the shared corpus decks: read, written and read again,
// they come back equal. The decks' styles are all built-in copies, which a read passes over, so
// they are read here under ids of their own, as custom styles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fmt_ooxml/package.hpp"
#include "fmt_pptx/tablestyle/read_table_styles.hpp"
#include "fmt_pptx/tablestyle/table_styles_xml.hpp"
#include "table_fixture.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

constexpr std::string_view kSlideType = "application/vnd.openxmlformats-officedocument.presentationml.slide+xml";
constexpr std::string_view kTableStylesType =
    "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml";

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void tables_in(const xml::El& el, std::vector<const xml::El*>& out) {
  for (const auto* child : el.elements()) {
    if (child->name == "graphicFrame") {
      if (const auto* tbl = child->find("tbl")) out.push_back(tbl);
    } else {
      tables_in(*child, out);
    }
  }
}

TEST(TableCorpus, EveryTableAndTableStyleSurvivesAWrite) {
  std::filesystem::path dir = PRISK_SOURCE_DIR "/../shared/corpus/pptx";
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  std::size_t tables = 0, custom_styles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".pptx") continue;
    const std::string file = entry.path().filename().string();
    auto package = fmt_ooxml::package::Package::open(read_file(entry.path()));
    if (!package) continue;  // decks that do not open are another reader's concern

    model_prisk::presentation::Presentation styles_only =
        model_prisk::presentation::Presentation::empty(9144000, 6858000);
    for (const auto& [name, part] : package->parts()) {
      if (part.content_type != kTableStylesType) continue;
      SCOPED_TRACE(file + " " + name.text());
      auto root = xml::parse(part.data, name.text());
      ASSERT_TRUE(root);
      for (auto& child : root->children)
        if (auto* style = child.as_element())
          for (auto& [attr, value] : style->attrs)
            if (attr == "styleId") value = "{copy of " + value + "}";
      fmt_pptx::warn::Warnings w;
      styles_only.table_styles = fmt_pptx::tablestyle::read_table_styles(*root, w);
      // One table per custom style, so that every one is written.
      styles_only.slides.emplace_back();
      for (const auto& style : styles_only.table_styles) {
        auto shape = model_prisk::shape::Shape::table(1, 1, {0, 0, 100, 100});
        std::get<model_prisk::table::Table>(shape.kind).style_id = style.id;
        styles_only.slides[0].shapes.push_back(shape);
      }
      custom_styles += styles_only.table_styles.size();
      auto written = fmt_pptx::tablestyle::table_styles_xml(styles_only);
      auto again_root = xml::parse(written, name.text());
      ASSERT_TRUE(again_root);
      fmt_pptx::warn::Warnings again_w;
      EXPECT_EQ(fmt_pptx::tablestyle::read_table_styles(*again_root, again_w), styles_only.table_styles);
      EXPECT_TRUE(fmt_pptx_testing::lines(again_w).empty());
    }

    for (const auto& [name, part] : package->parts()) {
      if (part.content_type != kSlideType) continue;
      auto root = xml::parse(part.data, name.text());
      ASSERT_TRUE(root) << file << " " << name.text();
      std::vector<const xml::El*> found;
      tables_in(*root, found);
      for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(file + " " + name.text() + " table " + std::to_string(i));
        ++tables;
        auto first = fmt_pptx_testing::read_table_el(*found[i]);
        ASSERT_TRUE(first.table);
        EXPECT_EQ(first.table->validate(), std::nullopt);
        auto second = fmt_pptx_testing::read_table_bytes(fmt_pptx_testing::write_table_xml(*first.table));
        ASSERT_TRUE(second.table);
        EXPECT_EQ(json::to_text(*second.table), json::to_text(*first.table));
        EXPECT_TRUE(*second.table == *first.table);
        EXPECT_TRUE(second.warnings.empty());
      }
    }
  }
  EXPECT_GT(tables, 10u);
  EXPECT_GT(custom_styles, 0u);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
