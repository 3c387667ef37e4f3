/*
 * Checks the JSON form of table styles and the lookup of their parts by name. Styles are written
 * as objects with unset parts left out, and can be read from objects or from arrays whose entries
 * go by position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/json.hpp"
#include "json_cases.hpp"
#include "model_prisk/table/table_style_def.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::shape::Fill;
using model_prisk::table::TableStyleDef;
using model_prisk::table::TableStylePart;
using prisk_test::ReadCase;

TEST(TableStyleJson, WritesIdNameAndWholeAlwaysOtherPartsWhenSet) {
  TableStyleDef style = TableStyleDef::create("{X}", "");
  EXPECT_EQ(json::to_text(style), R"({"id":"{X}","name":"","whole":{}})");

  // False is a set value, different from unset, so it makes the part non-empty and has to be
  // written.
  style.band2_h.bold = false;
  style.background = Fill::None{};
  EXPECT_EQ(json::to_text(style),
            R"({"id":"{X}","name":"","whole":{},"band2H":{"bold":false},"background":{"kind":"none"}})");
  auto back = json::from_text<TableStyleDef>(json::to_text(style));
  ASSERT_TRUE(back.has_value()) << back.error().text();
  EXPECT_EQ(*back, style);
}

TEST(TableStyleJson, ReadsObjectsAndArraysAndRejectsBadForms) {
  const TableStyleDef bare = TableStyleDef::create("a", "b");
  TableStyleDef bold = bare;
  bold.whole.bold = true;
  // A std::nullopt marks text that must fail to read. Unknown keys are skipped, but id and name
  // are required and a repeated key is refused. Null stands for unset in optional fields, yet not
  // for whole.
  std::vector<ReadCase<TableStyleDef>> cases{
      {R"({"id":"a","name":"b"})", bare},
      {R"({"name":"b","id":"a","other":[1,2],"background":null})", bare},
      {R"(["a","b"])", bare},
      {R"(["a","b",{"bold":true,"italic":null}])", bold},
      {R"(["a","b",[null,null,null,null,null,null,null,true]])", bold},
      {R"(["a"])", std::nullopt},
      {R"(["a","b",{},{},{},{},{},{},{},{},{},{},{},{},{},null,1])", std::nullopt},
      {R"({"id":"a"})", std::nullopt},
      {R"({"id":"a","name":"b","id":"c"})", std::nullopt},
      {R"({"id":"a","name":"b","whole":null})", std::nullopt},
      {R"({"id":"a","name":"b","band1H":{"bold":1}})", std::nullopt},
      {R"({"id":"a","name":"b","whole":[{},{},{},{},{},{},{},true,true,{"kind":"auto"},1]})", std::nullopt},
      {R"("a")", std::nullopt},
  };
  prisk_test::expect_reads(cases);
}

// A part counts as empty by which fields are set, not by their values, so italic = false is enough
// to fill it.
TEST(TableStylePart, IsEmptyOnlyWithEveryFieldUnset) {
  TableStylePart part;
  EXPECT_TRUE(part.is_empty());
  part.italic = false;
  EXPECT_FALSE(part.is_empty());
  EXPECT_EQ(json::to_text(part), R"({"italic":false})");
}

TEST(TableStyleDef, PartsByElementNameExactly) {
  TableStyleDef style = TableStyleDef::create("a", "b");
  // Both lookups return pointers into the style itself, so the addresses are compared. Names must
  // match in case too, and the JSON key "whole" is not an element name. The background is not a
  // part, so "tblBg" gives nullptr.
  EXPECT_EQ(style.part("wholeTbl"), &style.whole);
  EXPECT_EQ(style.part("nwCell"), &style.nw_cell);
  EXPECT_EQ(style.part_mut("band2V"), &style.band2_v);
  for (const char* other : {"whole", "tblBg", "WholeTbl", "wholetbl", ""}) {
    EXPECT_EQ(style.part(other), nullptr) << other;
    EXPECT_EQ(style.part_mut(other), nullptr) << other;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
