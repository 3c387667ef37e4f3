// The slide, section and media store commands: defaults, optional members, the (position, slide)
// pairs of restoreSlides, and which members are required.
#include <gtest/gtest.h>

#include "command_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace prisk_core::command;
using model_prisk::NodeId;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::LayoutKind;
using prisk_core_test::expect_fails;
using prisk_core_test::expect_reads;
using prisk_core_test::read_kind;

constexpr const char* slide = R"({"id":7,"layout":"blank"})";

std::string with_slide(const std::string& before, const std::string& after) { return before + slide + after; }

TEST(SlideCommands, AbsentMembersTakeTheirDefaultsOrNone) {
  expect_reads({
      {R"({"layout":"blank","type":"addSlide"})", AddSlide{std::nullopt, LayoutKind(BuiltinLayout::Blank), {}}},
      {R"({"type":"addSlide","layout":"blank","after":null,"newIds":[-1,-2]})",
       AddSlide{std::nullopt, LayoutKind(BuiltinLayout::Blank), {-1, -2}}},
      {R"(["addSlide",4,"custom:Mine"])", AddSlide{NodeId(4), LayoutKind::custom("Mine"), {}}},
      {R"({"type":"duplicateSlide","id":3})", DuplicateSlide{NodeId(3), {}}},
      {R"({"type":"moveSlide","id":5,"toIndex":0,"note":"x"})", MoveSlide{NodeId(5), 0}},
      {R"({"type":"setNotes","slide":2})", SetNotes{NodeId(2), std::nullopt}},
      {R"({"type":"setNotes","slide":2,"notes":null})", SetNotes{NodeId(2), std::nullopt}},
      {R"({"type":"setNotes","slide":2,"notes":""})", SetNotes{NodeId(2), ""}},
      {R"(["setNotes",2])", SetNotes{NodeId(2), std::nullopt}},
      {R"({"type":"setSlidesHidden","slides":[4,4],"hidden":true})", SetSlidesHidden{{NodeId(4), NodeId(4)}, true}},
      {R"({"type":"restoreSlideContent","slides":[]})", RestoreSlideContent{}},
  });
}

TEST(SlideCommands, RequiredMembersAndRefusedNulls) {
  expect_fails({
      {R"({"type":"addSlide"})", "missing field `layout`"},
      {R"({"type":"AddSlide","layout":"blank"})", prisk_core_test::unknown_tag("AddSlide")},
      {R"({"type":"addSlide","layout":"blank","newIds":null})", "invalid type: null, expected a sequence"},
      {R"({"type":"moveSlide","id":5})", "missing field `toIndex`"},
      {R"({"type":"moveSlide","id":5,"toIndex":-1})", "invalid value: integer `-1`, expected u32"},
      {R"({"type":"moveSlide","id":5,"toIndex":4294967296})", "invalid value: integer `4294967296`, expected u32"},
      {R"({"type":"setSlidesHidden","slides":[1]})", "missing field `hidden`"},
      {R"(["setSlidesHidden",[1]])",
       "invalid length 1, expected struct variant PriskCommand::SetSlidesHidden with 2 elements"},
      {R"({"type":"setSlideLayout"})", "missing field `slide`"},
      {R"({"type":"deleteSlides","ids":[1],"ids":[2]})", "duplicate field `ids`"},
  });
}

TEST(InsertSlides, DefaultsAndTheirNulls) {
  auto only_slides = read_kind<InsertSlides>(with_slide(R"({"type":"insertSlides","slides":[)", "]}"));
  ASSERT_TRUE(only_slides);
  EXPECT_EQ(only_slides->after, std::nullopt);
  ASSERT_EQ(only_slides->slides.size(), 1u);
  EXPECT_EQ(only_slides->slides[0].id, NodeId(7));
  EXPECT_TRUE(only_slides->layouts.empty());
  EXPECT_TRUE(only_slides->designs.empty());
  EXPECT_TRUE(only_slides->media == core_model::media::MediaStore{});
  EXPECT_FALSE(only_slides->keep_source_formatting);

  auto positional = read_kind<InsertSlides>(R"(["insertSlides",null,[],[],[],[],true])");
  ASSERT_TRUE(positional);
  EXPECT_TRUE(positional->slides.empty());
  EXPECT_TRUE(positional->keep_source_formatting);
  EXPECT_TRUE(read_kind<InsertSlides>(R"(["insertSlides",null,[]])"));

  expect_fails({
      {R"({"type":"insertSlides","slides":[],"keepSourceFormatting":null})", "invalid type: null, expected a boolean"},
      {R"({"type":"insertSlides","slides":[],"layouts":null})", "invalid type: null, expected a sequence"},
      {R"(["insertSlides"])", "invalid length 1, expected struct variant PriskCommand::InsertSlides with 6 elements"},
      {R"(["insertSlides",null])",
       "invalid length 1, expected struct variant PriskCommand::InsertSlides with 6 elements"},
      {R"(["insertSlides",null,[],[],[],[],false,1])", "invalid length 7, expected 6 elements in sequence"},
  });
}

