#include "fmt_ooxml/content_types.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_ooxml::content_types::ContentTypes;
using fmt_ooxml::content_types::DefaultEntry;
using fmt_ooxml::content_types::PartType;
using fmt_ooxml::part_name::PartName;
using xml_testing::cxml;

PartName name(std::string_view text) { return *PartName::create(std::string(text)); }

TEST(ContentTypes, ParsesDefaultsAndOverridesFromTags) {
  auto table = ContentTypes::parse(
      cxml("t:Types/(Default{Extension=XML,ContentType=application/xml},"
           "w/Override{PartName=/ppt/a.bin,ContentType=x/a},Default{Extension=,ContentType=x/empty},"
           "Override{PartName=/PPT/A.BIN,ContentType=x/second},Default{Extension=png,ContentType=image/png})"));
  ASSERT_TRUE(table) << table.error().text();
  EXPECT_EQ(table->get(name("/a/b.xml")), "application/xml");
  EXPECT_EQ(table->get(name("/ppt/A.bin")), "x/a");  // the first override wins, case ignored
  EXPECT_EQ(table->get(name("/a/b.")), "x/empty");   // an empty extension matches an empty Extension
  EXPECT_EQ(table->get(name("/a/b")), std::nullopt);
  EXPECT_EQ(table->get(name("/a/b.jpg")), std::nullopt);
  EXPECT_EQ(table->default_for("PNG"), "image/png");
}

TEST(ContentTypes, ParseFailures) {
  struct Case {
    std::string input;
    std::string_view error;
  };
  const Case cases[] = {
      {cxml("Types/Override{PartName=ppt/slides/slide1.xml,ContentType=x}"),
       "invalid part name \"ppt/slides/slide1.xml\": must start with '/'"},
      {cxml("Types/Override{PartName=/a}"), "malformed [Content_Types].xml: Override without PartName/ContentType"},
      {"<Types><Override PartName=\"&bad;\" ContentType=\"x\"/></Types>",
       "malformed [Content_Types].xml: Override without PartName/ContentType"},
      {cxml("Types/Default{ContentType=x}"), "malformed [Content_Types].xml: Default without Extension/ContentType"},
      {"<Types></Typo>", "xml error in [Content_Types].xml: end tag </Typo> does not match <Types> at byte 7"},
  };
  for (const auto& c : cases) {
    auto table = ContentTypes::parse(c.input);
    ASSERT_FALSE(table) << c.input;
    EXPECT_EQ(table.error().text(), c.error) << c.input;
  }
}

TEST(ContentTypes, RegeneratesOverridesOnlyWhereTheDefaultDiffers) {
  PartName png = name("/ppt/media/image1.png"), slide = name("/ppt/slides/slide1.xml"), bare = name("/ppt/x");
  std::vector<PartType> parts{{&png, "image/png"}, {&slide, "application/xml"}, {&bare, "x/y"}};
  struct Case {
    std::vector<DefaultEntry> defaults;
    std::vector<std::string> expected;  // extension=type or name=type, defaults first
  };
  const Case cases[] = {
      {{},
       {"rels=application/vnd.openxmlformats-package.relationships+xml", "xml=application/xml",
        "/ppt/media/image1.png=image/png", "/ppt/x=x/y"}},
      {{{"png", "image/png"}, {"XML", "application/xml"}, {"RELS", "r"}},
       {"png=image/png", "XML=application/xml", "RELS=r", "/ppt/x=x/y"}},
      {{{"png", "image/PNG"}},
       {"png=image/PNG", "rels=application/vnd.openxmlformats-package.relationships+xml", "xml=application/xml",
        "/ppt/media/image1.png=image/png", "/ppt/x=x/y"}},
  };
  for (const auto& c : cases) {
    ContentTypes table = ContentTypes::regenerate(c.defaults, parts);
    std::vector<std::string> got;
    for (const auto& d : table.defaults) got.push_back(d.extension + "=" + d.content_type);
    for (const auto& o : table.overrides) got.push_back(o.part_name.text() + "=" + o.content_type);
    EXPECT_EQ(got, c.expected);
  }
  EXPECT_EQ(ContentTypes::regenerate({}, {}).defaults.size(), 2u);
}

TEST(ContentTypes, WritesTheTableAndReadsItBack) {
  ContentTypes table;
  table.defaults = {{"rels", "r"}, {"xml", "application/xml"}};
  table.overrides = {{name("/ppt/a&b.xml"), "x/y\"z"}};
  EXPECT_EQ(
      table.to_xml(),
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"r\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/ppt/a&amp;b.xml\" ContentType=\"x/y&quot;z\"/></Types>");
  EXPECT_EQ(ContentTypes::parse(table.to_xml()), table);
}

TEST(ContentTypes, ControlCharactersFromTheModelCannotBreakThePart) {
  // A content type that came from the model, not from a file, may hold anything.
  ContentTypes table;
  table.overrides = {{name("/a\x01.bin"), std::string("x\x02/\ty\n")}};
  auto back = ContentTypes::parse(table.to_xml());
  ASSERT_TRUE(back) << back.error().text();
  EXPECT_EQ(back->overrides.at(0).part_name.text(), "/a.bin");
  EXPECT_EQ(back->overrides.at(0).content_type, "x/\ty\n");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
