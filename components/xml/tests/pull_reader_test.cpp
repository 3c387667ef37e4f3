#include "xml/pull_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {
namespace PRISK_UNIQUE_ID {

using xml::Event;
using xml::EventKind;
using xml::PullReader;
using xml::ReaderOptions;

const char* kind_name(EventKind k) {
  switch (k) {
    case EventKind::StartTag: return "start";
    case EventKind::EmptyTag: return "empty";
    case EventKind::EndTag: return "end";
    case EventKind::Text: return "text";
    case EventKind::CData: return "cdata";
    case EventKind::Reference: return "ref";
    case EventKind::Comment: return "comment";
    case EventKind::Declaration: return "decl";
    case EventKind::ProcessingInstruction: return "pi";
    case EventKind::DocType: return "doctype";
    case EventKind::End: return "eof";
  }
  return "?";
}

// Every event of `input` as "kind name|text [attr=value ...] @begin-end", then the error if any.
std::vector<std::string> events(std::string_view input, ReaderOptions options = {}) {
  std::vector<std::string> out;
  PullReader reader(input, options);
  for (;;) {
    auto ev = reader.next();
    if (!ev) {
      out.push_back("error: " + ev.error().text());
      return out;
    }
    std::string line = kind_name(ev->kind);
    if (!ev->name.empty()) line += " " + std::string(ev->name);
    if (!ev->text.empty()) line += " '" + std::string(ev->text) + "'";
    for (const auto& a : ev->attributes) {
      auto v = a.value();
      line += " " + std::string(a.qname) + (v ? "=" + *v : std::string("(dropped)"));
    }
    line += " @" + std::to_string(ev->range.begin) + "-" + std::to_string(ev->range.end);
    out.push_back(line);
    if (ev->kind == EventKind::End) return out;
  }
}

using Lines = std::vector<std::string>;

TEST(PullReader, ReportsEachEventWithItsSourceRange) {
  struct Case {
    std::string_view input;
    Lines expected;
  };
  const Case cases[] = {
      {"<a:p x=\"1\"><b/>t&amp;</a:p>",
       {"start a:p x=1 @0-11", "empty b @11-15", "text 't' @15-16", "ref amp @16-21", "end a:p @21-27", "eof @27-27"}},
      {"<?xml version=\"1.0\"?><!--c--><?pi data?><r><![CDATA[<x>]]></r >",
       {"decl xml 'version=\"1.0\"' @0-21", "comment 'c' @21-29", "pi pi 'data' @29-40", "start r @40-43",
        "cdata '<x>' @43-58", "end r @58-63", "eof @63-63"}},
      // The document type is skipped whole, a ">" in its internal subset included; its entity is
      // never defined, so the reference stays an unknown one.
      {"<!DOCTYPE r [<!ENTITY e \"a>b\"> <!-- ] > -->]><r>&e;</r>",
       {"doctype ' r [<!ENTITY e \"a>b\"> <!-- ] > -->]' @0-45", "start r @45-48", "ref e @48-51", "end r @51-55",
        "eof @55-55"}},
      {"\xEF\xBB\xBF<r/>", {"empty r @3-7", "eof @7-7"}},
      // Content after the root and elements left open are the caller's to judge.
      {"<a/><b>", {"empty a @0-4", "start b @4-7", "eof @7-7"}},
      {"", {"eof @0-0"}},
  };
  for (const auto& c : cases) EXPECT_EQ(events(c.input), c.expected) << c.input;
}

TEST(PullReader, KeepsTheTagAndMarksMalformedAttributes) {
  EXPECT_EQ(
      events("<x a=\"&nbsp;\" b=\"1\" c=2 d e=\"x<y\" f='q&#x41;&#0;' g=\"&amp\" h=\"1\r\n\t2\"/>"),
      (Lines{"empty x a(dropped) b=1 c(dropped) d(dropped) e(dropped) f=qA g(dropped) h=1  2 @0-70", "eof @70-70"}));
  EXPECT_EQ(events("<x = \"v\" k='1'>"), (Lines{"start x (dropped) (dropped) k=1 @0-15", "eof @15-15"}));

  PullReader reader("<x r:id=\"5\" id=\"6\"/>");
  auto ev = reader.next();
  ASSERT_TRUE(ev);
  ASSERT_NE(ev->attribute("id"), nullptr);
  EXPECT_EQ(ev->attribute("id")->qname, "r:id");
  EXPECT_EQ((xml::Range{3, 11}), ev->attribute("id")->range);
  EXPECT_EQ(ev->attribute("nope"), nullptr);
}

TEST(PullReader, FailsOnStructuralFaultsWithTheirPlace) {
  struct Case {
    std::string_view input;
    std::string_view error;
  };
  const Case cases[] = {
      {"<a><b></a>", "end tag </a> does not match <b> at byte 6"},
      {"<a/></a>", "end tag </a> without an open element at byte 4"},
      {"<a>x & y</a>", "'&' without a complete reference at byte 5"},
      {"<a>&#;</a>", "'&' without a complete reference at byte 3"},
      {"<a><!-- x</a>", "unterminated comment at byte 3"},
      {"<a><![CDATA[x</a>", "unterminated CDATA section at byte 3"},
      {"<a b=\"1/>", "unterminated attribute value in <a at byte 5"},
      {"<a b", "unterminated tag <a at byte 0"},
      {"< a/>", "'<' not followed by a name at byte 0"},
      {"<a <b/>", "'<' inside the tag <a at byte 3"},
      {"<a></a", "malformed end tag </a at byte 3"},
      {"<!ELEMENT a>", "unknown markup declaration at byte 0"},
      {"<a>\xC3\x28</a>", "invalid UTF-8 at byte 3"},
      {"<a>\xED\xA0\x80</a>", "invalid UTF-8 at byte 3"},
  };
  for (const auto& c : cases) {
    auto lines = events(c.input);
    EXPECT_EQ(lines.back(), "error: " + std::string(c.error)) << c.input;
  }
}

TEST(PullReader, RefusesNestingPastTheDepthLimit) {
  std::string deep;
  for (int i = 0; i < 300; ++i) deep += "<a>";
  PullReader reader(deep);
  std::size_t starts = 0;
  for (;;) {
    auto ev = reader.next();
    if (!ev) {
      EXPECT_EQ(ev.error().text(), "elements nested deeper than 256 at byte 768");
      break;
    }
    ASSERT_EQ(ev->kind, EventKind::StartTag);
    ++starts;
  }
  EXPECT_EQ(starts, 256u);
  // An error, once met, is the answer to every later call.
  EXPECT_FALSE(reader.next());
  EXPECT_EQ(events("<a><b/></a>", ReaderOptions{1}).back(), "eof @11-11");
  EXPECT_EQ(events("<a><b></b></a>", ReaderOptions{1}).back(), "error: elements nested deeper than 1 at byte 3");
}

TEST(PullReader, AppendTextNormalisesLineEndsAndResolvesReferences) {
  std::string text;
  PullReader reader("<a>1\r\n2\r3<![CDATA[\r\n&amp;]]>&lt;&#x1F600;&#0;&nbsp;&#13;</a>");
  for (;;) {
    auto ev = reader.next();
    ASSERT_TRUE(ev);
    if (ev->kind == EventKind::End) break;
    if (xml::is_character_data(ev->kind)) xml::append_text(text, *ev);
  }
  // A reference keeps the carriage return it names; only literal line ends are normalised.
  EXPECT_EQ(text, "1\n2\n3\n&amp;<\xF0\x9F\x98\x80\r");
}

TEST(PullReader, ReferenceCharacters) {
  struct Case {
    std::string_view name;
    std::optional<char32_t> expected;
  };
  const Case cases[] = {
      {"quot", U'"'},
      {"apos", U'\''},
      {"#65", U'A'},
      {"#x41", U'A'},
      {"#X41", std::nullopt},
      {"#x10FFFF", U'\U0010FFFF'},
      {"#x110000", std::nullopt},
      {"#99999999999999999999", std::nullopt},
      {"#xFFFE", std::nullopt},
      {"#x9", U'\t'},
      {"#1", std::nullopt},
      {"nbsp", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(xml::reference_char(c.name), c.expected) << c.name;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
