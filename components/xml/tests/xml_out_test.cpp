/*
 * Pins the writer's output byte for byte, then parses written attributes back to show which
 * characters survive. XmlOut gathers the markup through successive calls, and finish, called on an
 * rvalue, hands over the string.
 */
#include <gtest/gtest.h>

#include <string>

#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using xml::XmlOut;

TEST(XmlOut, WritesExactBytes) {
  // 57 counts the declaration with its closing CR LF; substr(57) below relies on it to skip to the
  // root element.
  EXPECT_EQ(XmlOut::create().finish().size(), 57u);
  EXPECT_EQ(XmlOut::create().finish(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n");

  auto out = XmlOut::create();
  out.start("p:sld", {{"xmlns:a", "urn:a"}});
  out.empty("a:off", {{"x", "0"}, {"y", "0"}});
  out.text_el("a:t", {}, std::string("x<y & \x01z"));
  out.text_el("a:t", {}, "");
  // Attribute values turn tab, LF and CR into references; in the text that follows, tab, LF and
  // quotes stay as they are and only CR becomes one.
  out.empty("a:v", {{"v", "a\"b\tc\nd\re'f<>&"}});
  out.text("q\"'\t\n\r>");
  // raw adds its argument unescaped, and el returns the tag's inside without angle brackets, so
  // they are added here.
  out.raw("<" + XmlOut::el("c:x", std::vector<xml::Attr>{{"k", "1"}}) + "/>");
  out.end("p:sld");
  EXPECT_EQ(std::move(out).finish().substr(57),
            "<p:sld xmlns:a=\"urn:a\"><a:off x=\"0\" y=\"0\"/><a:t>x&lt;y &amp; z</a:t><a:t></a:t>"
            "<a:v v=\"a&quot;b&#9;c&#10;d&#13;e&apos;f&lt;&gt;&amp;\"/>q\"'\t\n&#13;&gt;<c:x k=\"1\"/></p:sld>");
}

TEST(XmlOut, DropsWhatXmlForbidsAndReadsBackWhatItKeeps) {
  struct Case {
    std::string value;
    std::string kept;  // what a reader gets back from the attribute
  };
  // The literals are split because a hex escape takes in every hex digit after it: "\x1Fb" would
  // be a single escape.
  const Case cases[] = {
      {"a\x01\x08\x0B\x0C\x1F"
       "b",
       "ab"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF"
       "c",
       "c"},                                                             // U+FFFE and U+FFFF
      {"\xEF\xBF\xBD\xF0\x9F\x98\x80", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},  // U+FFFD and an emoji stay
      {"x\xFFy\xC3", "xy"},                                              // bytes that are not UTF-8
      {"t\tl\nc\r\nend", "t\tl\nc\r\nend"},                              // kept exactly through references
  };
  for (const auto& c : cases) {
    auto out = XmlOut::create();
    out.empty("x", {{"v", c.value}});
    auto el = xml::parse(std::move(out).finish(), "/x.xml");
    ASSERT_TRUE(el) << c.value;
    EXPECT_EQ(el->attr("v"), c.kept) << c.value;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