TEST(RestoreSlides, PairsOfPositionAndSlide) {
  auto two = read_kind<RestoreSlides>(
      with_slide(R"({"type":"restoreSlides","slides":[[0,)", "],[3,{\"id\":9,\"layout\":\"title\"}]]}"));
  ASSERT_TRUE(two);
  ASSERT_EQ(two->slides.size(), 2u);
  EXPECT_EQ(two->slides[0].first, 0u);
  EXPECT_EQ(two->slides[0].second.id, NodeId(7));
  EXPECT_EQ(two->slides[1].first, 3u);
  EXPECT_EQ(two->slides[1].second.id, NodeId(9));

  expect_fails({
      {R"({"type":"restoreSlides","slides":[[0]]})", "invalid length 1, expected a tuple of size 2"},
      {R"({"type":"restoreSlides","slides":[[]]})", "invalid length 0, expected a tuple of size 2"},
      {with_slide(R"({"type":"restoreSlides","slides":[[0,)", ",1]]}"),
       "invalid length 3, expected 2 elements in sequence"},
      {with_slide(R"({"type":"restoreSlides","slides":[{"0":)", "}]}"),
       "invalid type: map, expected a tuple of size 2"},
      {R"({"type":"restoreSlides","slides":{}})", "invalid type: map, expected a sequence"},
      {with_slide(R"({"type":"restoreSlides","slides":[[-1,)", "]]}"), "invalid value: integer `-1`, expected u32"},
  });
}

TEST(SectionCommands, MembersAndDefaults) {
  expect_reads({
      {R"({"type":"addSection","name":"Intro"})", AddSection{"Intro", std::nullopt}},
      {R"(["addSection","Intro",4])", AddSection{"Intro", NodeId(4)}},
      {R"({"type":"renameSection","index":1,"name":""})", RenameSection{1, ""}},
      {R"({"type":"removeSection","index":0,"keepSlides":false})", RemoveSection{0, false}},
      {R"({"type":"moveSection","index":2,"toIndex":0})", MoveSection{2, 0}},
      {R"({"type":"restoreSections","sections":[]})", RestoreSections{}},
      {R"({"type":"setCustomShows","shows":[]})", SetCustomShows{}},
  });
  expect_fails({
      {R"({"type":"removeSection","index":0})", "missing field `keepSlides`"},
      {R"({"type":"addSection"})", "missing field `name`"},
      {R"({"type":"restoreSections","sections":{}})", "invalid type: map, expected a sequence"},
      {R"({"type":"setViewProps","view":null})", "invalid type: null, expected struct ViewProps"},
      {R"({"type":"setViewProps","view":{},"view":{}})", "duplicate field `view`"},
      {R"(["setViewProps"])", "invalid length 0, expected struct variant PriskCommand::SetViewProps with 1 element"},
      {R"(["setShowSettings",{},{}])", "invalid length 2, expected 1 element in sequence"},
  });
}

TEST(MediaCommands, IdsAndBytesAsText) {
  using core_model::media::MediaId;
  expect_reads({
      {R"({"type":"removeMedia","id":3})", RemoveMedia{MediaId(3)}},
      {R"({"type":"removeMedia","id":0})", RemoveMedia{MediaId(0)}},
      {R"({"bytesBase64":"not base64!","type":"restoreMedia","x":1,"contentType":"audio/wav","id":5})",
       RestoreMedia{MediaId(5), "audio/wav", "not base64!"}},
      {R"(["restoreMedia",5,"audio/wav",""])", RestoreMedia{MediaId(5), "audio/wav", ""}},
  });
  expect_fails({
      {R"({"type":"removeMedia","id":-1})", "invalid value: integer `-1`, expected u32"},
      {R"({"type":"removeMedia","id":4294967296})", "invalid value: integer `4294967296`, expected u32"},
      {R"({"type":"removeMedia","id":"3"})", R"(invalid type: string "3", expected u32)"},
      {R"({"type":"removeMedia","id":3,"id":4})", "duplicate field `id`"},
      {R"({"type":"restoreMedia"})", "missing field `id`"},
      {R"({"type":"restoreMedia","id":5})", "missing field `contentType`"},
      {R"({"type":"restoreMedia","id":5,"contentType":"audio/wav"})", "missing field `bytesBase64`"},
      {R"(["restoreMedia",5,"audio/wav"])",
       "invalid length 2, expected struct variant PriskCommand::RestoreMedia with 3 elements"},
  });
}

using namespace prisk_core::command;
using model_prisk::NodeId;
using prisk_core_test::expect_fails;
using prisk_core_test::expect_reads;

TEST(TransitionCommands, OnlyTheSlidesAreRequired) {
  expect_reads({
      {R"({"type":"setTransition","slides":[1,2]})", SetTransition{{NodeId(1), NodeId(2)}, std::nullopt}},
      {R"({"type":"setTransition","slides":[1],"transition":null})", SetTransition{{NodeId(1)}, std::nullopt}},
      {R"(["setTransition",[1]])", SetTransition{{NodeId(1)}, std::nullopt}},
      {R"({"type":"applyTransitionToAll","from":4})", ApplyTransitionToAll{NodeId(4)}},
      {R"({"type":"setTransitionSound","slides":[3]})", SetTransitionSound{{NodeId(3)}, {}, {}, false, false}},
      {R"(["setTransitionSound",[3]])", SetTransitionSound{{NodeId(3)}, {}, {}, false, false}},
      {R"({"type":"setTransitionSound","slides":[3],"bytesBase64":"UklG","contentType":null,"loop":true})",
       SetTransitionSound{{NodeId(3)}, std::nullopt, "UklG", false, true}},
  });
  expect_fails({
      {R"({"type":"setTransitionSound","slides":[3],"stopPrevious":null})", "invalid type: null, expected a boolean"},
      {R"({"type":"setTransitionSound","slides":[3],"loop":1})", "invalid type: integer `1`, expected a boolean"},
      {R"(["setTransitionSound",[3],null,null,false,false,true])", "invalid length 6, expected 5 elements in sequence"},
      {R"({"type":"setTransitionSound"})", "missing field `slides`"},
      {R"({"type":"applyTransitionToAll"})", "missing field `from`"},
      {R"(["setTransition"])", "invalid length 0, expected struct variant PriskCommand::SetTransition with 2 elements"},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
