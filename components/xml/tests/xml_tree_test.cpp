#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "xml/tree.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using xml::El;
using xml::parse;
using xml_testing::cxml;

// The tree as text: name(attr=value,...)[children], text children in quotes.
std::string show(const El& el) {
  std::string out = el.qname();
  if (!el.attrs.empty()) {
    out += "(";
    for (std::size_t i = 0; i < el.attrs.size(); ++i)
      out += (i ? "," : "") + el.attrs[i].first + "=" + el.attrs[i].second;
    out += ")";
  }
  if (!el.children.empty()) {
    out += "[";
    for (std::size_t i = 0; i < el.children.size(); ++i) {
      if (i) out += " ";
      if (const El* child = el.children[i].as_element()) out += show(*child);
      else out += "'" + *el.children[i].as_text() + "'";
    }
    out += "]";
  }
  return out;
}

std::string parsed(std::string_view input) {
  auto el = parse(input, "/t.xml");
  return el ? show(*el) : "error: " + el.error().text();
}

TEST(XmlTree, BuildsTheNamespaceBlindTree) {
  struct Case {
    std::string input;
    std::string_view expected;
  };
  const Case cases[] = {
      {cxml("a:p{xmlns:a=urn:a}/a:r/a:t\"x\""), "a:p(a=urn:a)[a:r[a:t['x']]]"},
      {"<x>a&amp;b<![CDATA[<c>]]>d</x>", "x['a&b<c>d']"},
      {"<x>&nbsp;y</x>", "x['y']"},
      {"<x a=\"&nbsp;\" b=\"1\"/>", "x(b=1)"},
      {"<x>\r\n</x>", "x['\n']"},
      {"<x a=\"1\r\n2\"/>", "x(a=1 2)"},
      {"<x> <y/> </x>", "x[' ' y ' ']"},
      {"<x r:id=\"1\" xmlns=\"u\" id=\"2\"/>", "x(id=1,xmlns=u,id=2)"},
      {"<?xml version=\"1.0\"?><!DOCTYPE x><!-- c -->t<x><?p i?>1<!--c-->2</x>t<y/>", "x['12']"},
      {"<a/><b/>", "a"},
      {"<a/><b>", "a"},
      {"<a><b/></a><c><d>", "a[b]"},
      {"\xEF\xBB\xBF<a:b:c/>", "a:b:c"},
      {"<a><b></a>", "error: xml error in /t.xml: end tag </a> does not match <b> at byte 6"},
      {"<a>", "error: malformed /t.xml: no root element"},
      {"", "error: malformed /t.xml: no root element"},
      {"text only", "error: malformed /t.xml: no root element"},
      {"<a>\xFF</a>", "error: xml error in /t.xml: invalid UTF-8 at byte 3"},
  };
  for (const auto& c : cases) EXPECT_EQ(parsed(c.input), c.expected) << c.input;
}

// References that carry no text are dropped from the tree and counted: undefined entities and
// references to characters XML forbids; the predefined entities, character references and
// references outside any element (no text is kept there) are not.
TEST(XmlTree, CountsTheReferencesThatDropText) {
  struct Case {
    std::string_view input;
    std::string_view tree;
    std::size_t dropped;
  } cases[] = {
      {"<t>Foo &lol9; Bar</t>", "t['Foo  Bar']", 1},
      {"<t>&a;<r>&b;&amp;&#65;&#x42;</r>&#0;</t>", "t[r['&AB']]", 3},
      {"<t a=\"&lol;\">x&lt;y&gt;&quot;&apos;</t>", "t['x<y>\"\'']", 0},
      {"&lol;<t/>&lol;", "t", 0},
  };
  for (const auto& c : cases) {
    std::size_t dropped = 0;
    auto el = parse(c.input, "/t.xml", dropped);
    ASSERT_TRUE(el) << c.input;
    EXPECT_EQ(show(*el), c.tree) << c.input;
    EXPECT_EQ(dropped, c.dropped) << c.input;
  }
}

// Past the element limit the tree holds nothing more: each further element is passed over with
// its attributes, text and children, and counted with what it holds; the syntax is still checked.
TEST(XmlTree, HoldsNoElementPastTheLimit) {
  struct Case {
    std::string_view input;
    std::size_t max;
    std::string_view tree;
    std::size_t passed_over;
  } cases[] = {
      {"<a><b/><c>x</c></a>", 3, "a[b c['x']]", 0},
      {"<a><b/><c>x</c><d/></a>", 3, "a[b c['x']]", 1},
      {"<a>1<b>2<c>3<d/></c>4</b>5<e>6</e>7</a>", 2, "a['1' b['24'] '57']", 3},
      {"<a><b/></a>", 1, "a", 1},
      {"<a/>", 0, "a", 0},
      {"<a>&lol;<b>&lol;</b></a>", 1, "a", 1},
  };
  for (const auto& c : cases) {
    xml::ParseCounts counts;
    auto el = parse(c.input, "/t.xml", xml::ParseLimits{c.max}, counts);
    ASSERT_TRUE(el) << c.input;
    EXPECT_EQ(show(*el), c.tree) << c.input;
    EXPECT_EQ(counts.passed_over, c.passed_over) << c.input;
  }
  xml::ParseCounts counts;
  auto broken = parse("<a><b><c></b></a>", "/t.xml", xml::ParseLimits{1}, counts);
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error().text(), "xml error in /t.xml: end tag </b> does not match <c> at byte 9");
}

