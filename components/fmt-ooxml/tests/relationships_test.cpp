#include "fmt_ooxml/relationships.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_ooxml::relationships::Relationship;
using fmt_ooxml::relationships::Relationships;
using fmt_ooxml::relationships::TargetMode;
using xml_testing::cxml;

constexpr std::string_view kPart = "/ppt/_rels/presentation.xml.rels";

TEST(Relationships, ParsesEveryRelationshipTag) {
  auto rels = Relationships::parse(cxml("Relationships/(Relationship{Id=rId1,Type=t/a,Target=slides/slide1.xml},"
                                        "x/pr:Relationship{Id=rId2,Type=t/b,Target=http://x?a&b,TargetMode=External},"
                                        "Relationship{Id=rId3,Type=t/c,Target=c.xml,TargetMode=Internal})"),
                                   kPart);
  ASSERT_TRUE(rels) << rels.error().text();
  EXPECT_EQ(rels->list(), (std::vector<Relationship>{{"rId1", "t/a", "slides/slide1.xml", TargetMode::Internal},
                                                     {"rId2", "t/b", "http://x?a&b", TargetMode::External},
                                                     {"rId3", "t/c", "c.xml", TargetMode::Internal}}));
  ASSERT_NE(rels->get("rId2"), nullptr);
  EXPECT_EQ(rels->get("rId2")->rel_type, "t/b");
  EXPECT_EQ(rels->get("RID1"), nullptr);
  EXPECT_TRUE(Relationships::parse(cxml("Relationships{xmlns=u}"), kPart)->empty());
}

// The index of ids answers as going through the list would: the first relationship of an id, also
// when a later one repeats it; ids added since are found, and none stay behind a clear.
TEST(Relationships, LookupByIdFindsTheFirstOfEachId) {
  Relationships rels({{"rId2", "t/a", "a.xml"}, {"rId2", "t/b", "b.xml"}, {"x", "t/c", "c.xml"}});
  ASSERT_NE(rels.get("rId2"), nullptr);
  EXPECT_EQ(rels.get("rId2")->target, "a.xml");
  EXPECT_EQ(rels.add_with_mode("t/d", "d.xml", TargetMode::Internal).id, "rId3");
  rels.add({"x", "t/e", "e.xml"});
  EXPECT_EQ(rels.get("rId3")->target, "d.xml");
  EXPECT_EQ(rels.get("x")->target, "c.xml");
  EXPECT_EQ(rels.size(), 5u);
  rels.clear();
  EXPECT_EQ(rels.get("rId2"), nullptr);
  EXPECT_EQ(rels.add_with_mode("t/f", "f.xml", TargetMode::Internal).id, "rId1");
}

TEST(Relationships, ParseFailures) {
  struct Case {
    std::string input;
    std::string_view error;
  };
  const Case cases[] = {
      {cxml("R/Relationship{Id=rId1,Type=t}"),
       "malformed /ppt/_rels/presentation.xml.rels: Relationship without Id/Type/Target"},
      {cxml("R/Relationship{Id=rId1,Type=t,Target=a,TargetMode=external}"),
       "malformed /ppt/_rels/presentation.xml.rels: unknown TargetMode \"external\""},
      {cxml("R/Relationship{Id=rId1,Type=t,Target=a,TargetMode=\"a\\\"b\"}"),
       "malformed /ppt/_rels/presentation.xml.rels: unknown TargetMode \"a\\\"b\""},
      {"<R>&</R>", "xml error in /ppt/_rels/presentation.xml.rels: '&' without a complete reference at byte 3"},
  };
  for (const auto& c : cases) {
    auto rels = Relationships::parse(c.input, kPart);
    ASSERT_FALSE(rels) << c.input;
    EXPECT_EQ(rels.error().text(), c.error) << c.input;
  }
}

TEST(Relationships, NewIdsFollowTheLargestNumber) {
  struct Case {
    std::vector<std::string> ids;
    std::string_view next;
  };
  const Case cases[] = {
      {{}, "rId1"},
      {{"rId3"}, "rId4"},
      {{"rId1", "rId7"}, "rId8"},
      {{"rId+2", "rId10"}, "rId11"},
      {{"rId"}, "rId1"},
      {{"rIdA", "R5", "rid9", "rId-3", "rId 4"}, "rId1"},
      {{"rId99999999999999999999", "rId2"}, "rId3"},  // a number past 64 bits does not count
      {{"rId007"}, "rId8"},
      {{"rId18446744073709551615"}, "rId18446744073709551616"},
  };
  for (const auto& c : cases) {
    Relationships rels;
    for (const auto& id : c.ids) rels.add({id, "t", "x", TargetMode::Internal});
    EXPECT_EQ(rels.add_with_mode("t/n", "n.xml", TargetMode::External).id, c.next);
    EXPECT_EQ(rels.list().back().target, "n.xml");
    EXPECT_EQ(rels.size(), c.ids.size() + 1);
  }
}

TEST(Relationships, WritesThePartAndReadsItBack) {
  EXPECT_EQ(Relationships{}.to_xml(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"></Relationships>");
  Relationships rels;
  rels.add_with_mode("t/a", "a&b.xml", TargetMode::Internal);
  rels.add_with_mode("t/h", "http://e/?q='1'", TargetMode::External);
  EXPECT_EQ(rels.to_xml().substr(57),
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"t/a\" Target=\"a&amp;b.xml\"/>"
            "<Relationship Id=\"rId2\" Type=\"t/h\" Target=\"http://e/?q=&apos;1&apos;\" TargetMode=\"External\"/>"
            "</Relationships>");
  EXPECT_EQ(Relationships::parse(rels.to_xml(), kPart), rels);
}

TEST(Relationships, AModelUrlWithControlCharactersStillGivesWellFormedXml) {
  Relationships rels;
  rels.add_with_mode("t/h", std::string("http://e/\x01\x1b?a\tb\nc\rd"), TargetMode::External);
  auto back = Relationships::parse(rels.to_xml(), kPart);
  ASSERT_TRUE(back) << back.error().text();
  EXPECT_EQ(back->list().at(0).target, "http://e/?a\tb\nc\rd");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
