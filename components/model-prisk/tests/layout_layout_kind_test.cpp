#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/layout/layout_kind.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::LayoutKind;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;

TEST(LayoutKind, BuiltinKinds) {
  struct Case {
    BuiltinLayout kind;
    std::string key;
    std::string display;
    std::vector<std::string> ooxml;
  };
  const std::vector<Case> cases = {
      {BuiltinLayout::Title, "title", "Title Slide", {"title"}},
      {BuiltinLayout::TitleContent, "titleContent", "Title and Content", {"tx", "obj"}},
      {BuiltinLayout::SectionHeader, "sectionHeader", "Section Header", {"secHead"}},
      {BuiltinLayout::TwoContent, "twoContent", "Two Content", {"twoObj"}},
      {BuiltinLayout::Comparison, "comparison", "Comparison", {"twoTxTwoObj"}},
      {BuiltinLayout::TitleOnly, "titleOnly", "Title Only", {"titleOnly"}},
      {BuiltinLayout::Blank, "blank", "Blank", {"blank"}},
      {BuiltinLayout::ContentWithCaption, "contentWithCaption", "Content with Caption", {"objTx"}},
      {BuiltinLayout::PictureWithCaption, "pictureWithCaption", "Picture with Caption", {"picTx"}},
      {BuiltinLayout::VerticalText, "verticalText", "Title and Vertical Text", {"vertTx"}},
      {BuiltinLayout::VerticalTitleText, "verticalTitleText", "Vertical Title and Text", {"vertTitleAndTx"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    const LayoutKind kind{c.kind};
    EXPECT_EQ(static_cast<std::size_t>(c.kind), i);
    EXPECT_EQ(kind.key(), c.key);
    EXPECT_EQ(LayoutKind::from_key(c.key), kind) << c.key;
    EXPECT_EQ(kind.display_name(), c.display);
    EXPECT_EQ(kind.builtin(), c.kind);
    EXPECT_FALSE(kind.is_custom());
    for (const auto& type : c.ooxml) EXPECT_EQ(LayoutKind::from_ooxml_type(type), kind) << type;
    EXPECT_EQ(json::to_text(kind), "\"" + c.key + "\"");
    EXPECT_EQ(json::from_text<LayoutKind>("\"" + c.key + "\"").value(), kind);
  }
}

TEST(LayoutKind, Keys) {
  struct Case {
    std::string key;
    std::optional<LayoutKind> kind;
  };
  const std::vector<Case> cases = {
      {"custom:", LayoutKind::custom("")},
      {"custom:title", LayoutKind::custom("title")},
      {"custom:a:b ", LayoutKind::custom("a:b ")},
      {"custom:Agenda", LayoutKind::custom("Agenda")},
      {"Title", std::nullopt},
      {" title", std::nullopt},
      {"title ", std::nullopt},
      {"custom", std::nullopt},
      {"Custom:x", std::nullopt},
      {"tx", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LayoutKind::from_key(c.key), c.kind) << '"' << c.key << '"';
    if (c.kind) {
      EXPECT_EQ(c.kind->key(), c.key);
      EXPECT_TRUE(c.kind->is_custom());
      EXPECT_EQ(c.kind->builtin(), std::nullopt);
    }
  }
  EXPECT_EQ(LayoutKind::custom("Agenda").display_name(), "Agenda");
  EXPECT_NE(LayoutKind::custom("title"), LayoutKind{BuiltinLayout::Title});
}

TEST(LayoutKind, OoxmlTypesOutsideTheTable) {
  for (const char* type : {"", "Title", "obj ", "cust", "twoColTx", "custom:x", "titleContent"})
    EXPECT_EQ(LayoutKind::from_ooxml_type(type), std::nullopt) << '"' << type << '"';
}

TEST(LayoutKind, HashAgreesWithEquality) {
  std::unordered_set<LayoutKind> set{LayoutKind::custom("A"),          LayoutKind::custom("a"),
                                     LayoutKind::custom(""),           LayoutKind::custom("title"),
                                     LayoutKind{BuiltinLayout::Title}, LayoutKind{BuiltinLayout::Blank}};
  EXPECT_EQ(set.size(), 6u);
  EXPECT_EQ(set.count(*LayoutKind::from_key("custom:A")), 1u);
  EXPECT_EQ(set.count(*LayoutKind::from_key("custom:a")), 1u);
  EXPECT_EQ(set.count(*LayoutKind::from_key("blank")), 1u);
  EXPECT_EQ(set.count(LayoutKind::custom("B")), 0u);
  EXPECT_FALSE(set.insert(LayoutKind::custom(std::string("A"))).second);
  const std::hash<LayoutKind> hash;
  EXPECT_EQ(hash(LayoutKind::custom("Agenda")), hash(*LayoutKind::from_key("custom:Agenda")));
}

TEST(LayoutKind, Json) {
  EXPECT_EQ(json::to_text(LayoutKind::custom("")), R"("custom:")");
  EXPECT_EQ(json::to_text(LayoutKind::custom("say \"hi\"")), R"("custom:say \"hi\"")");
  expect_reads<LayoutKind>({
      {R"("custom:")", LayoutKind::custom("")},
      {R"("custom:title")", LayoutKind::custom("title")},
      {R"("custom:say \"hi\"")", LayoutKind::custom("say \"hi\"")},
  });
  expect_read_errors<LayoutKind>({
      {R"("Title")", R"(unknown layout "Title")"},
      {R"(" title")", R"(unknown layout " title")"},
      {R"("a\"b\n")", R"(unknown layout "a\"b\n")"},
      {R"(3)", "invalid type: integer `3`, expected a string"},
      {R"({"title":null})", "invalid type: map, expected a string"},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
