#include "fmt_ooxml/part_name.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <unordered_set>

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_ooxml::part_name::PartName;
using fmt_ooxml::part_name::resolve_from;

PartName name(std::string_view text) { return *PartName::create(std::string(text)); }

std::string result(const std::expected<PartName, fmt_ooxml::error::Error>& r) {
  return r ? r->text() : "error: " + r.error().text();
}

TEST(PartName, ValidatesInOrder) {
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  const Case cases[] = {
      {"/ppt/slides/slide1.xml", "/ppt/slides/slide1.xml"},
      {"/a b/%20/\xC3\xA9.xml", "/a b/%20/\xC3\xA9.xml"},
      {"ppt/a.xml", "error: invalid part name \"ppt/a.xml\": must start with '/'"},
      {"", "error: invalid part name \"\": must start with '/'"},
      {"/", "error: invalid part name \"/\": must not be the root"},
      {"/ppt/", "error: invalid part name \"/ppt/\": must not end with '/'"},
      {"/ppt//a.xml", "error: invalid part name \"/ppt//a.xml\": empty segment"},
      {"/ppt/./a.xml", "error: invalid part name \"/ppt/./a.xml\": '.' or '..' segment"},
      {"/../a", "error: invalid part name \"/../a\": '.' or '..' segment"},
      {"//./a", "error: invalid part name \"//./a\": empty segment"},
  };
  for (const auto& c : cases) EXPECT_EQ(result(PartName::create(std::string(c.text))), c.expected) << c.text;
}

TEST(PartName, ComparesAndHashesIgnoringAsciiCaseButKeepsItsSpelling) {
  PartName upper = name("/PPT/Slides/Slide1.XML");
  PartName lower = name("/ppt/slides/slide1.xml");
  EXPECT_EQ(upper, lower);
  EXPECT_EQ(fmt_ooxml::part_name::Hash{}(upper), fmt_ooxml::part_name::Hash{}(lower));
  EXPECT_EQ(upper.text(), "/PPT/Slides/Slide1.XML");
  EXPECT_NE(name("/\xC3\xA9"), name("/\xC3\x89"));  // only ASCII folds
  EXPECT_LT(name("/a"), name("/B"));
  EXPECT_LT(name("/B"), name("/b/c"));
  EXPECT_LT(name("/b"), name("/b/c"));  // a prefix orders first
  std::unordered_set<PartName, fmt_ooxml::part_name::Hash> set{upper};
  EXPECT_TRUE(set.contains(lower));
}

TEST(PartName, DerivedNames) {
  struct Case {
    std::string_view name;
    std::optional<std::string_view> extension;
    std::string_view rels;
  };
  const Case cases[] = {
      {"/ppt/slides/slide1.xml", "xml", "/ppt/slides/_rels/slide1.xml.rels"},
      {"/foo.xml", "xml", "/_rels/foo.xml.rels"},
      {"/[trash]/0000.dat", "dat", "/[trash]/_rels/0000.dat.rels"},
      {"/ppt/media", std::nullopt, "/ppt/_rels/media.rels"},
      {"/a.b/c", std::nullopt, "/a.b/_rels/c.rels"},
      {"/a/b.", "", "/a/_rels/b..rels"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(name(c.name).extension(), c.extension) << c.name;
    EXPECT_EQ(name(c.name).rels_part_name(), c.rels) << c.name;
    EXPECT_EQ(name(c.name).zip_entry_name(), c.name.substr(1));
  }
}

TEST(PartName, RelsSource) {
  struct Case {
    std::string_view name;
    std::string_view source;  // "package", "none" or the source part
  };
  const Case cases[] = {
      {"/_rels/.rels", "package"},
      {"/_RELS/.RELS", "package"},
      {"/ppt/_rels/.rels", "none"},
      {"/ppt/slides/_rels/slide1.xml.rels", "/ppt/slides/slide1.xml"},
      {"/_rels/foo.xml.rels", "/foo.xml"},
      {"/ppt/_RELS/Pres.xml.RELS", "/ppt/Pres.xml"},
      {"/ppt/slides/slide1.xml.rels", "none"},
      {"/ppt/x_rels/a.rels", "/ppt/xa"},
      {"/ppt/_rels/...rels", "none"},  // the source "/ppt/.." is no part name
  };
  for (const auto& c : cases) {
    auto source = name(c.name).rels_source();
    std::string got = std::holds_alternative<fmt_ooxml::part_name::PackageSource>(source) ? "package"
                      : std::holds_alternative<PartName>(source) ? std::get<PartName>(source).text()
                                                                 : "none";
    EXPECT_EQ(got, c.source) << c.name;
  }
}

TEST(PartName, ResolvesTargets) {
  struct Case {
    std::string_view base;  // a part name, or a directory ending in "/" for resolve_from
    std::string_view target;
    std::string_view expected;
  };
  const Case cases[] = {
      {"/ppt/slides/slide1.xml", "../media/image1.png", "/ppt/media/image1.png"},
      {"/ppt/slides/slide1.xml", "/ppt/x.xml", "/ppt/x.xml"},
      {"/ppt/slides/slide1.xml", "slide2.xml", "/ppt/slides/slide2.xml"},
      {"/ppt/slides/slide1.xml", "./a//b.xml", "/ppt/slides/a/b.xml"},
      {"/ppt/slides/slide1.xml", "a%20b.xml?x#y", "/ppt/slides/a%20b.xml?x#y"},
      {"/ppt/slides/slide1.xml", "..\\x.xml", "/ppt/slides/..\\x.xml"},
      {"/ppt/slides/slide1.xml", "../../../x.xml",
       "error: invalid part name \"../../../x.xml\": target escapes the package root"},
      {"/", "../x.xml", "error: invalid part name \"../x.xml\": target escapes the package root"},
      {"/", "ppt/", "error: invalid part name \"ppt/\": must not end with '/'"},
      {"/", "ppt/..", "error: invalid part name \"/\": must not be the root"},
      {"/", "", "error: invalid part name \"\": must not end with '/'"},
      {"/", "ppt/presentation.xml", "/ppt/presentation.xml"},
  };
  for (const auto& c : cases) {
    auto got = c.base.ends_with('/') ? resolve_from(c.base, c.target) : name(c.base).resolve(c.target);
    EXPECT_EQ(result(got), c.expected) << c.base << " + " << c.target;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
