// The open document: its errors, its suggested name, the checks of a presentation that arrives
// whole, node ids handed out during a command, and the change record with its JSON form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixtures.hpp"
#include "prisk_core/doc/ids.hpp"
#include "prisk_core/doc/prisk_document.hpp"
#include "prisk_core/patch/prisk_patch.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using prisk_core::doc::Changes;
using prisk_core::doc::Ids;
using prisk_core::doc::PriskDocument;
using prisk_core::doc::PriskError;

// Builds small presentations in memory, puts them through the document's entry points and compares
// the outcome by value: an error against its full text, a patch against its exact JSON. Many cases
// start from with_slides, whose ids run on from slide to slide (slide 1 holds shapes 2 and 3,
// slide 4 holds 5 and 6), so the literal ids below depend on that numbering. The id tests are
// sequences: the presentation's counter and the Changes record carry over from one call to the
// next, so moving a line changes the ids expected after it.
PriskError invalid_command(std::string_view text) { return prisk_core::doc::invalid(text); }

TEST(PriskErrorTest, CodesAndMessages) {
  struct Case {
    PriskError error;
    std::string code;
    std::string message;
  };
  // The two largest numbers are the top values of their types, 32 bits for a media id and 64 bits
  // for a node id. A message that went through a signed or narrower type would print something
  // else.
  const std::vector<Case> cases{
      {{PriskError::UnknownSlide{NodeId{12}}}, "unknown_slide", "unknown slide 12"},
      {{PriskError::UnknownShape{NodeId{7}}}, "unknown_shape", "unknown shape 7"},
      {{PriskError::UnknownMedia{4294967295u}}, "unknown_media", "unknown media 4294967295"},
      {{PriskError::BadOffset{2, 3, 9, 5, NodeId{18446744073709551615u}}},
       "bad_offset",
       "paragraph 2 range 3..9 out of range (length 5) in shape 18446744073709551615"},
      {{PriskError::InvalidCommand{"shapes must be on one slide"}},
       "invalid_command",
       "invalid command: shapes must be on one slide"},
      {{PriskError::BadRequest{"invalid base64: x"}}, "bad_request", "bad request: invalid base64: x"},
      {{PriskError::InvalidDocument{"node id 3 is used twice"}},
       "invalid_document",
       "invalid presentation: node id 3 is used twice"},
      {{PriskError::InvalidFile{"no presentation part"}}, "invalid_file", "cannot read .pptx: no presentation part"},
      {{PriskError::Internal{"zip"}}, "internal", "cannot write .pptx: zip"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.code(), c.code);
    EXPECT_EQ(c.error.message(), c.message);
  }
  // An error of the model is turned into one of the document's kinds. Running out of ids becomes
  // an invalid command, so the caller sees it as a refused edit.
  EXPECT_EQ(prisk_core::doc::from_model(model_prisk::Error{model_prisk::Error::NoIdsLeft{}}),
            invalid_command("no node ids left"));
}

TEST(PriskDocumentTest, SuggestedName) {
  // A name that already ends in .pptx, in any mix of case, is kept letter for letter. Otherwise
  // what follows the last dot is replaced: "a.b.c" gives "a.b.pptx", and "deck.pptx.bak" loses
  // just ".bak" and becomes "deck.pptx.pptx". The dot is part of the match, so the bare name
  // "pptx" gets the extension added, and ".key" leaves an empty stem. An empty name counts as
  // none.
  const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
      {std::nullopt, "Untitled.pptx"},
      {"", "Untitled.pptx"},
      {"deck.PPTX", "deck.PPTX"},
      {"deck.pptx.bak", "deck.pptx.pptx"},
      {"Report.key", "Report.pptx"},
      {"notes", "notes.pptx"},
      {"a.b.c", "a.b.pptx"},
      {".key", ".pptx"},
      {"x.pptx", "x.pptx"},
      {"pptx", "pptx.pptx"},
      {"Über.PPTX", "Über.PPTX"},
      {"résumé.Pptx", "résumé.Pptx"},
  };
  for (const auto& [name, expected] : cases) {
    PriskDocument d;
    d.name = name;
    EXPECT_EQ(d.suggested_name(), expected) << name.value_or("(none)");
  }
}

