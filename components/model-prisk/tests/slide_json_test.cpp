#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/slide/slide.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::NodeId;
using model_prisk::layout::BuiltinLayout;
using model_prisk::shape::Fill;
using model_prisk::slide::Slide;
using model_prisk::theme::Background;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::rewritten;

Slide blank(std::uint64_t id) {
  Slide s;
  s.id = NodeId{id};
  s.layout = BuiltinLayout::Blank;
  return s;
}

Slide with(Slide s, auto change) {
  change(s);
  return s;
}

const Background kNoFill{Fill{Fill::None{}}};
const Background kAutoFill{Fill{core_model::color::Color{core_model::color::AutoColor{}}}};

TEST(SlideJson, ReadsDefaultsNullsAndTheOlderBackground) {
  expect_reads<Slide>({
      {R"({"id":7,"layout":"blank"})", blank(7)},
      {R"([7,"blank"])", blank(7)},
      {R"({"layout":"blank","id":7,"background":null,"notes":null,"transition":null,"design":null,"x":[1]})", blank(7)},
      {R"({"id":7,"layout":"blank","hidden":true,"showMasterShapes":false,"notes":"","design":3})",
       with(blank(7),
            [](Slide& s) {
              s.hidden = true;
              s.show_master_shapes = false;
              s.notes = "";
              s.design = 3;
            })},
      {R"({"id":7,"layout":"blank","background":{"kind":"fill","value":{"kind":"none"}}})",
       with(blank(7), [](Slide& s) { s.background = kNoFill; })},
      {R"({"id":7,"layout":"blank","colorMap":{"bg1":"dark1","tx1":"light1","bg2":"dark2","tx2":"light2"}})",
       with(blank(7),
            [](Slide& s) {
              using Slot = model_prisk::master::ColorMap::Slot;
              s.color_map = model_prisk::master::ColorMap{Slot::Dark1, Slot::Light1, Slot::Dark2, Slot::Light2};
            })},
      // The older form: a plain shape fill.
      {R"({"id":7,"layout":"blank","background":{"kind":"none"}})",
       with(blank(7), [](Slide& s) { s.background = kNoFill; })},
      {R"({"id":7,"layout":"blank","background":{"kind":"solid","value":{"kind":"auto"}}})",
       with(blank(7), [](Slide& s) { s.background = kAutoFill; })},
      {R"([7,"custom:Agenda",[],null,true])", with(blank(7),
                                                   [](Slide& s) {
                                                     s.layout = model_prisk::layout::LayoutKind::custom("Agenda");
                                                     s.hidden = true;
                                                   })},
  });
}

TEST(SlideJson, WritesOnlyWhatDiffersFromTheDefaults) {
  struct Case {
    std::string text;
    std::string written;
  };
  const std::vector<Case> cases = {
      {R"({"id":7,"layout":"blank"})", R"({"id":7,"layout":"blank","shapes":[]})"},
      {R"({"id":7,"layout":"blank","hidden":false,"showMasterShapes":true,"animations":[]})",
       R"({"id":7,"layout":"blank","shapes":[]})"},
      {R"({"design":2,"showMasterShapes":false,"hidden":true,"id":7,"layout":"title"})",
       R"({"id":7,"layout":"title","shapes":[],"hidden":true,"showMasterShapes":false,"design":2})"},
      {R"({"colorMap":{"bg1":"dark1","tx1":"light1","bg2":"light2","tx2":"dark2"},"design":2,"id":7,"layout":"title"})",
       R"({"id":7,"layout":"title","shapes":[],"design":2,"colorMap":{"bg1":"dark1","tx1":"light1","bg2":"light2","tx2":"dark2"}})"},
      {R"({"id":1,"layout":"blank","background":{"kind":"solid","value":{"kind":"auto"}}})",
       R"({"id":1,"layout":"blank","shapes":[],"background":{"kind":"fill","value":{"kind":"solid","value":{"kind":"auto"}}}})"},
      {R"({"id":1,"layout":"blank","notes":"a\nb","transition":{"kind":"fade","durationMs":500},)"
       R"("animations":[{"id":3,"shape":2,"kind":"entrance","effect":"appear","durationMs":0}]})",
       R"({"id":1,"layout":"blank","shapes":[],"notes":"a\nb",)"
       R"("transition":{"kind":"fade","durationMs":500,"advanceOnClick":true},)"
       R"("animations":[{"id":3,"shape":2,"kind":"entrance","effect":"appear","trigger":"onClick","durationMs":0,"delayMs":0}]})"},
  };
  for (const auto& c : cases) EXPECT_EQ(rewritten<Slide>(c.text), c.written) << c.text;
}

TEST(SlideJson, ReadingErrors) {
  const std::string either = "data did not match any variant of untagged enum Either";
  expect_read_errors<Slide>({
      {R"({"layout":"blank"})", "missing field `id`"},
      {R"({"id":7})", "missing field `layout`"},
      {R"({"id":7,"layout":"blank","id":8})", "duplicate field `id`"},
      {R"({"id":7,"layout":"blank","hidden":true,"hidden":true})", "duplicate field `hidden`"},
      {R"({"ID":7,"layout":"blank"})", "missing field `id`"},
      {R"([7])", "invalid length 1, expected struct Slide with 10 elements"},
      {R"([])", "invalid length 0, expected struct Slide with 10 elements"},
      {R"("slide")", R"(invalid type: string "slide", expected struct Slide)"},
      {R"(7)", "invalid type: integer `7`, expected struct Slide"},
      {R"({"id":7,"layout":"blank","background":{"kind":"plaid"}})", either},
      {R"({"id":7,"layout":"blank","background":5})", either},
      {R"([7,"blank",[],null,false,null,null,[],true,null,1])", "trailing characters", {Path::Direct}},
      {R"([7,"blank",[],null,false,null,null,[],true,null,1])",
       "invalid length 11, expected 10 elements in sequence",
       {Path::Buffered}},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
