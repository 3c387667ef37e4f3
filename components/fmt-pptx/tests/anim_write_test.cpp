/*
 * Builds short lists of animations and media clips, writes them as slide timing and checks the
 * resulting tree. Tests of whole slides go through timing_of and then walk down from root_nodes by
 * node_children: sequence, click group, sub-group, effect. Tests of a single effect call
 * TimingWriter through behaviours() and look at the bare fragments, while build_steps is tested
 * without any XML. Time node ids count up in document order from 1, so an id in an expectation
 * depends on how many nodes come before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_fixture.hpp"
#include "fmt_pptx/anim/timing_tree.hpp"
#include "fmt_pptx/anim/timing_writer.hpp"
#include "fmt_pptx/anim/write_timing.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace fmt_pptx_testing;
using fmt_pptx::anim::BehaviourTarget;
using fmt_pptx::anim::Paragraph;
using fmt_pptx::anim::Target;
using model_prisk::anim::Direction;
using xml::El;

// Gives nullptr when no time node has the id. TheSpid4Example uses the result straight away, so it
// asserts the node count first.
const El* by_id(const El& timing, int id) {
  for (const El* c : ctns(timing))
    if (attr(c, "id") == std::to_string(id)) return c;
  return nullptr;
}

TEST(AnimWrite, TheSpid4Example) {
  std::vector<Animation> animations{animation(1, 10, AnimationKind::Entrance, Effect::Fade),
                                    animation(2, 10, AnimationKind::Entrance, Effect::FlyIn, Trigger::WithPrevious),
                                    animation(3, 10, AnimationKind::Exit, Effect::Fade, Trigger::AfterPrevious)};
  El timing = timing_of(animations, {{NodeId{10}, text_target(4)}});
  auto all = ctns(timing);
  // Root 1, main sequence 2, click group 3, first sub-group 4, fade 5 with behaviours 6 and 7,
  // fly-in 8 with 9 to 11, second sub-group 12, exit fade 13 with 14 and 15.
  ASSERT_EQ(all.size(), 15u);
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(attr(all[i], "id"), std::to_string(i + 1));
  EXPECT_EQ(attr(all[0], "nodeType"), "tmRoot");
  EXPECT_EQ(attr(all[1], "nodeType"), "mainSeq");
  EXPECT_EQ(attr(all[2]->child("stCondLst")->child("cond"), "delay"), "indefinite");
  EXPECT_EQ(attr(all[3]->child("stCondLst")->child("cond"), "delay"), "0");
  struct Node {
    int id;
    std::string_view preset, cls, subtype, grp, type;
  };
  // The three animations share one shape, so grpId counts 0, 1, 2 to tell them apart. The build
  // records below pair with them by spid and grpId.
  for (const Node& n : {Node{5, "10", "entr", "0", "0", "clickEffect"}, Node{8, "2", "entr", "4", "1", "withEffect"},
                        Node{13, "10", "exit", "0", "2", "afterEffect"}}) {
    const El* c = by_id(timing, n.id);
    SCOPED_TRACE(n.id);
    EXPECT_EQ(attr(c, "presetID"), n.preset);
    EXPECT_EQ(attr(c, "presetClass"), n.cls);
    EXPECT_EQ(attr(c, "presetSubtype"), n.subtype);
    EXPECT_EQ(attr(c, "fill"), "hold");
    EXPECT_EQ(attr(c, "grpId"), n.grp);
    EXPECT_EQ(attr(c, "nodeType"), n.type);
  }
  // The second sub-group waits for the first to end: the fade and the fly-in both start at 0 and
  // last 500.
  EXPECT_EQ(attr(by_id(timing, 12)->child("stCondLst")->child("cond"), "delay"), "500");
  // The fade: the visibility set (id 6) and the filter (id 7).
  EXPECT_EQ(attr(by_id(timing, 6), "dur"), "1");
  EXPECT_EQ(attr(by_id(timing, 6)->child("stCondLst")->child("cond"), "delay"), "0");
  EXPECT_EQ(attr(by_id(timing, 7), "dur"), "500");
  const El* bld = timing.child("bldLst");
  ASSERT_NE(bld, nullptr);
  std::vector<std::string> records;
  // attr gives "-" for an absent attribute, so "4/0/1/-" is a record without a build value.
  for (const El* b : bld->elements())
    records.push_back(attr(b, "spid") + "/" + attr(b, "grpId") + "/" + attr(b, "animBg") + "/" + attr(b, "build"));
  EXPECT_EQ(records, (std::vector<std::string>{"4/0/1/-", "4/1/1/-", "4/2/1/-"}));
}

// The behaviours of one animation on the whole shape with spid 4, as a compact tree.
std::string behaviours(const Animation& a, BehaviourTarget t = {"4", BehaviourTarget::Part::Whole, 0}) {
  return written([&](auto& out) {
    // A fresh writer for each call makes the ids start at 1, and the x element gives sibling
    // behaviours the single root that parsing needs.
    fmt_pptx::anim::TimingWriter w(out);
    out.start("x");
    w.behaviours(a, t);
    out.end("x");
  });
}

TEST(AnimWrite, Behaviours) {
  using xml_testing::cxml;
  using xml_testing::xml_equal;
  const std::string vis =
      "p:set/(p:cBhvr/(p:cTn{id=1,dur=1,fill=hold}/p:stCondLst/p:cond{delay=0},p:tgtEl/p:spTgt{spid=4},"
      "p:attrNameLst/p:attrName\"style.visibility\"),p:to/p:strVal{val=visible})";
  Animation exit_fade = animation(1, 1, AnimationKind::Exit, Effect::Fade);
  Animation exit_at_zero = exit_fade;
  exit_at_zero.duration_ms = 0;
  // The odd duration shows the rounding: the pulse runs out and back, so each half gets 1001 / 2 =
  // 500 ms in whole numbers.
  Animation pulse = animation(1, 1, AnimationKind::Emphasis, Effect::Pulse, Trigger::OnClick, 1001);
  Animation quarter = animation(1, 1, AnimationKind::Emphasis, Effect::Transparency);
  quarter.amount = 25;
  // Opacity is 1 - amount / 100, so 25 gives 0.75. An amount of 150 would give -0.5 and is held at
  // 0.
  Animation beyond = quarter;
  beyond.amount = 150;
  Animation grow = animation(1, 1, AnimationKind::Entrance, Effect::GrowTurn);
  struct Case {
    Animation a;
    BehaviourTarget target;
    std::string xml;  // the children of x
  };
  // Order matters between the set and the filter. An entrance makes the shape visible first and
  // then fades it in; an exit fades first and hides last. The hiding set takes 1 ms and starts at
  // duration - 1, so 500 gives 499 and both end together. With duration 0 the delay stays 0
  // instead of becoming -1.
  const Case cases[] = {
      {animation(1, 1, AnimationKind::Entrance, Effect::Fade),
       {"4", BehaviourTarget::Part::Whole, 0},
       vis + ",p:animEffect{transition=in,filter=fade}/p:cBhvr/(p:cTn{id=2,dur=500},p:tgtEl/p:spTgt{spid=4})"},
      {exit_fade,
       {"4", BehaviourTarget::Part::Paragraph, 2},
       "p:animEffect{transition=out,filter=fade}/p:cBhvr/(p:cTn{id=1,dur=500},p:tgtEl/p:spTgt{spid=4}/p:txEl/"
       "p:pRg{st=2,end=2}),p:set/(p:cBhvr/(p:cTn{id=2,dur=1,fill=hold}/p:stCondLst/p:cond{delay=499},"
       "p:tgtEl/p:spTgt{spid=4}/p:txEl/p:pRg{st=2,end=2},p:attrNameLst/p:attrName\"style.visibility\"),"
       "p:to/p:strVal{val=hidden})"},
      {exit_at_zero,
       {"4", BehaviourTarget::Part::Background, 0},
       "p:animEffect{transition=out,filter=fade}/p:cBhvr/(p:cTn{id=1,dur=0},p:tgtEl/p:spTgt{spid=4}/p:bg),"
       "p:set/(p:cBhvr/(p:cTn{id=2,dur=1,fill=hold}/p:stCondLst/p:cond{delay=0},p:tgtEl/p:spTgt{spid=4}/p:bg,"
       "p:attrNameLst/p:attrName\"style.visibility\"),p:to/p:strVal{val=hidden})"},
      {pulse,
       {"4", BehaviourTarget::Part::Whole, 0},
       "p:animScale/(p:cBhvr/(p:cTn{id=1,dur=500,autoRev=1,fill=hold},p:tgtEl/"
       "p:spTgt{spid=4}),p:by{x=105000,y=105000})"},
      {quarter,
       {"4", BehaviourTarget::Part::Whole, 0},
       "p:set/(p:cBhvr/(p:cTn{id=1,dur=500,fill=hold},p:tgtEl/p:spTgt{spid=4},p:attrNameLst/"
       "p:attrName\"style.opacity\"),"
       "p:to/p:strVal{val=0.75}),p:animEffect{transition=out,filter=image}/p:cBhvr/(p:cTn{id=2,dur=500},"
       "p:tgtEl/p:spTgt{spid=4})"},
      {beyond,
       {"4", BehaviourTarget::Part::Whole, 0},
       "p:set/(p:cBhvr/(p:cTn{id=1,dur=500,fill=hold},p:tgtEl/p:spTgt{spid=4},p:attrNameLst/"
       "p:attrName\"style.opacity\"),"
       "p:to/p:strVal{val=0}),p:animEffect{transition=out,filter=image}/p:cBhvr/(p:cTn{id=2,dur=500},"
       "p:tgtEl/p:spTgt{spid=4})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    EXPECT_TRUE(xml_equal(behaviours(c.a, c.target), cxml("x/(" + c.xml + ")")));
  }
  // "0" is a number, every other value a text.
  auto parsed = xml::parse(behaviours(grow), "/t.xml");
  ASSERT_TRUE(parsed);
  std::vector<const El*> anims;
  fmt_pptx::anim::descendants(*parsed, "anim", anims);
  ASSERT_EQ(anims.size(), 3u);
  // The start value "0" must come out as fltVal, whereas the end value #ppt_w, a name and not a
  // number, goes into strVal.
  const El* from = anims[0]->find("tav")->find("val")->elements().front();
  EXPECT_EQ(from->name, "fltVal");
  EXPECT_EQ(attr(from, "val"), "0");
  EXPECT_EQ(attr(anims[0]->find("tavLst")->elements()[1]->find("strVal"), "val"), "#ppt_w");
}

// Two milliseconds cannot be shared among four swings in whole steps, so each swing lasts 1 ms and
// the delays run from 0 to 3. The angles are in 60000ths of a degree: 4, -8, 8 and -4 add up to 0,
// which leaves the shape as it was.
TEST(AnimWrite, TeeterOfTwoMilliseconds) {
  auto parsed =
      xml::parse(behaviours(animation(1, 1, AnimationKind::Emphasis, Effect::Teeter, Trigger::OnClick, 2)), "/t.xml");
  ASSERT_TRUE(parsed);
  std::vector<std::string> rots;
  for (const El* rot : parsed->elements()) {
    const El* c = rot->find("cTn");
    const El* cond = c->find("cond");
    rots.push_back(attr(rot, "by") + "@" + attr(c, "dur") + "+" + (cond ? attr(cond, "delay") : "0"));
  }
  EXPECT_EQ(rots, (std::vector<std::string>{"240000@1+0", "-480000@1+1", "480000@1+2", "-240000@1+3"}));
}

TEST(AnimWrite, BuildSteps) {
  struct Case {
    std::vector<Paragraph> paragraphs;
    bool reverse;
    std::uint8_t level;
    std::vector<std::vector<std::uint32_t>> steps;
  };
  // A step opens at a paragraph whose level is below the given one, and deeper paragraphs join it.
  // With level 2, paragraph 2 joins paragraph 0 and paragraph 3 opens a new step. Paragraphs
  // marked false are left out but still count in the indexes. The first one kept opens a step
  // whatever its level, as in the last case, and level 0 puts all in one step. Reversing turns the
  // order of the steps, not the order inside them.
  const Case cases[] = {
      {{{true, 0}, {true, 1}, {true, 0}}, false, 1, {{0, 1}, {2}}},
      {{{true, 0}, {true, 1}, {true, 0}}, true, 1, {{2}, {0, 1}}},
      {{{true, 0}, {false, 0}, {true, 2}, {true, 1}}, false, 2, {{0, 2}, {3}}},
      {{{true, 3}, {true, 0}}, false, 0, {{0, 1}}},
      {{{false, 0}}, false, 1, {}},
      {{{true, 1}, {true, 4}}, false, 1, {{0, 1}}},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt_pptx::anim::build_steps(c.paragraphs, c.reverse, c.level), c.steps);
}

TEST(AnimWrite, AMissingTargetFailsHavingWrittenNothing) {
  Animation on_trigger = animation(8, 10, AnimationKind::Entrance, Effect::Fade);
  on_trigger.start_on = model_prisk::anim::StartOn{NodeId{99}};
  // In the first list a writable animation precedes the failing one, so empty output proves that
  // targets are resolved before writing starts. In the second the animated shape exists but the
  // trigger node 99 does not; the error still names the animation, 8.
  for (const auto& list : {std::vector<Animation>{animation(1, 10, AnimationKind::Entrance, Effect::Fade),
                                                  animation(7, 11, AnimationKind::Entrance, Effect::Fade)},
                           std::vector<Animation>{on_trigger}}) {
    std::string xml = written([&](auto& out) {
      auto result = fmt_pptx::anim::write_timing(out, list, {{NodeId{10}, text_target(4)}}, {});
      // The ASSERT returns from the lambda only, so the check for empty output still runs.
      ASSERT_FALSE(result);
      EXPECT_EQ(result.error(), list.back().id);
    });
    EXPECT_EQ(xml, "");
  }
}

TEST(AnimWrite, TextBuildsByParagraph) {
  Animation a = animation(1, 10, AnimationKind::Entrance, Effect::Fade);
  a.build = model_prisk::anim::TextBuild{1, false, false};
  // On click: each paragraph starts a click group of its own.
  El timing = timing_of({a}, {{NodeId{10}, text_target(4, {0, 0, 0})}});
  std::vector<std::string> nodes;
  for (const El* c : ctns(timing))
    if (c->attr("presetClass")) nodes.push_back(attr(c, "nodeType") + "/" + attr(c, "grpId"));
  // The three steps belong to one animation and share grpId 0, which is why a single build record
  // is enough.
  EXPECT_EQ(nodes, (std::vector<std::string>{"clickEffect/0", "clickEffect/0", "clickEffect/0"}));
  ASSERT_EQ(timing.child("bldLst")->elements().size(), 1u);
  EXPECT_EQ(attr(timing.child("bldLst")->elements()[0], "build"), "p");
  // After the previous one: one click group of three sub-groups.
  a.trigger = Trigger::AfterPrevious;
  timing = timing_of({a}, {{NodeId{10}, text_target(4, {0, 0, 0})}});
  nodes.clear();
  for (const El* c : ctns(timing))
    if (c->attr("presetClass")) nodes.push_back(attr(c, "nodeType"));
  EXPECT_EQ(nodes, (std::vector<std::string>{"afterEffect", "afterEffect", "afterEffect"}));
  EXPECT_EQ(fmt_pptx::anim::node_children(*fmt_pptx::anim::root_nodes(timing)[0]).size(), 1u);
}

TEST(AnimWrite, SubGroupsStartAfterTheLongestBefore) {
  Animation first = animation(1, 10, AnimationKind::Entrance, Effect::Fade, Trigger::OnClick, 400);
  first.repeat = model_prisk::anim::Repeat{std::uint32_t{2500}};
  first.delay_ms = 100;
  Animation second = animation(2, 10, AnimationKind::Entrance, Effect::Fade, Trigger::AfterPrevious);
  El timing = timing_of({first, second}, {{NodeId{10}, Target{{}, 4, false, false}}});
  auto subs = fmt_pptx::anim::node_children(*fmt_pptx::anim::node_children(*fmt_pptx::anim::root_nodes(timing)[0])[0]);
  ASSERT_EQ(subs.size(), 2u);
  // The first animation ends at its delay plus duration times repeat: 100 + 400 * 2.5 = 1100.
  EXPECT_EQ(attr(subs[1]->child("cTn")->find("cond"), "delay"), "1100");
  // A target without paragraphs and with both flags off needs no build record, and the list is
  // then left out rather than written empty.
  EXPECT_EQ(timing.child("bldLst"), nullptr);
}

model_prisk::clip::MediaClip clip(model_prisk::clip::MediaStart start) {
  model_prisk::clip::MediaClip c;
  c.start = start;
  return c;
}

TEST(AnimWrite, MediaClips) {
  using model_prisk::clip::MediaStart;
  const std::map<NodeId, Target> targets{{NodeId{10}, Target{{}, 4, false, false}}};
  // A clip on click and no animations: only the root and the media node.
  El only = timing_of({}, targets, {{clip(MediaStart::OnClick), 7}});
  auto roots = fmt_pptx::anim::root_nodes(only);
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->name, "video");
  EXPECT_EQ(attr(roots[0]->child("cMediaNode"), "vol"), "100000");
  EXPECT_EQ(only.child("bldLst"), nullptr);

  // Sums up each click group as one string, with its effects in order. "begin:" marks a group
  // whose start condition refers to a time node, which sets the groups that start by themselves
  // apart from those waiting for a click.
  auto shape = [](const El& timing) {
    std::vector<std::string> out;
    for (const El* group : fmt_pptx::anim::node_children(*fmt_pptx::anim::root_nodes(timing)[0])) {
      std::string g = group->find("cTn")->find("tn") ? "begin:" : "";
      for (const El* sub : fmt_pptx::anim::node_children(*group))
        for (const El* eff : fmt_pptx::anim::node_children(*sub))
          g += attr(eff->child("cTn"), "presetClass") + "." + attr(eff->child("cTn"), "nodeType") + " ";
      out.push_back(g);
    }
    return out;
  };
  auto with = animation(1, 10, AnimationKind::Entrance, Effect::Fade, Trigger::WithPrevious);
  // The animation set to run with the previous one joins the clip's group and is written as
  // afterEffect; a click animation, checked next, opens its own group.
  EXPECT_EQ(shape(timing_of({with}, targets, {{clip(MediaStart::Automatically), 7}})),
            std::vector<std::string>{"begin:mediacall.afterEffect entr.afterEffect "});
  auto click = animation(1, 10, AnimationKind::Entrance, Effect::Fade);
  EXPECT_EQ(shape(timing_of({click}, targets, {{clip(MediaStart::Automatically), 7}})),
            (std::vector<std::string>{"begin:mediacall.afterEffect ", "entr.clickEffect "}));
  // Clips in the click sequence come after the animations, each in a click group of its own and in
  // the order given.
  EXPECT_EQ(shape(timing_of({click}, targets,
                            {{clip(MediaStart::InClickSequence), 7}, {clip(MediaStart::InClickSequence), 8}})),
            (std::vector<std::string>{"entr.clickEffect ", "mediacall.clickEffect ", "mediacall.clickEffect "}));
}

TEST(AnimWrite, InteractiveSequences) {
  const std::map<NodeId, Target> targets{{NodeId{10}, Target{{}, 4, false, false}},
                                         {NodeId{11}, Target{{}, 5, false, false}}};
  Animation a = animation(1, 10, AnimationKind::Entrance, Effect::Fade);
  a.start_on = model_prisk::anim::StartOn{model_prisk::anim::BookmarkTrigger{NodeId{11}, "chorus"}};
  Animation b = a;
  b.id = NodeId{2};
  Animation c = animation(3, 11, AnimationKind::Emphasis, Effect::Spin);
  c.start_on = model_prisk::anim::StartOn{NodeId{10}};
  El timing = timing_of({a, b, c}, targets);
  const El* list = timing.find("tnLst")->find("childTnLst");
  auto children = list->elements();
  // Three animations give two sequences: a and b have equal triggers and share one. None is left
  // for the main sequence, so it is not written at all.
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0]->name, "AlternateContent");
  const El* bookmark = children[0]->find("cTn");
  EXPECT_EQ(attr(bookmark, "bmkName"), "chorus");
  EXPECT_EQ(attr(bookmark->child("stCondLst")->child("cond"), "evt"), "onMediaBookmark");
  std::size_t effects = 0;
  for (const El* n : ctns(*children[0])) effects += n->attr("presetClass") ? 1 : 0;
  EXPECT_EQ(effects, 2u);
  EXPECT_EQ(children[1]->name, "seq");
  // The first spTgt inside the sequence is the trigger, node 10 with spid 4, and not the animated
  // shape, node 11 with spid 5.
  EXPECT_EQ(attr(children[1]->child("cTn")->find("spTgt"), "spid"), "4");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