TEST(PriskDocumentTest, CreateIsTheNewPresentation) {
  auto d = PriskDocument::create();
  EXPECT_EQ(d.presentation, Presentation::create());
  EXPECT_FALSE(d.name);
  EXPECT_FALSE(d.read_context);
}

// The function pointers take lambdas without captures, so a case can reach nothing but the
// presentation it is given and reads its ids from there.
TEST(PriskDocumentTest, FromPresentationRefusesIdsUsedTwice) {
  struct Case {
    const char* what;
    void (*change)(Presentation&);
    std::optional<std::string> error;  // none: accepted
  };
  const std::vector<Case> cases{
      {"a layout shape and a slide shape",
       [](Presentation& p) { p.layouts[1].shapes.push_back(rectangle(p.slides[1].shapes[0].id.value, 0, 0)); },
       "node id 5 is used twice"},
      {"animations on two slides",
       [](Presentation& p) {
         // Both animations carry id 90, yet each points at a shape on its own slide. The repeated
         // id is then the one thing that can be refused.
         model_prisk::anim::Animation a;
         a.id = NodeId{90};
         a.shape = p.slides[0].shapes[0].id;
         p.slides[0].animations.push_back(a);
         a.shape = p.slides[1].shapes[0].id;
         p.slides[1].animations.push_back(a);
       },
       "node id 90 is used twice"},
      {"the first repetition in walk order is named",
       [](Presentation& p) {
         p.master.shapes.push_back(rectangle(2, 0, 0));  // repeats slide 1's title, met after slide 2
         // Id 1 is slide 1's own id. The slides are walked before the master, so this repetition
         // is met first and 1 is reported, although the master's repeated 2 was added earlier.
         p.slides[1].shapes.push_back(rectangle(1, 0, 0));
       },
       "node id 1 is used twice"},
      {"a slide id reused by a master shape",
       [](Presentation& p) { p.master.shapes.push_back(rectangle(p.slides[1].id.value, 0, 0)); },
       "node id 4 is used twice"},
      {"an extra design's master reusing a slide shape's id",
       [](Presentation& p) {
         // The extra design copies the main master and layouts and also repeats shape id 2 of
         // slide 1. It is accepted: ids inside an extra design are not held against those of the
         // slides.
         model_prisk::design::Design extra;
         extra.id = 1;
         extra.master = p.master;
         extra.layouts = p.layouts;
         extra.master.shapes.push_back(rectangle(2, 0, 0));
         p.designs.push_back(extra);
       },
       std::nullopt},
      {"a slide on a missing layout",
       [](Presentation& p) { p.slides[1].layout = model_prisk::layout::CustomLayout{"Gone"}; },
       "check"},  // the model's own message
  };
  for (const auto& c : cases) {
    // Each case gets a new presentation, so one case's change can't cause the next one's error.
    Presentation p = with_slides(2);  // slide 1 (2, 3), slide 4 (5, 6)
    c.change(p);
    auto d = PriskDocument::from_presentation(p);
    if (!c.error) {
      EXPECT_TRUE(d.has_value()) << c.what;
      continue;
    }
    ASSERT_FALSE(d.has_value()) << c.what;
    ASSERT_TRUE(std::holds_alternative<PriskError::InvalidDocument>(d.error().kind)) << c.what;
    // "check" is a marker, not a message: the expected text is taken from validate() on the same
    // presentation, so a rewording in the model doesn't break this case.
    if (*c.error == "check")
      EXPECT_EQ(d.error(), (PriskError{PriskError::InvalidDocument{p.validate()->text()}})) << c.what;
    else EXPECT_EQ(d.error().message(), "invalid presentation: " + *c.error) << c.what;
  }
}

// An emptied title is accepted and mended, not refused: it comes back with one paragraph that has
// no runs. Code that reads the first paragraph of such a body then finds one.
TEST(PriskDocumentTest, FromPresentationGivesEmptyBodiesAParagraph) {
  Presentation p = with_slides(1);
  auto& body = std::get<model_prisk::shape::AutoShape>(p.slides[0].shapes[0].kind);
  ASSERT_TRUE(body.text.has_value());
  body.text->paragraphs.clear();
  auto d = PriskDocument::from_presentation(p);
  ASSERT_TRUE(d.has_value());
  const auto& text = std::get<model_prisk::shape::AutoShape>(d->presentation.slides[0].shapes[0].kind).text;
  ASSERT_EQ(text->paragraphs.size(), 1u);
  EXPECT_TRUE(text->paragraphs[0].runs.empty());
}

