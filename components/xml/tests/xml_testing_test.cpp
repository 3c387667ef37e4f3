// The shared XML test helpers: the fixture notation must give exactly the XML it describes, and the
// comparison must ignore attribute order and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using xml_testing::cxml;
using xml_testing::xml_equal;

TEST(XmlTesting, NotationGivesTheXmlItDescribes) {
  struct Case {
    std::string_view notation;
    std::string_view xml;
  };
  // Quotes around an attribute value let it hold a comma, and a quoted string after a name is its
  // text. Parentheses group siblings, while a slash without them leads to a single child.
  const Case cases[] = {
      {"a:p", "<a:p/>"},
      {"a:off{x=0,y=\"1,2\"}", "<a:off x=\"0\" y=\"1,2\"/>"},
      {"a:t\"x<\\\"y\"", "<a:t>x&lt;\"y</a:t>"},
      {"p:sp/(p:nvSpPr/p:cNvPr{id=1},p:spPr)", "<p:sp><p:nvSpPr><p:cNvPr id=\"1\"/></p:nvSpPr><p:spPr/></p:sp>"},
      {"a:p/(a:r/a:t\"x\",a:br)", "<a:p><a:r><a:t>x</a:t></a:r><a:br/></a:p>"},
  };
  for (const auto& c : cases) EXPECT_EQ(cxml(c.notation), c.xml) << c.notation;
  // Unlike cxml, part puts the declaration in front and declares the a, p and r namespaces on the
  // root.
  EXPECT_EQ(
      xml_testing::part("p:sld/a:p{r:id=1}"),
      std::string(xml::kDeclaration) +
          "<p:sld xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
          "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" "
          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><a:p r:id=\"1\"/></p:sld>");
}

TEST(XmlTesting, ComparisonIgnoresAttributeOrderOnly) {
  // Quote style, <b/> against <b></b>, CDATA against an escaped character and a comment make no
  // difference either.
  EXPECT_TRUE(xml_equal("<a y=\"2\" x=\"1\"><b/>t&amp;</a>", "<a x='1' y='2'><b></b>t<![CDATA[&]]><!--c--></a>"));
  // Apart from attribute order, each entry differs from the reference in one respect: a value, a
  // missing attribute, a child's name, child order, text, the prefix or the declaration.
  const std::string_view different[] = {
      "<a x=\"1\" y=\"3\"><b/>t&amp;</a>",
      "<a x=\"1\"><b/>t&amp;</a>",
      "<a x=\"1\" y=\"2\"><c/>t&amp;</a>",
      "<a x=\"1\" y=\"2\">t&amp;<b/></a>",
      "<a x=\"1\" y=\"2\"><b/>t</a>",
      "<p:a x=\"1\" y=\"2\"><b/>t&amp;</p:a>",
      "<?xml version=\"1.0\"?><a x=\"1\" y=\"2\"><b/>t&amp;</a>",
  };
  for (std::string_view d : different) EXPECT_FALSE(xml_equal(d, "<a y=\"2\" x=\"1\"><b/>t&amp;</a>")) << d;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
