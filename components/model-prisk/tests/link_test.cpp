#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/link/hyperlink.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::NodeId;
using model_prisk::link::CustomShowJump;
using model_prisk::link::EndShow;
using model_prisk::link::FirstSlide;
using model_prisk::link::Hyperlink;
using model_prisk::link::LastSlide;
using model_prisk::link::LastViewedSlide;
using model_prisk::link::LinkTarget;
using model_prisk::link::NextSlide;
using model_prisk::link::PreviousSlide;
using model_prisk::link::SlideRef;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::rewritten;

Hyperlink url(std::string text) { return Hyperlink{LinkTarget{std::move(text)}, std::nullopt}; }

TEST(Hyperlink, OnlyABlankUrlIsInvalid) {
  struct Case {
    Hyperlink link;
    bool valid;
  };
  const std::vector<Case> cases = {
      {url(""), false},
      {url("   "), false},
      {url("\t\r\n\v\f"), false},
      {url("\u00A0"), false},
      {url("\u3000"), false},
      {url("\u2028\u205F\u0085"), false},
      {url(" x "), true},
      {url("\u200B"), true},  // zero-width space is no White_Space
      {url("https://example.com"), true},
      {{LinkTarget{EndShow{}}, std::string()}, true},
      {{LinkTarget{CustomShowJump{0, false}}, std::nullopt}, true},
      {{LinkTarget{SlideRef{NodeId{999}}}, std::string("")}, true},
      {{LinkTarget{SlideRef{FirstSlide{}}}, std::nullopt}, true},
      {{LinkTarget{SlideRef{LastSlide{}}}, std::nullopt}, true},
      {{LinkTarget{SlideRef{NextSlide{}}}, std::nullopt}, true},
      {{LinkTarget{SlideRef{PreviousSlide{}}}, std::nullopt}, true},
      {{LinkTarget{SlideRef{LastViewedSlide{}}}, std::nullopt}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.link.is_valid(), c.valid) << json::to_text(c.link);
  // The test trims nothing that is stored.
  EXPECT_EQ(json::to_text(url(" x ")), R"({"target":{"kind":"url","value":" x "}})");
}

TEST(Hyperlink, EqualityIsExact) {
  const Hyperlink tip{LinkTarget{EndShow{}}, std::string("")};
  const std::vector<std::pair<Hyperlink, Hyperlink>> unequal = {
      {tip, {LinkTarget{EndShow{}}, std::nullopt}},
      {url("https://a.example"), url("https://A.example")},
      {url("x"), url("x ")},
      {{LinkTarget{SlideRef{FirstSlide{}}}, {}}, {LinkTarget{SlideRef{LastSlide{}}}, {}}},
      {{LinkTarget{SlideRef{NodeId{1}}}, {}}, {LinkTarget{SlideRef{NodeId{2}}}, {}}},
      {{LinkTarget{CustomShowJump{3, true}}, {}}, {LinkTarget{CustomShowJump{3, false}}, {}}},
      {{LinkTarget{CustomShowJump{3, true}}, {}}, {LinkTarget{CustomShowJump{4, true}}, {}}},
      {url(""), {LinkTarget{EndShow{}}, {}}},
  };
  for (const auto& [a, b] : unequal) EXPECT_NE(a, b) << json::to_text(a) << " vs " << json::to_text(b);
  EXPECT_EQ(tip, (Hyperlink{LinkTarget{EndShow{}}, std::string("")}));
}

TEST(LinkTargetJson, WrittenForms) {
  const std::vector<std::pair<LinkTarget, std::string>> cases = {
      {LinkTarget{std::string("https://x.example/?a=\"b\"")}, R"({"kind":"url","value":"https://x.example/?a=\"b\""})"},
      {LinkTarget{SlideRef{NodeId{18446744073709551615u}}},
       R"({"kind":"slide","value":{"kind":"id","value":18446744073709551615}})"},
      {LinkTarget{SlideRef{LastViewedSlide{}}}, R"({"kind":"slide","value":{"kind":"lastViewed"}})"},
      {LinkTarget{SlideRef{PreviousSlide{}}}, R"({"kind":"slide","value":{"kind":"previous"}})"},
      {LinkTarget{EndShow{}}, R"({"kind":"endShow"})"},
      {LinkTarget{CustomShowJump{7, false}}, R"({"kind":"customShow","value":{"id":7,"returnAfter":false}})"},
      {LinkTarget{CustomShowJump{4294967295u, true}},
       R"({"kind":"customShow","value":{"id":4294967295,"returnAfter":true}})"},
  };
  for (const auto& [target, text] : cases) {
    EXPECT_EQ(json::to_text(target), text);
    EXPECT_EQ(rewritten<LinkTarget>(text), text);
  }
  EXPECT_EQ(rewritten<LinkTarget>(R"({"kind":"endShow","value":null})"), R"({"kind":"endShow"})");
  EXPECT_EQ(rewritten<LinkTarget>(R"({"kind":"customShow","value":{"id":3}})"),
            R"({"kind":"customShow","value":{"id":3,"returnAfter":false}})");
}

TEST(LinkTargetJson, ReadingRules) {
  const LinkTarget first{SlideRef{FirstSlide{}}};
  const LinkTarget end{EndShow{}};
  expect_reads<LinkTarget>({
      {R"({"kind":"endShow"})", end},
      {R"({"kind":"endShow","value":null,"extra":{"kind":"url"}})", end},
      {R"({"value":{"kind":"first"},"kind":"slide"})", first},
      {R"({"kind":"slide","value":{"value":12,"kind":"id"}})", LinkTarget{SlideRef{NodeId{12}}}},
      {R"({"kind":"url","value":""})", LinkTarget{std::string()}},
      {R"(["endShow",null])", end},
      {R"(["url","mailto:a@b"])", LinkTarget{std::string("mailto:a@b")}},
      {R"(["customShow",{"id":3}])", LinkTarget{CustomShowJump{3, false}}},
      {R"({"kind":"customShow","value":{"returnAfter":true,"id":0,"x":[]}})", LinkTarget{CustomShowJump{0, true}}},
      {R"({"kind":{"endShow":null,"x":1}})", std::nullopt},
      {R"({"kind":"url"})", std::nullopt},
      {R"({"kind":"url","value":null})", std::nullopt},
      {R"({"kind":"URL","value":"x"})", std::nullopt},
      {R"({"value":"x"})", std::nullopt},
      {R"({"kind":"url","value":"x","kind":"url"})", std::nullopt},
      {R"({"kind":"url","value":"x","value":"y"})", std::nullopt},
      {R"("https://x.example")", std::nullopt},
      {R"("endShow")", std::nullopt},
      {R"(null)", std::nullopt},
      {R"([])", std::nullopt},
      {R"(["url","x","y"])", std::nullopt},
      {R"({"kind":"customShow","value":[3,true]})", std::nullopt},
      {R"({"kind":"customShow","value":{"returnAfter":true}})", std::nullopt},
      {R"({"kind":"customShow","value":{"id":3,"returnAfter":null}})", std::nullopt},
      {R"({"kind":"customShow","value":{"id":3,"id":4}})", std::nullopt},
      {R"({"kind":"customShow","value":{"id":4294967296}})", std::nullopt},
      {R"({"kind":"customShow","value":{"id":-1}})", std::nullopt},
      {R"({"kind":"slide","value":{"kind":"id","value":-1}})", std::nullopt},
      {R"({"kind":"slide","value":{"kind":"id","value":2.0}})", std::nullopt},
      {R"({"kind":"slide","value":{"kind":"id","value":18446744073709551616}})", std::nullopt},
      {R"({"kind":"slide","value":{"kind":"id"}})", std::nullopt},
      {R"({"kind":"slide","value":{"kind":"First"}})", std::nullopt},
      // A variant index stands for a name only in the array form of held content.
      {R"(["slide",[1,null]])", std::nullopt, {Path::Direct}},
      {R"(["slide",[1,null]])", first, {Path::Buffered}},
      {R"([2,null])", end, {Path::Buffered}},
      {R"([4,null])", std::nullopt, {Path::Buffered}},
      {R"(["slide",[6,null]])", std::nullopt, {Path::Buffered}},
  });
}

TEST(LinkTargetJson, StrictFormsOfVariantsWithoutData) {
  const LinkTarget end{EndShow{}};
  expect_reads<LinkTarget>({
      {R"({"kind":{"endShow":null}})", end},
      {R"({"kind":{"endShow":{}}})", end, {Path::Buffered}},
      {R"({"kind":{"endShow":{}}})", std::nullopt, {Path::Direct}},
      {R"(["endShow"])", std::nullopt},
      {R"({"kind":"endShow","value":{}})", std::nullopt},
      {R"({"kind":2})", std::nullopt},
  });
}

TEST(HyperlinkJson, TooltipAndRecordForms) {
  const Hyperlink end{LinkTarget{EndShow{}}, std::nullopt};
  const Hyperlink end_tip{LinkTarget{EndShow{}}, std::string("tip")};
  expect_reads<Hyperlink>({
      {R"({"target":{"kind":"endShow"}})", end},
      {R"({"tooltip":null,"target":{"kind":"endShow"}})", end},
      {R"({"target":{"kind":"endShow"},"tooltip":"tip","other":{"target":1}})", end_tip},
      {R"([{"kind":"endShow"}])", end},
      {R"([{"kind":"endShow"},"tip"])", end_tip},
      {R"({"tooltip":"tip"})", std::nullopt},
      {R"({"target":{"kind":"endShow"},"target":{"kind":"endShow"}})", std::nullopt},
      {R"({"target":{"kind":"endShow"},"tooltip":5})", std::nullopt},
      {R"([])", std::nullopt},
      {R"([{"kind":"endShow"},"tip",null])", std::nullopt},
      {R"("https://x.example")", std::nullopt},
      {R"(1)", std::nullopt},
      {R"(true)", std::nullopt},
      {R"(null)", std::nullopt},
  });
  EXPECT_EQ(json::to_text(end), R"({"target":{"kind":"endShow"}})");
  EXPECT_EQ(rewritten<Hyperlink>(R"({"target":{"kind":"endShow"},"tooltip":null})"),
            R"({"target":{"kind":"endShow"}})");
  EXPECT_EQ(rewritten<Hyperlink>(R"({"tooltip":"","target":{"kind":"endShow"}})"),
            R"({"target":{"kind":"endShow"},"tooltip":""})");
  // Where a hyperlink is optional, null is none.
  auto none = json::from_text<std::optional<Hyperlink>>("null");
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