TEST(IdsTest, ResolveRequestedAndTemporaryIds) {
  Presentation p = with_slides(2);  // ids 1..6, counter 7
  model_prisk::anim::Animation a;
  a.id = NodeId{7};
  a.shape = NodeId{2};
  p.slides[0].animations.push_back(a);
  // The animation above took id 7 by hand, so the counter has to move past it. Left at 7, it would
  // hand out an id that is already in use.
  p.next_id = 8;
  model_prisk::design::Design extra;
  extra.id = 1;
  extra.layouts = p.layouts;
  extra.layouts[0].shapes.push_back(rectangle(40, 0, 0));
  p.designs.push_back(extra);

  Changes changes;
  Ids ids = Ids::create(p);
  // A negative request is a temporary id: it takes the next id of the counter, and the pair goes
  // into id_map so the sender can learn the real one.
  EXPECT_EQ(ids.resolve(p, changes, -1), NodeId{8});
  EXPECT_EQ(ids.resolve(p, changes, -2), NodeId{9});
  EXPECT_EQ(changes.id_map, (std::vector<std::pair<std::int64_t, NodeId>>{{-1, NodeId{8}}, {-2, NodeId{9}}}));
  EXPECT_EQ(ids.resolve(p, changes, -1).error(), invalid_command("temporary id -1 used twice"));
  for (std::int64_t taken : {4, 5, 7, 9})  // a slide, a shape, an animation, an id this command took
    EXPECT_EQ(ids.resolve(p, changes, taken).error(),
              invalid_command("id " + std::to_string(taken) + " is already in use"));
  // Taking 40 as asked also lifts the counter over it, which is why the request without an id
  // below gets 41 and not 10.
  EXPECT_EQ(ids.resolve(p, changes, 40), NodeId{40});  // only on an extra design's layout
  EXPECT_EQ(ids.resolve(p, changes, 40).error(), invalid_command("id 40 is already in use"));
  EXPECT_EQ(ids.resolve(p, changes, std::nullopt), NodeId{41});
  // Still two entries: neither an id asked for by number nor one given without a request is
  // recorded, as there is no temporary id to translate.
  EXPECT_EQ(changes.id_map.size(), 2u);

  // A new command may use the same temporary id again.
  Ids next = Ids::create(p);
  // The used temporary ids belong to the Ids object, while the counter belongs to the
  // presentation. So -1 is free again, but it now stands for 42.
  EXPECT_EQ(next.resolve(p, changes, -1), NodeId{42});

  // With the counter at its end, a request without an id and a temporary one are both refused,
  // since both draw on it.
  p.next_id = Presentation::no_ids_left;
  for (auto requested : {prisk_core::doc::RequestedId{}, prisk_core::doc::RequestedId{-3}})
    EXPECT_EQ(next.resolve(p, changes, requested).error(), invalid_command("no node ids left"));
}

