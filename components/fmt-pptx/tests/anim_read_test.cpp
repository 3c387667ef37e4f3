#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_fixture.hpp"
#include "fmt_pptx/anim/read_timing.hpp"
#include "fmt_pptx/anim/timing_tree.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace fmt_pptx_testing;
using fmt_pptx::anim::ShapeMap;
using model_prisk::anim::Direction;

const ShapeMap kShapes{{4, NodeId{40}}, {5, NodeId{50}}};

// A main sequence of one click group holding the given sub-groups (each
// "p:par/p:cTn/p:childTnLst/(effects)").
std::string main_seq(std::string_view subs) {
  return "p:timing/p:tnLst/p:par/p:cTn{nodeType=tmRoot}/p:childTnLst/p:seq/p:cTn{nodeType=mainSeq}/"
         "p:childTnLst/"
         "p:par/p:cTn/p:childTnLst/(" +
         std::string(subs) + ")";
}

// One sub-group of effect nodes (each the attributes and children of an effect's p:cTn).
std::string sub(std::initializer_list<std::string_view> effects) {
  std::string out = "p:par/p:cTn/p:childTnLst/(";
  bool first = true;
  for (auto e : effects) {
    if (!first) out += ",";
    first = false;
    out += "p:par/p:cTn" + std::string(e);
  }
  return out + ")";
}

std::vector<Animation> read(std::string_view notation, std::vector<std::string>* warned = nullptr) {
  fmt_pptx::warn::Warnings w;
  auto out = fmt_pptx::anim::read_timing(el(notation), kShapes, w);
  auto got = lines(w);
  if (warned) *warned = got;
  else EXPECT_TRUE(got.empty()) << got.front();
  return out;
}

constexpr std::string_view kTarget4 = "p:childTnLst/p:set/p:cBhvr/p:tgtEl/p:spTgt{spid=4}";

