#include "fmt_ooxml/error.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_ooxml::error::Error;
using fmt_ooxml::part_name::PartName;
using fmt_ooxml::part_name::Reason;

TEST(OoxmlError, Messages) {
  PartName a = *PartName::create("/ppt/A.xml");
  struct Case {
    Error error;
    std::string_view text;
  };
  const Case cases[] = {
      {{Error::Zip{"Not a zip archive"}}, "zip error: Not a zip archive"},
      {{Error::Xml{"/ppt/a.xml", {4, "unterminated comment"}}},
       "xml error in /ppt/a.xml: unterminated comment at byte 4"},
      {{Error::InvalidPartName{"ppt/a.xml", Reason::MustStartWithSlash}},
       "invalid part name \"ppt/a.xml\": must start with '/'"},
      {{Error::InvalidPartName{"/a\"b\nc\\", Reason::EmptySegment}},
       "invalid part name \"/a\\\"b\\nc\\\\\": empty segment"},
      {{Error::InvalidPartName{"..", Reason::EscapesRoot}},
       "invalid part name \"..\": target escapes the package root"},
      {{Error::NoContentTypes{}}, "package has no [Content_Types].xml"},
      {{Error::NoContentType{a}}, "no content type for part /ppt/A.xml"},
      {{Error::DuplicatePart{a}}, "duplicate part /ppt/A.xml"},
      {{Error::Malformed{"[Content_Types].xml", "Default without Extension/ContentType"}},
       "malformed [Content_Types].xml: Default without Extension/ContentType"},
      {{Error::Io{"CRC error"}}, "i/o error: CRC error"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error.text(), c.text);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
