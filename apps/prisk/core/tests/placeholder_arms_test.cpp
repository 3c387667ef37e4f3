// Placeholder definitions added to and removed from the primary master and layouts, and their
// prompts: the index a new one takes, what it copies from the master, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::LayoutKind;
using model_prisk::layout::PlaceholderDef;
using model_prisk::layout::PlaceholderKind;
using prisk_core::command::AddPlaceholder;
using prisk_core::command::DesignTarget;

// Passed along with the commands and compared afterwards, to show that a definition takes the
// frame as sent.
const Transform frame{100, 200, 3000, 400};

PlaceholderDef def_of(PlaceholderKind kind, std::uint32_t idx) {
  // Fields other than kind and index keep their defaults, since the tests that use it depend on
  // those two.
  PlaceholderDef def;
  def.kind = kind;
  def.idx = idx;
  return def;
}

// The built-in presentation with a custom layout "Bare" of the given placeholders, and a master
// of title 0, date 2, footer 3 and slide number 4.
Presentation designed(std::vector<PlaceholderDef> bare) {
  Presentation p = with_slides(1);
  // The custom layout starts as a copy of the first one, so it is complete apart from the kind and
  // placeholders replaced below.
  auto copy = p.layouts[0];
  p.layouts.push_back(std::move(copy));
  p.layouts.back().kind = LayoutKind::custom("Bare");
  p.layouts.back().placeholders = std::move(bare);
  auto& master = p.master.placeholders;
  // The master loses its body so that a test can add one, and so that a body added to "Bare" finds
  // nothing on the master to copy from.
  std::erase_if(master, [](const PlaceholderDef& def) { return def.kind == PlaceholderKind::Body; });
  // Fixed indices make the highest on the master 4, whatever the built-in presentation uses. The
  // next free one is then 5.
  for (auto& def : master) {
    if (def.kind == PlaceholderKind::DateTime) def.idx = 2;
    if (def.kind == PlaceholderKind::Footer) def.idx = 3;
    if (def.kind == PlaceholderKind::SlideNumber) def.idx = 4;
  }
  return p;
}

std::vector<PlaceholderDef>& list_of(Presentation& p, const DesignTarget& target) {
  // A target that isn't a layout means the master. The layout must exist, as the lookup is
  // dereferenced unchecked.
  if (const auto* kind = std::get_if<LayoutKind>(&target)) return p.layout_mut(*kind)->placeholders;
  return p.master.placeholders;
}