TEST(IdsTest, LayoutsAndRenumbering) {
  // An empty list is valid and means that no shape asks for an id. Any other list has to match the
  // count exactly.
  EXPECT_EQ(prisk_core::doc::id_layout({}, 3), std::vector<prisk_core::doc::RequestedId>(3));
  const std::vector<std::int64_t> five{-1, -2, -3, 50, -4};
  EXPECT_EQ(prisk_core::doc::id_layout(five, 6).error(), invalid_command("expected 0 or 6 new ids, got 5"));

  Presentation p = with_slides(1);  // counter 4
  // These shapes are not in the presentation yet, so their ids may clash with it, as 2 and 3 do
  // here. The group counts as a shape itself: three outer shapes and two members make 5, listed
  // with the group before its members.
  std::vector<Shape> shapes{rectangle(2, 0, 0), group(3, {rectangle(8, 0, 0), rectangle(9, 0, 0)}), rectangle(7, 0, 0)};
  EXPECT_EQ(prisk_core::doc::count_shapes(shapes), 5u);
  EXPECT_EQ(prisk_core::doc::shape_ids(shapes),
            (std::vector<NodeId>{NodeId{2}, NodeId{3}, NodeId{8}, NodeId{9}, NodeId{7}}));
  // New ids follow the same walk, 4 to 8, which leaves the counter at 9 for the part below.
  ASSERT_TRUE(prisk_core::doc::reid_from_counter(p, shapes).has_value());
  EXPECT_EQ(prisk_core::doc::shape_ids(shapes),
            (std::vector<NodeId>{NodeId{4}, NodeId{5}, NodeId{6}, NodeId{7}, NodeId{8}}));

  // From a layout: the cursor runs on across calls, and the first refusal stops the walk.
  Changes changes;
  Ids ids = Ids::create(p);
  // One entry is used per shape: -1 takes 9, 100 is taken as asked, the empty one gets 101, and 2
  // is refused because slide 1's title has it. The walk ends there, so the fifth shape needs no
  // entry.
  const std::vector<prisk_core::doc::RequestedId> layout{-1, 100, std::nullopt, 2};
  std::size_t cursor = 0;
  auto result = prisk_core::doc::reid_from_layout(p, ids, changes, layout, cursor, shapes);
  EXPECT_EQ(result.error(), invalid_command("id 2 is already in use"));
  EXPECT_EQ(prisk_core::doc::shape_ids(shapes)[0], NodeId{9});
  EXPECT_EQ(prisk_core::doc::shape_ids(shapes)[1], NodeId{100});
  EXPECT_EQ(prisk_core::doc::shape_ids(shapes)[2], NodeId{101});
  // A refusal takes nothing back here: the first three shapes keep their new ids and the counter
  // stays past 101. Undoing that is left to the caller.
  EXPECT_GT(p.next_id, 101u);
}

TEST(IdsTest, FreshIdsAndReservedSlideIds) {
  auto d = document_of(with_slides(1));  // counter 4
  auto& slide = d.presentation.slides[0];
  // Id 0 stands for "not numbered yet". fresh_ids fills it in for the slide's outer shapes and
  // names the unnamed one, but the group's member keeps its 0.
  Shape unnamed = rectangle(0, 0, 0);
  slide.shapes.push_back(unnamed);
  slide.shapes.push_back(group(0, {rectangle(0, 0, 0)}));
  ASSERT_TRUE(d.fresh_ids(NodeId{1}).has_value());
  EXPECT_EQ(slide.shapes[0].id, NodeId{2});  // kept
  EXPECT_EQ(slide.shapes[2].id, NodeId{4});
  EXPECT_FALSE(slide.shapes[2].name.empty());
  EXPECT_EQ(slide.shapes[3].id, NodeId{5});
  EXPECT_EQ(std::get<model_prisk::shape::GroupShape>(slide.shapes[3].kind).children[0].id, NodeId{0});
  EXPECT_EQ(d.fresh_ids(NodeId{77}).error(), (PriskError{PriskError::UnknownSlide{NodeId{77}}}));

  Slide coming = slide;
  // The 500 sits inside a group, so the counter reaches 501 only if the reservation looks into
  // groups as well.
  coming.shapes.push_back(group(20, {rectangle(500, 0, 0)}));
  prisk_core::doc::reserve_slide_ids(d.presentation, coming);
  EXPECT_EQ(d.presentation.next_id, 501u);
}