// Text past an element's limit or the tree's is not held: the start kept ends at a character's
// boundary and nothing joins it after the cut; the white space between child elements counts for
// neither limit.
TEST(XmlTree, HoldsNoTextPastTheLimits) {
  struct Case {
    std::string_view input;
    std::size_t element, tree;
    std::string_view held;
    std::size_t cut_elements, past_limit;
  } cases[] = {
      {"<a><t>abcdef</t><t>gh</t></a>", 4, 100, "a[t['abcd'] t['gh']]", 1, 0},
      {"<a><t>ab&amp;cdef</t></a>", 4, 100, "a[t['ab&c']]", 1, 0},
      {"<a><t>x\xC3\xA9y</t></a>", 2, 100, "a[t['x']]", 1, 0},
      {"<a><t>ab<b/>cd&amp;e</t></a>", 4, 100, "a[t['ab' b 'cd']]", 1, 0},
      {"<a><t>abc</t><t>def</t><t>g</t></a>", 100, 5, "a[t['abc'] t['de'] t]", 0, 2},
      {"<a>\n  <t>abc</t>\n  <t>de</t>\n</a>", 3, 5, "a['\n  ' t['abc'] '\n  ' t['de'] '\n']", 0, 0},
      {"<a><t>   </t></a>", 2, 100, "a[t['  ']]", 1, 0},
  };
  for (const auto& c : cases) {
    xml::ParseCounts counts;
    auto el = parse(c.input, "/t.xml", xml::ParseLimits{.max_element_text = c.element, .max_text = c.tree}, counts);
    ASSERT_TRUE(el) << c.input;
    EXPECT_EQ(show(*el), c.held) << c.input;
    EXPECT_EQ(counts.cut_elements, c.cut_elements) << c.input;
    EXPECT_EQ(counts.text_past_limit, c.past_limit) << c.input;
  }
}

TEST(XmlTree, NestingPastTheLimitIsAnXmlError) {
  std::string deep;
  for (int i = 0; i < 257; ++i) deep += "<a>";
  for (int i = 0; i < 257; ++i) deep += "</a>";
  EXPECT_EQ(parsed(deep), "error: xml error in /t.xml: elements nested deeper than 256 at byte 768");
  std::string limit = deep.substr(3, 256 * 3) + deep.substr(257 * 3 + 4);
  EXPECT_TRUE(parse(limit, "/t.xml"));
}

TEST(XmlTree, LooksUpByLocalName) {
  auto root = parse(cxml("p:r{r:id=7,val=v}/(a:a/a:x{id=1},p:x{id=2},b\"t\")") + "", "/t.xml");
  ASSERT_TRUE(root);
  // cxml puts text only inside elements; add a text child directly to test text() beside elements.
  root->append_text("one");
  root->append_text("two");
  EXPECT_EQ(root->attr("id"), "7");
  EXPECT_EQ(root->val(), "v");
  EXPECT_EQ(root->attr("ID"), std::nullopt);
  ASSERT_NE(root->child("x"), nullptr);
  EXPECT_EQ(root->child("x")->attr("id"), "2");
  EXPECT_EQ(root->child("nope"), nullptr);
  ASSERT_NE(root->find("x"), nullptr);
  EXPECT_EQ(root->find("x")->attr("id"), "1");  // depth first: a's subtree before the next child
  EXPECT_EQ(root->find("r"), nullptr);          // the element itself is not tested
  EXPECT_EQ(root->elements().size(), 3u);
  EXPECT_EQ(root->text(), "onetwo");
  EXPECT_EQ(root->children.size(), 4u);  // the two appended pieces form one text child
  EXPECT_EQ(root->child("b")->text(), "t");
  EXPECT_EQ(root->qname(), "p:r");
}

TEST(XmlTree, AttrLocalReadsTheFirstMatchingAttributeOfATag) {
  xml::PullReader reader("<Override a:PartName=\"/x&amp;y\" ContentType=\"&bad;\" PartName=\"/z\"/>");
  auto tag = reader.next();
  ASSERT_TRUE(tag);
  EXPECT_EQ(xml::attr_local(*tag, "PartName"), "/x&y");
  EXPECT_EQ(xml::attr_local(*tag, "ContentType"), std::nullopt);
  EXPECT_EQ(xml::attr_local(*tag, "Missing"), std::nullopt);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