TEST(AddPlaceholderTest, TheIndexANewPlaceholderTakes) {
  const DesignTarget master = DesignTarget::Master{};
  const DesignTarget bare = LayoutKind::custom("Bare");
  const DesignTarget content = LayoutKind(BuiltinLayout::TitleContent);
  struct Case {
    const char* name;
    std::vector<PlaceholderDef> bare;
    DesignTarget target;
    PlaceholderKind kind;
    std::uint32_t idx;
  };
  // A title takes 0, and a first footer on a layout takes its customary 11. If the customary index
  // is taken, even by another kind, the new one goes one past the highest in use but not below 13:
  // with 11 and 20 present it is 21, with just 10 present it is 13. The master simply continues
  // after its highest, 4, and gives 5.
  const std::vector<Case> cases{
      {"a second footer on a layout", {}, content, PlaceholderKind::Footer, 13},
      {"a first footer", {def_of(PlaceholderKind::Title, 0)}, bare, PlaceholderKind::Footer, 11},
      {"a footer past a large index",
       {def_of(PlaceholderKind::Footer, 11), def_of(PlaceholderKind::Body, 20)},
       bare,
       PlaceholderKind::Footer,
       21},
      {"a date while index 10 is taken by a body",
       {def_of(PlaceholderKind::Body, 10)},
       bare,
       PlaceholderKind::DateTime,
       13},
      {"a body on an empty layout", {}, bare, PlaceholderKind::Body, 13},
      {"a title on an empty layout", {}, bare, PlaceholderKind::CenteredTitle, 0},
      {"a body on the master", {}, master, PlaceholderKind::Body, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = document_of(designed(c.bare));
    ASSERT_TRUE(expect_applies(d, AddPlaceholder{c.target, c.kind, frame, false}));
    // New definitions are appended, so the last entry is the one just added.
    const auto& added = list_of(d.presentation, c.target).back();
    EXPECT_EQ(added.kind, c.kind);
    EXPECT_EQ(added.idx, c.idx);
    EXPECT_EQ(added.transform, frame);
  }
}

TEST(AddPlaceholderTest, ANewDefinitionCopiesTheServingMasterPlaceholder) {
  Presentation p = with_slides(1);
  // Points into the master's own list, so nothing may be added to or removed from that list while
  // `body` is in use. It also relies on the built-in master having a body.
  auto* body = &*std::ranges::find(p.master.placeholders, PlaceholderKind::Body, &PlaceholderDef::kind);
  // Levels, prompt and bold are set to recognisable values, so the test can tell what is copied
  // from what is left behind.
  body->levels.resize(2);
  body->levels[1].margin_left = 5000;
  body->prompt = "Master prompt";
  body->run_defaults.bold = true;
  const PlaceholderDef serving = *body;
  auto d = document_of(p);
  ASSERT_TRUE(
      expect_applies(d, AddPlaceholder{LayoutKind(BuiltinLayout::Blank), PlaceholderKind::Subtitle, frame, false}));
  // A subtitle is served by the master's body. Everything is copied, the bold run default
  // included, except the fields overwritten here: kind, index and frame are its own, and levels
  // and prompt start out empty.
  PlaceholderDef expected = serving;
  expected.kind = PlaceholderKind::Subtitle;
  expected.idx = 13;
  expected.transform = frame;
  expected.levels.clear();
  expected.prompt.reset();
  expected.text_only = false;
  EXPECT_EQ(d.presentation.layout(BuiltinLayout::Blank)->placeholders.back(), expected);

  // Without a serving placeholder: the default body and the master's level 1 text style.
  auto bare = designed({});
  // With no body on the master, the italic can reach the new definition solely through the
  // master's text styles, which makes that path visible.
  bare.master.text_styles.body[0].run.italic = true;
  d = document_of(bare);
  ASSERT_TRUE(expect_applies(d, AddPlaceholder{LayoutKind::custom("Bare"), PlaceholderKind::Body, frame, true}));
  const auto& added = d.presentation.layout(LayoutKind::custom("Bare"))->placeholders.back();
  EXPECT_EQ(added.body_defaults, model_prisk::text::BodyProps{});
  EXPECT_EQ(added.run_defaults.italic, std::optional(true));
  // The flag comes from the command's last member, not from the master.
  EXPECT_TRUE(added.text_only);
  EXPECT_TRUE(added.levels.empty());
}

TEST(AddPlaceholderTest, Refusals) {
  const DesignTarget master = DesignTarget::Master{};
  const DesignTarget content = LayoutKind(BuiltinLayout::TitleContent);
  struct Case {
    AddPlaceholder command;
    std::string error;
  };
  // The order of the checks shows in the two "Gone" cases: text only on a picture is refused
  // before the layout is looked up, and with a body the unknown layout is reported. A centered
  // title counts as a title, so it clashes with the ordinary one the layout has.
  const std::vector<Case> cases{
      {{master, PlaceholderKind::Subtitle, frame, false}, "the master takes no Subtitle placeholder"},
      {{master, PlaceholderKind::Footer, frame, false}, "the master already has a Footer placeholder"},
      {{content, PlaceholderKind::CenteredTitle, frame, false}, "the layout already has a title"},
      {{LayoutKind::custom("Gone"), PlaceholderKind::Picture, frame, true}, "only body placeholders can be text only"},
      {{LayoutKind::custom("Gone"), PlaceholderKind::Body, frame, true}, "unknown layout custom:Gone"},
      {{content, PlaceholderKind::Body, Transform{0, 0, -1, 10}, false}, "shape size must not be negative"},
  };
  // Shared by the whole table, which works because a refused command is meant to leave the
  // document as it was.
  auto d = document_of(with_slides(1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    expect_refused(d, c.command, invalid_command(c.error));
  }
}

TEST(RemovePlaceholderTest, TheFirstOfTheKindOrTheOneWithTheIndex) {
  // Two bodies of the same kind, so that removing index 2 proves the index decides and not the
  // first match.
  Presentation p = designed({def_of(PlaceholderKind::Body, 1), def_of(PlaceholderKind::Body, 2)});
  auto d = document_of(p);
  ASSERT_TRUE(expect_applies(d, R"({"type":"removePlaceholder","target":{"kind":"layout","value":"custom:Bare"},
                                    "placeholder":"body","idx":2})"));
  // Without an index, the first placeholder of the kind is removed.
  ASSERT_TRUE(expect_applies(d, R"({"type":"removePlaceholder","target":{"kind":"master"},"placeholder":"footer"})"));
  auto& bare = d.presentation.layout(LayoutKind::custom("Bare"))->placeholders;
  ASSERT_EQ(bare.size(), 1u);
  EXPECT_EQ(bare[0].idx, 1u);
  // `p` was copied into the document and still holds the state from before the commands, so it can
  // serve as the reference.
  EXPECT_EQ(p.layouts[1], d.presentation.layouts[1]);  // layouts that inherited stay
  // A body with index 1 is still there, but a given index must match exactly; there is no falling
  // back to the kind.
  expect_refused(d, R"({"type":"removePlaceholder","target":{"kind":"layout","value":"custom:Bare"},
                        "placeholder":"body","idx":2})",
                 invalid_command("no Body placeholder to remove"));
  expect_refused(d, R"({"type":"removePlaceholder","target":{"kind":"master"},"placeholder":"footer"})",
                 invalid_command("no Footer placeholder to remove"));
}

TEST(PlaceholderPromptTest, SetAsSentClearedWhenAbsent) {
  auto d = document_of(with_slides(1));
  // Looks the layout up anew on each call, since a command may have changed it, and returns a copy
  // of the prompt.
  const auto prompt_of = [&] { return d.presentation.layout(BuiltinLayout::TitleContent)->placeholders[1].prompt; };
  // The steps build on each other in one document, with null last so that there is a prompt to
  // clear. Blanks around the text aren't trimmed, and an empty prompt stays distinct from none.
  const std::vector<std::pair<std::string, std::optional<std::string>>> steps{
      {R"("prompt":" Type here ")", " Type here "},
      {R"("prompt":"")", ""},
      {R"("prompt":null)", std::nullopt},
  };
  for (const auto& [member, prompt] : steps) {
    ASSERT_TRUE(expect_applies(d, R"({"type":"setPlaceholderPrompt","target":{"kind":"layout","value":"titleContent"},
                                      "placeholder":"body",)" +
                                      member + "}"));
    EXPECT_EQ(prompt_of(), prompt);
  }
  // Date, footer and slide number are refused because of their kind. The picture case after it
  // fails for another reason: the master has no such placeholder.
  expect_refused(d, R"({"type":"setPlaceholderPrompt","target":{"kind":"master"},"placeholder":"slideNumber",
                        "prompt":"#"})",
                 invalid_command("date, footer and slide number take no prompt"));
  expect_refused(d, R"({"type":"setPlaceholderPrompt","target":{"kind":"master"},"placeholder":"picture"})",
                 invalid_command("no Picture placeholder"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
