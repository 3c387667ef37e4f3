/*
 * Checks how slide transitions are written to and read from presentation XML. The writer wraps a
 * transition in mc:AlternateContent: a Choice with the exact duration and the newer effects, and a
 * Fallback with only a speed class and a basic effect. The reader merges the two again and reports
 * what it had to drop as warnings. Sounds travel separately as relationship ids, because the XML
 * does not hold the media id of the model. The final test ties both directions together over the
 * valid combinations of kind, direction and option.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/transition/read_transition.hpp"
#include "fmt_pptx/transition/write_transition.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::transition::PlaySoundRef;
using fmt_pptx::transition::SlideTransition;
using fmt_pptx::transition::SoundRef;
using fmt_pptx::transition::StopSound;
using fmt_pptx_testing::el;
using fmt_pptx_testing::lines;
using fmt_pptx_testing::written;
using model_prisk::anim::Direction;
using model_prisk::anim::Transition;
using model_prisk::anim::TransitionKind;
using model_prisk::anim::TransitionOption;
using xml_testing::cxml;
using xml_testing::xml_equal;

// The default of 500 ms is also what the reader yields when p:transition gives neither spd nor
// p14:dur, so expected values for such input can leave the duration out.
Transition make(TransitionKind kind, std::optional<Direction> d = {}, std::optional<TransitionOption> o = {},
                std::uint32_t ms = 500) {
  Transition t;
  t.kind = kind;
  t.direction = d;
  t.option = o;
  t.duration_ms = ms;
  return t;
}

// Wraps the children in a p:sld and reads them. A caller that passes no vector for the warnings
// states that none are expected, and any warning then fails the test.
std::optional<SlideTransition> read(std::string_view slide_children, std::vector<std::string>* warned = nullptr) {
  fmt_pptx::warn::Warnings w;
  auto result = fmt_pptx::transition::read_slide_transition(el("p:sld/(" + std::string(slide_children) + ")"), w);
  auto got = lines(w);
  // The message calls front() on the list, which is fine because gtest evaluates the streamed part
  // only when the check fails, that is, when the list is not empty.
  if (warned) *warned = got;
  else EXPECT_TRUE(got.empty()) << got.front();
  return result;
}

TEST(TransitionWrite, GlitterExample) {
  Transition t = make(TransitionKind::Glitter, Direction::Up, TransitionOption::Hexagons, 2000);
  std::string xml = written([&](auto& out) { fmt_pptx::transition::write_transition(out, t, std::nullopt); });
  // The result is compared as literal text, so attribute order and the place of the namespace
  // declarations count too. The 2000 ms appear exactly in p14:dur but only as spd=slow in the
  // Fallback, where glitter is replaced by a fade.
  EXPECT_EQ(xml,
            "<mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
            "<mc:Choice xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/2010/main\" Requires=\"p14\">"
            "<p:transition spd=\"slow\" p14:dur=\"2000\"><p14:glitter dir=\"u\" "
            "pattern=\"hexagon\"/></p:transition>"
            "</mc:Choice><mc:Fallback><p:transition spd=\"slow\"><p:fade/></p:transition></mc:Fallback>"
            "</mc:AlternateContent>");
}

TEST(TransitionWrite, Forms) {
  struct Case {
    Transition t;
    // The relationship id that the caller has assigned to the sound, which is what ends up in
    // r:embed.
    std::optional<std::string> sound_id;
    std::string_view xml;
  };
  // A transition of kind None is normally not written at all, but turning off the advance on click
  // is a setting that has to be stored, so an element without an effect appears.
  Transition none_no_click = make(TransitionKind::None);
  none_no_click.advance_on_click = false;
  // Cut belongs to the basic effects, so the Fallback repeats it together with the sound and the
  // advance time. Only the exact duration is left out there.
  Transition looped = make(TransitionKind::Cut, {}, {}, 750);
  looped.sound = model_prisk::anim::PlaySound{core_model::media::MediaId{3}, true};
  looped.advance_after_ms = 3000;
  // Stopping the previous sound refers to no media, so it is written as p:endSnd without a
  // relationship id.
  Transition stop = make(TransitionKind::None);
  stop.sound = model_prisk::anim::StopPreviousSound{};
  // A sound to play but no relationship id: the sound is left out and the transition itself is
  // still written.
  Transition unplayable = make(TransitionKind::Fade, {}, {}, 501);
  unplayable.sound = model_prisk::anim::PlaySound{core_model::media::MediaId{3}, false};
  // Morph and the page curl each require a later namespace, yet p14 is declared as well because
  // p14:dur is still used. A page curl without an option is written as pageCurlDouble, and the
  // direction Right becomes invX=1.
  const Case cases[] = {
      {make(TransitionKind::None), std::nullopt, ""},
      {none_no_click, std::nullopt,
       "mc:AlternateContent{xmlns:mc=http://schemas.openxmlformats.org/markup-compatibility/2006}/("
       "mc:Choice{xmlns:p14=http://schemas.microsoft.com/office/powerpoint/2010/main,Requires=p14}/"
       "p:transition{spd=fast,advClick=0,p14:dur=500},mc:Fallback/p:transition{spd=fast,advClick=0})"},
      {looped, "rId4",
       "mc:AlternateContent{xmlns:mc=http://schemas.openxmlformats.org/markup-compatibility/2006}/("
       "mc:Choice{xmlns:p14=http://schemas.microsoft.com/office/powerpoint/2010/main,Requires=p14}/"
       "p:transition{spd=med,advTm=3000,p14:dur=750}/(p:cut,p:sndAc/p:stSnd{loop=1}/"
       "p:snd{r:embed=rId4,name=sound.wav}),"
       "mc:Fallback/p:transition{spd=med,advTm=3000}/(p:cut,p:sndAc/p:stSnd{loop=1}/"
       "p:snd{r:embed=rId4,name=sound.wav}))"},
      {stop, std::nullopt,
       "mc:AlternateContent{xmlns:mc=http://schemas.openxmlformats.org/markup-compatibility/2006}/("
       "mc:Choice{xmlns:p14=http://schemas.microsoft.com/office/powerpoint/2010/main,Requires=p14}/"
       "p:transition{spd=fast,p14:dur=500}/p:sndAc/p:endSnd,mc:Fallback/p:transition{spd=fast}/p:sndAc/"
       "p:endSnd)"},
      {unplayable, std::nullopt,
       "mc:AlternateContent{xmlns:mc=http://schemas.openxmlformats.org/markup-compatibility/2006}/("
       "mc:Choice{xmlns:p14=http://schemas.microsoft.com/office/powerpoint/2010/main,Requires=p14}/"
       "p:transition{spd=med,p14:dur=501}/p:fade,mc:Fallback/p:transition{spd=med}/p:fade)"},
      {make(TransitionKind::Morph, {}, TransitionOption::Words, 751), std::nullopt,
       "mc:AlternateContent{xmlns:mc=http://schemas.openxmlformats.org/markup-compatibility/2006}/("
       "mc:Choice{xmlns:p14=http://schemas.microsoft.com/office/powerpoint/2010/main,"
       "xmlns:p159=http://schemas.microsoft.com/office/powerpoint/2015/09/main,Requires=p159}/"
       "p:transition{spd=slow,p14:dur=751}/p159:morph{option=byWord},mc:Fallback/p:transition{spd=slow}/"
       "p:fade)"},
      {make(TransitionKind::PageCurl, Direction::Right), std::nullopt,
       "mc:AlternateContent{xmlns:mc=http://schemas.openxmlformats.org/markup-compatibility/2006}/("
       "mc:Choice{xmlns:p14=http://schemas.microsoft.com/office/powerpoint/2010/main,"
       "xmlns:p15=http://schemas.microsoft.com/office/powerpoint/2012/main,Requires=p15}/"
       "p:transition{spd=fast,p14:dur=500}/p15:prstTrans{prst=pageCurlDouble,invX=1},mc:Fallback/"
       "p:transition{spd=fast}/p:fade)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    std::string xml = written([&](auto& out) { fmt_pptx::transition::write_transition(out, c.t, c.sound_id); });
    // Empty expected text means that the writer must produce nothing at all, so it is compared as
    // a string and not handed to the notation parser.
    if (c.xml.empty()) EXPECT_EQ(xml, "");
    else EXPECT_TRUE(xml_equal(xml, cxml(c.xml)));
  }
}

TEST(TransitionWrite, SpeedsByDuration) {
  // The values sit on both sides of each limit: up to 500 ms is fast, 501 to 750 is med, and 751
  // or more is slow.
  for (auto [ms, spd] : std::initializer_list<std::pair<std::uint32_t, std::string_view>>{
           {0, "fast"}, {500, "fast"}, {501, "med"}, {750, "med"}, {751, "slow"}}) {
    // The Fallback form gives the bare p:transition without p14:dur, so the speed is the only
    // trace of the duration. Capturing the structured binding ms in the lambda needs C++20.
    std::string xml = written([&](auto& out) {
      fmt_pptx::transition::write_transition_el(out, make(TransitionKind::Fade, {}, {}, ms),
                                                fmt_pptx::transition::TransitionForm::Fallback, std::nullopt);
    });
    EXPECT_TRUE(xml_equal(xml, cxml("p:transition{spd=" + std::string(spd) + "}/p:fade"))) << ms;
  }
}

TEST(TransitionRead, Effects) {
  struct Case {
    std::string_view children;  // of the p:transition
    // No value means that the transition is dropped as a whole because its effect is not
    // supported.
    std::optional<Transition> t;
    // The complete list of warnings. An empty list is checked as well, so silent corrections have
    // to stay silent.
    std::vector<std::string> warnings;
  };
  // The prefix is part of the effect's name: p:push is read but p14:push is dropped. A direction
  // that does not fit the effect, such as lu on push or the wrongly cased In on zoom, is ignored
  // without a warning. A split with only orient=vert is taken as outward and one with only dir=in
  // as horizontal, while one with neither gets no direction. A prism becomes Box when inverted and
  // Cube otherwise, but is dropped with isContent=1. invX gives a direction to the page curl and
  // wind, not to crush.
  const Case cases[] = {
      {"p:push{dir=u}", make(TransitionKind::Push, Direction::Up), {}},
      {"p:push{dir=lu}", make(TransitionKind::Push), {}},
      {"p14:push{dir=u}", std::nullopt, {"slide transition p14:push dropped"}},
      {"p:extLst,p:cover{dir=rd}", make(TransitionKind::Cover, Direction::RightDown), {}},
      {"p:fade{thruBlk=1}", make(TransitionKind::Fade), {"fade-through-black transition read as fade"}},
      {"p:split{orient=vert}", make(TransitionKind::Split, Direction::VerticalOut), {}},
      {"p:split{dir=in}", make(TransitionKind::Split, Direction::HorizontalIn), {}},
      {"p:split", make(TransitionKind::Split), {}},
      {"p:zoom{dir=In}", make(TransitionKind::Zoom), {}},
      {"p14:prism{isContent=1}", std::nullopt, {"slide transition p14:prism dropped"}},
      {"p14:prism{isInverted=1,dir=l}", make(TransitionKind::Box, Direction::Left), {}},
      {"p14:prism{dir=d}", make(TransitionKind::Cube, Direction::Down), {}},
      {"p15:prstTrans", make(TransitionKind::FallOver), {}},
      {"p15:prstTrans{prst=pageCurlSingle,invX=1}",
       make(TransitionKind::PageCurl, Direction::Right, TransitionOption::Single),
       {}},
      {"p15:prstTrans{prst=crush,invX=1}", make(TransitionKind::Crush), {}},
      {"p15:prstTrans{prst=wind,invX=false}", make(TransitionKind::Wind, Direction::Left), {}},
      {"p15:prstTrans{prst=twist}", std::nullopt, {"slide transition p15:prstTrans prst=\"twist\" dropped"}},
      {"p14:ripple{dir=l}", make(TransitionKind::Ripple), {}},
      {"p14:ripple{dir=center}", make(TransitionKind::Ripple, Direction::Center), {}},
      {"p14:shred{pattern=rectangle,dir=out}",
       make(TransitionKind::Shred, Direction::Out, TransitionOption::Particles),
       {}},
      {"p14:reveal{thruBlk=0,dir=r}", make(TransitionKind::Reveal, Direction::Right, TransitionOption::Smoothly), {}},
      {"p14:doors{dir=vert}", make(TransitionKind::Doors, Direction::Vertical), {}},
      {"p159:morph{option=byChar}", make(TransitionKind::Morph, {}, TransitionOption::Characters), {}},
      {"p14:flythrough", std::nullopt, {"slide transition p14:flythrough dropped"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.children);
    std::vector<std::string> warned;
    auto got = read("p:transition/(" + std::string(c.children) + ")", &warned);
    // Only the transition part is compared here, as the sound has a test of its own.
    EXPECT_EQ(got ? std::optional{got->transition} : std::nullopt, c.t);
    EXPECT_EQ(warned, c.warnings);
  }
}

TEST(TransitionRead, TimingAndAdvance) {
  struct Case {
    std::string_view slide;
    std::optional<Transition> t;
  };
  // Without p14:dur the speed decides the duration: med stands for 750 ms and slow for 1000.
  Transition med_push = make(TransitionKind::Push, Direction::Up, {}, 750);
  Transition after = make(TransitionKind::None);
  after.advance_after_ms = 3000;
  Transition no_click = make(TransitionKind::Fade);
  no_click.advance_on_click = false;
  // An unreadable p14:dur falls back to the speed, so slow with dur=x gives 1000 and not 1250. An
  // unreadable advClick leaves the advance on click switched on. A bare p:transition counts as no
  // transition, but one with only advTm is kept because it carries a setting.
  const Case cases[] = {
      {"p:transition{spd=med}/p:push{dir=u}", med_push},
      {"p:transition{spd=slow,p14:dur=1250}/p:fade", make(TransitionKind::Fade, {}, {}, 1250)},
      {"p:transition{spd=slow,p14:dur=x}/p:fade", make(TransitionKind::Fade, {}, {}, 1000)},
      {"p:transition{advClick=maybe}/p:fade", make(TransitionKind::Fade)},
      {"p:transition{advClick=0}/p:fade", no_click},
      {"p:transition", std::nullopt},
      {"p:transition{advTm=3000}", after},
      {"p:cSld,p:clrMapOvr", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slide);
    // No vector is passed, so these inputs must also be read without any warning.
    auto got = read(c.slide);
    EXPECT_EQ(got ? std::optional{got->transition} : std::nullopt, c.t);
  }
}

TEST(TransitionRead, AlternateContent) {
  std::vector<std::string> warned;
  // The effect in the Choice is not supported, so the push comes from the Fallback. The duration
  // still comes from the Choice: 1500 ms, not the 500 that spd=fast would give.
  auto got = read(
      "mc:AlternateContent/(mc:Choice{Requires=p14}/p:transition{spd=slow,p14:dur=1500}/p14:flythrough,"
      "mc:Fallback/p:transition{spd=fast}/p:push{dir=l})",
      &warned);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->transition, make(TransitionKind::Push, Direction::Left, {}, 1500));
  // Nothing is reported, since the Fallback supplied an effect in place of the unsupported one.
  EXPECT_TRUE(warned.empty());

  // The same Choice without a Fallback leaves no effect to use, so the transition is lost and the
  // warning appears.
  got = read("mc:AlternateContent/mc:Choice{Requires=p14}/p:transition{spd=slow,p14:dur=1500}/p14:flythrough", &warned);
  EXPECT_FALSE(got);
  EXPECT_EQ(warned, std::vector<std::string>{"slide transition p14:flythrough dropped"});

  // An AlternateContent without a transition is passed over; the Fallback alone is the primary.
  got = read("mc:AlternateContent/mc:Choice/p:x,mc:AlternateContent/mc:Fallback/p:transition/p:wipe{dir=d}");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->transition, make(TransitionKind::Wipe, Direction::Down));

  // The sound comes from the Fallback when the Choice has none.
  got = read(
      "mc:AlternateContent/(mc:Choice/p:transition/p:cut,mc:Fallback/p:transition/(p:cut,p:sndAc/p:stSnd/"
      "p:snd{r:embed=rId9}))");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->sound, (SoundRef{PlaySoundRef{"rId9", false}}));
}

TEST(TransitionRead, Sounds) {
  struct Case {
    std::string_view transition;
    SoundRef sound;
  };
  // p:endSnd wins even when a p:stSnd stands before it. The loop flag accepts true but not yes,
  // which reads as false. A p:snd without r:embed points to no media and counts as no sound.
  const Case cases[] = {
      {"p:transition", fmt_pptx::transition::NoSound{}},
      {"p:transition/p:sndAc/(p:stSnd/p:snd{r:embed=rId2},p:endSnd)", StopSound{}},
      {"p:transition/p:sndAc/p:stSnd{loop=true}/p:snd{r:embed=rId2,name=x.wav}", PlaySoundRef{"rId2", true}},
      {"p:transition/p:sndAc/p:stSnd{loop=yes}/p:snd{r:embed=rId2}", PlaySoundRef{"rId2", false}},
      {"p:transition/p:sndAc/p:stSnd/p:snd{name=x.wav}", fmt_pptx::transition::NoSound{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transition);
    EXPECT_EQ(fmt_pptx::transition::read_sound(el(c.transition)), c.sound);
  }
}

// Goes through all combinations of kind, direction and option by their numeric values, so it
// relies on the enumerators running from 0 without gaps up to the count constants.
TEST(TransitionRoundTrip, EveryValidTransitionReadsBack) {
  std::size_t checked = 0;
  for (std::size_t k = 0; k < model_prisk::anim::kTransitionKindCount; ++k) {
    // The value -1 stands for a direction that is not set, and likewise for the option below.
    for (int d = -1; d < static_cast<int>(model_prisk::anim::kDirectionCount); ++d) {
      for (int o = -1; o < static_cast<int>(model_prisk::anim::kTransitionOptionCount); ++o) {
        Transition t = make(static_cast<TransitionKind>(k));
        if (d >= 0) t.direction = static_cast<Direction>(d);
        if (o >= 0) t.option = static_cast<TransitionOption>(o);
        // validate gives a value that tests true when the combination is not allowed, so those are
        // skipped.
        if (t.validate()) continue;
        for (int variant = 0; variant < 3; ++variant) {
          Transition v = t;
          // The three variants last 400, 700 and 1000 ms, one for each speed class. The exact
          // value has to come back through p14:dur, because the speed alone would turn 400 into
          // 500.
          v.duration_ms = 400 + 300 * static_cast<std::uint32_t>(variant);
          if (variant == 1) v.advance_on_click = false, v.advance_after_ms = 2500;
          if (variant == 2) v.sound = model_prisk::anim::PlaySound{core_model::media::MediaId{1}, true};
          // The id is passed for each variant, but a sound is expected back only in the third. An
          // id without a sound in the model must not produce one.
          std::string body = written([&](auto& out) { fmt_pptx::transition::write_transition(out, v, "rId5"); });
          SCOPED_TRACE(body);
          auto slide = xml::parse("<p:sld>" + body + "</p:sld>", "/ppt/slides/slide1.xml");
          ASSERT_TRUE(slide);
          fmt_pptx::warn::Warnings w;
          auto back = fmt_pptx::transition::read_slide_transition(*slide, w);
          EXPECT_TRUE(lines(w).empty());
          ++checked;
          // Without an effect, an advance setting or a sound there is nothing to keep, and the
          // duration alone does not bring the transition back.
          if (v.kind == TransitionKind::None && variant == 0) {
            EXPECT_FALSE(back);
            continue;
          }
          ASSERT_TRUE(back);
          Transition expected = v;
          // The reader returns the sound as a relationship id beside the transition, so the
          // model's sound field stays empty and the id is compared on its own below.
          expected.sound.reset();
          // Double is how a page curl without an option is written, so the two cannot be told
          // apart on reading and the option comes back unset.
          if (v.kind == TransitionKind::PageCurl && v.option == TransitionOption::Double) expected.option.reset();
          EXPECT_EQ(back->transition, expected);
          EXPECT_EQ(back->sound, (variant == 2 ? SoundRef{PlaySoundRef{"rId5", true}} : SoundRef{}));
        }
      }
    }
  }
  // Each valid combination adds three, so at least 101 of them are needed. This catches a validate
  // that suddenly rejects nearly everything, which would otherwise leave the loops empty.
  EXPECT_GT(checked, 300u);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
