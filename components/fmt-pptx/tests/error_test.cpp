#include "fmt_ooxml/error.hpp"

#include <gtest/gtest.h>

#include <expected>
#include <string>

#include "base/try.hpp"
#include "fmt_pptx/error.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::Error;

std::expected<int, fmt_ooxml::error::Error> duplicate() {
  return std::unexpected(fmt_ooxml::error::Error{
      fmt_ooxml::error::Error::DuplicatePart{*fmt_ooxml::part_name::PartName::create("/ppt/a.xml")}});
}

std::expected<int, Error> read_through() { return TRY(duplicate()) + 1; }

TEST(PptxError, Messages) {
  struct Case {
    Error error;
    std::string_view text;
  };
  const Case cases[] = {
      {Error::MissingPart{"officeDocument relationship (ppt/presentation.xml)"},
       "missing part: officeDocument relationship (ppt/presentation.xml)"},
      {Error::InvalidPresentation{"a shape references missing media 7"},
       "invalid presentation: a shape references missing media 7"},
      {Error::Xml{"/ppt/slides/slide1.xml", {9, "'<' not followed by a name"}},
       "xml error in /ppt/slides/slide1.xml: '<' not followed by a name at byte 9"},
      {Error::Malformed{"/ppt/presentation.xml", "no sldIdLst"}, "malformed /ppt/presentation.xml: no sldIdLst"},
      {Error::Io{"short read"}, "i/o error: short read"},
      {fmt_ooxml::error::Error{fmt_ooxml::error::Error::NoContentTypes{}}, "package has no [Content_Types].xml"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error.text(), c.text);
}

TEST(PptxError, APackageErrorPassesThroughTryUnchanged) {
  auto result = read_through();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().text(), "duplicate part /ppt/a.xml");
  EXPECT_EQ(result.error(), Error(duplicate().error()));
  ASSERT_TRUE(std::holds_alternative<Error::Ooxml>(result.error().kind));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