TEST(PriskPatchTest, JsonKeysInOrder) {
  prisk_core::patch::PriskPatch empty;
  // These six keys are written even when there is nothing to say, as null or an empty list. The
  // design, view, section and show keys are left out when unset.
  EXPECT_EQ(json::to_text(empty),
            R"({"slidesOrder":null,"slides":[],"deletedSlides":[],"idMap":[],"slideSize":null,"info":null})");

  prisk_core::patch::PriskPatch ids;
  ids.id_map = {{-1, NodeId{42}}};
  ids.slides_order = std::vector<NodeId>{NodeId{4}, NodeId{1}};
  EXPECT_EQ(json::to_text(ids),
            R"({"slidesOrder":[4,1],"slides":[],"deletedSlides":[],"idMap":[[-1,42]],"slideSize":null,"info":null})");

  const Presentation p = with_slides(1);
  prisk_core::patch::PriskPatch design;
  design.theme = p.theme;
  design.master = p.master;
  design.layouts = p.layouts;
  design.designs = p.designs;
  design.view = p.view;
  const std::string text = json::to_text(design);
  // A key that isn't found gives npos, the largest size_t, so one missing ahead of "info" breaks
  // the sorted order and fails the check.
  const auto at = [&](const char* key) { return text.find(std::string("\"") + key + "\":"); };
  std::vector<std::size_t> order{at("slideSize"), at("theme"), at("master"), at("layouts"),
                                 at("designs"),   at("view"),  at("info")};
  EXPECT_TRUE(std::ranges::is_sorted(order)) << text;
  EXPECT_EQ(at("sections"), std::string::npos);
  EXPECT_EQ(at("showSettings"), std::string::npos);

  prisk_core::patch::PriskPatch view_only;
  view_only.view = p.view;
  EXPECT_TRUE(json::to_text(view_only).starts_with(
      R"({"slidesOrder":null,"slides":[],"deletedSlides":[],"idMap":[],"slideSize":null,"view":{)"));

  app_common::host::Envelope<prisk_core::patch::PriskPatch> envelope{3, empty, true, false, true};
  EXPECT_EQ(json::to_text(envelope),
            R"({"revision":3,"patch":{"slidesOrder":null,"slides":[],"deletedSlides":[],"idMap":[],)"
            R"("slideSize":null,"info":null},"canUndo":true,"canRedo":false,"dirty":true})");
}

TEST(PriskPatchTest, FinishFromSlidesAndChanges) {
  auto d = document_of(with_slides(5));
  const std::vector<NodeId> before = prisk_core::doc::slide_ids(d.presentation);  // 1, 4, 7, 10, 13

  Changes one;
  // A slide reported twice is sent once. The order stays unset because the slide list still equals
  // the one taken before.
  one.slides = {NodeId{7}, NodeId{7}};
  auto patch = d.finish(before, one);
  ASSERT_EQ(patch.slides.size(), 1u);
  EXPECT_EQ(patch.slides[0], d.presentation.slides[2]);
  EXPECT_EQ(patch, ([&] {
              prisk_core::patch::PriskPatch expected;
              expected.slides = {d.presentation.slides[2]};
              return expected;
            }()));

  // Slides gone, one added and one moved: the new one is sent unasked, a changed-then-deleted one
  // is not, and the order comes whole.
  auto& slides = d.presentation.slides;
  slides.erase(slides.begin() + 1);  // 4
  // The first erase has already shortened the list to 1, 7, 10, 13, so index 2 is now slide 10.
  // The swap then leaves 7, 1, 13.
  slides.erase(slides.begin() + 2);  // 10
  std::swap(slides[0], slides[1]);
  Slide added = slides[0];
  added.id = NodeId{50};
  slides.push_back(added);
  Changes changes;
  changes.slides = {NodeId{4}};
  changes.sections = changes.show_settings = changes.slide_size = changes.design = true;
  patch = d.finish(before, changes);
  EXPECT_EQ(patch.deleted_slides, (std::vector<NodeId>{NodeId{4}, NodeId{10}}));
  EXPECT_EQ(patch.slides_order, (std::vector<NodeId>{NodeId{7}, NodeId{1}, NodeId{13}, NodeId{50}}));
  // Slide 1 and slide 7 only changed places, so the new order covers them and their content isn't
  // sent again.
  ASSERT_EQ(patch.slides.size(), 1u);
  EXPECT_EQ(patch.slides[0].id, NodeId{50});
  EXPECT_EQ(patch.slide_size, d.presentation.slide_size);
  // The single design flag brings four parts along: theme, master, layouts and designs. View,
  // custom shows and info had no flag set and stay out.
  EXPECT_TRUE(patch.theme && patch.master && patch.layouts && patch.designs && patch.sections && patch.show_settings);
  EXPECT_FALSE(patch.view || patch.custom_shows || patch.info);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