TEST(AnimRead, Warnings) {
  struct Case {
    std::string effect;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {"{presetID=10}/" + std::string(kTarget4), {"animations without a preset dropped"}},
      {"{presetClass=verb,presetID=1}/" + std::string(kTarget4), {"animations of class verb dropped"}},
      {"{presetClass=entr,presetID=99}/" + std::string(kTarget4), {"animation effect entr #99 dropped"}},
      {"{presetClass=emph}/" + std::string(kTarget4), {"animation effect emph #0 dropped"}},
      {"{presetClass=entr,presetID=10}", {"animations without a shape target dropped"}},
      {"{presetClass=entr,presetID=10}/p:childTnLst/p:set/p:cBhvr/p:tgtEl/p:spTgt{spid=x}",
       {"animations without a shape target dropped"}},
      {"{presetClass=entr,presetID=10}/p:childTnLst/p:set/p:cBhvr/p:tgtEl/p:spTgt{spid=9}",
       {"animations of dropped shapes dropped"}},
      {"{presetClass=path,presetID=0}/p:childTnLst/p:animMotion{path=\"Q "
       "1\"}/p:cBhvr/p:tgtEl/p:spTgt{spid=4}",
       {"motion paths with an unreadable path dropped"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effect);
    std::vector<std::string> warned;
    EXPECT_TRUE(read(main_seq(sub({c.effect})), &warned).empty());
    EXPECT_EQ(warned, c.warnings);
  }
  std::vector<std::string> warned;
  EXPECT_TRUE(read("p:timing/p:tnLst/p:par/p:cTn/p:childTnLst/(p:seq/p:cTn{nodeType=interactiveSeq},"
                   "p:seq/p:cTn{nodeType=other},p:par/p:cTn,p:video/p:cMediaNode,p:par)",
                   &warned)
                  .empty());
  EXPECT_EQ(warned, (std::vector<std::string>{"triggered animations dropped",
                                              "animation timing nodes outside the main sequence dropped (2x)"}));
  EXPECT_TRUE(read("p:timing/p:bldLst").empty());
}

// One effect read from a main sequence.
Animation one(std::string_view effect) {
  auto list = read(main_seq(sub({effect})));
  EXPECT_EQ(list.size(), 1u) << effect;
  return list.empty() ? Animation{} : list[0];
}

TEST(AnimRead, DirectionsAmountsAndColours) {
  auto fx = [](std::string_view attrs, std::string_view behaviours = "p:set/p:cBhvr/p:tgtEl/p:spTgt{spid=4}") {
    return "{" + std::string(attrs) + "}/p:childTnLst/(" + std::string(behaviours) + ")";
  };
  EXPECT_EQ(one(fx("presetClass=entr,presetID=2,presetSubtype=8")).direction, Direction::Left);
  EXPECT_EQ(one(fx("presetClass=entr,presetID=2,presetSubtype=4")).direction, std::nullopt);
  EXPECT_EQ(one(fx("presetClass=entr,presetID=2,presetSubtype=0",
                   "p:anim/(p:cBhvr/p:tgtEl/p:spTgt{spid=4},p:tavLst/p:tav/p:val/p:strVal{val=1+#ppt_w/2}),"
                   "p:anim/p:tavLst/p:tav/p:val/p:strVal{val=0-#ppt_h/2}"))
                .direction,
            Direction::RightUp);
  EXPECT_EQ(one(fx("presetClass=entr,presetID=42")).direction, std::nullopt);
  EXPECT_EQ(one(fx("presetClass=entr,presetID=47")).direction, Direction::Down);
  struct Amount {
    std::string attrs, behaviours;
    std::optional<std::int32_t> amount;
  };
  const std::string t = "p:cBhvr/p:tgtEl/p:spTgt{spid=4}";
  const Amount amounts[] = {
      {"presetClass=emph,presetID=8", "p:animRot{by=10800000}/" + t, 180},
      {"presetClass=emph,presetID=8", "p:animRot{by=21600000}/" + t, std::nullopt},
      {"presetClass=emph,presetID=8", "p:animRot{by=-3000000}/" + t, -50},
      {"presetClass=emph,presetID=8", "p:animRot{by=1080000.0}/" + t, std::nullopt},
      {"presetClass=entr,presetID=21,presetSubtype=8", "p:set/" + t, 8},
      {"presetClass=entr,presetID=21,presetSubtype=5", "p:set/" + t, std::nullopt},
      {"presetClass=emph,presetID=6", "p:animScale/(" + t + ",p:by{x=250000,y=250000})", 250},
      {"presetClass=emph,presetID=6", "p:animScale/(" + t + ",p:by{x=150000,y=150000})", std::nullopt},
      {"presetClass=emph,presetID=9",
       "p:set/(p:cBhvr/(p:tgtEl/p:spTgt{spid=4},p:attrNameLst/p:attrName\"style.opacity\"),p:to/"
       "p:strVal{val=0.25})",
       75},
  };
  for (const auto& a : amounts) EXPECT_EQ(one(fx(a.attrs, a.behaviours)).amount, a.amount) << a.behaviours;
  EXPECT_EQ(one(fx("presetClass=emph,presetID=27", "p:animClr/(" + t + ",p:to/a:srgbClr{val=FF0000})")).color,
            std::nullopt);
  EXPECT_EQ(one(fx("presetClass=emph,presetID=27", "p:animClr/(" + t + ",p:to/a:srgbClr{val=00ff00})")).color,
            "00ff00");
}

TEST(AnimRead, DurationsTriggersAndRepeats) {
  const std::string fade =
      "{presetClass=entr,presetID=10}/p:childTnLst/(p:set/p:cBhvr/(p:cTn{dur=1},p:tgtEl/p:spTgt{spid=4},"
      "p:attrNameLst/p:attrName\"style.visibility\"),p:animEffect/p:cBhvr/(p:cTn{dur=750},p:tgtEl/"
      "p:spTgt{spid=4}))";
  EXPECT_EQ(one(fade).duration_ms, 750u);
  EXPECT_EQ(one("{presetClass=entr,presetID=10}/" + std::string(kTarget4)).duration_ms, 500u);
  EXPECT_EQ(one("{presetClass=emph,presetID=26}/p:childTnLst/p:animScale/p:cBhvr/(p:cTn{dur=400,autoRev=1}/"
                "p:stCondLst/p:cond{delay=100},p:tgtEl/p:spTgt{spid=4})")
                .duration_ms,
            900u);
  auto list = read(
      main_seq(sub({"{presetClass=entr,presetID=1}/" + std::string(kTarget4),
                    "{presetClass=entr,presetID=1}/" + std::string(kTarget4)}) +
               "," + sub({"{presetClass=entr,presetID=1,repeatCount=1000}/" + std::string(kTarget4)}) + "," +
               sub({"{presetClass=entr,presetID=1,nodeType=clickEffect,repeatCount=1500}/" + std::string(kTarget4)})));
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].trigger, Trigger::OnClick);
  EXPECT_EQ(list[1].trigger, Trigger::WithPrevious);
  EXPECT_EQ(list[2].trigger, Trigger::AfterPrevious);
  EXPECT_EQ(list[2].repeat, std::nullopt);
  EXPECT_EQ(list[3].trigger, Trigger::OnClick);
  EXPECT_EQ(list[3].repeat, (model_prisk::anim::Repeat{std::uint32_t{1500}}));
}

TEST(AnimRead, ParagraphTargets) {
  auto para = [](int i) {
    return "{presetClass=entr,presetID=10,grpId=0}/p:childTnLst/p:set/p:cBhvr/p:tgtEl/p:spTgt{spid=4}/p:txEl/"
           "p:pRg{st=" +
           std::to_string(i) + ",end=" + std::to_string(i) + "}";
  };
  std::string effects = sub({para(0), para(1), para(2)});
  std::string seq = main_seq(effects);
  // Without a build entry each paragraph effect is kept on the whole shape, with one warning.
  std::vector<std::string> warned;
  EXPECT_EQ(read(seq, &warned).size(), 3u);
  EXPECT_EQ(warned, std::vector<std::string>{"animations of text paragraphs applied to the whole shape (3x)"});
  // With the entry of the group: one animation with its build.
  std::string built =
      "p:timing/(" + seq.substr(std::string("p:timing/").size()) + ",p:bldLst/p:bldP{spid=4,grpId=0,build=p})";
  auto list = read(built);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].build, (model_prisk::anim::TextBuild{1, false, false}));
}

TEST(AnimRead, InteractiveSequenceInAlternateContent) {
  auto list = read(
      "p:timing/p:tnLst/p:par/p:cTn/p:childTnLst/mc:AlternateContent/(mc:Choice{Requires=p14}/p:seq/"
      "p:cTn{nodeType=interactiveSeq,p14:bmkName=chorus}/(p:stCondLst/p:cond{evt=onMediaBookmark}/p:tgtEl/"
      "p:spTgt{spid=5},"
      "p:childTnLst/p:par/p:cTn/p:childTnLst/" +
      sub({"{presetClass=entr,presetID=10}/" + std::string(kTarget4)}) + "),mc:Fallback)");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].start_on, (model_prisk::anim::StartOn{model_prisk::anim::BookmarkTrigger{NodeId{50}, "chorus"}}));
}

TEST(AnimRead, MediaTiming) {
  auto timing =
      el("p:timing/p:tnLst/p:par/p:cTn/p:childTnLst/(p:seq/p:cTn{nodeType=mainSeq}/p:childTnLst/("
         "p:par/p:cTn/(p:stCondLst/p:cond{delay=indefinite},p:childTnLst/p:par/p:cTn/p:childTnLst/p:par/"
         "p:cTn{presetClass=mediacall,presetID=1,nodeType=clickEffect}/p:childTnLst/p:cmd/p:cBhvr/(p:cTn{dur=3166},"
         "p:tgtEl/p:spTgt{spid=4})),"
         "p:par/p:cTn/(p:stCondLst/(p:cond{delay=indefinite},p:cond{evt=onBegin}),p:childTnLst/p:par/p:cTn/"
         "p:childTnLst/p:par/"
         "p:cTn{presetClass=mediacall,nodeType=withEffect}/p:childTnLst/p:cmd/p:cBhvr/p:tgtEl/p:spTgt{spid=5})),"
         "p:video/p:cMediaNode{vol=120000,mute=1,showWhenStopped=0,numSld=999}/"
         "(p:cTn{repeatCount=indefinite,fill=remove},"
         "p:tgtEl/p:spTgt{spid=4}),p:audio/p:cMediaNode{showWhenStopped=x}/p:tgtEl/p:spTgt{spid=6})");
  auto media = fmt_pptx::anim::read_media_timing(timing);
  using model_prisk::clip::MediaStart;
  EXPECT_EQ(media.at(4),
            (fmt_pptx::anim::MediaTiming{120000, true, true, true, true, true, MediaStart::InClickSequence, 3166}));
  EXPECT_EQ(media.at(5).start, MediaStart::Automatically);
  EXPECT_EQ(media.at(5).play_ms, std::nullopt);
  EXPECT_EQ(media.at(6), fmt_pptx::anim::MediaTiming{});
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
