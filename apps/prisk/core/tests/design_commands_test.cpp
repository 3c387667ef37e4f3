// The slide size, background, header/footer, theme, design and layout commands: defaults, optional
// members, array lengths, and the targets as members.
#include <gtest/gtest.h>

#include "command_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace prisk_core::command;
using model_prisk::NodeId;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::LayoutKind;
using model_prisk::layout::PlaceholderKind;
using model_prisk::presentation::SlideSize;
using prisk_core_test::expect_fails;
using prisk_core_test::expect_reads;
using prisk_core_test::read_kind;

// Spliced as raw JSON into the addPlaceholder requests below, where it has to read back as the
// Transform box{0, 0, 100, 50}. Change the two together.
constexpr const char* frame = R"({"x":0,"y":0,"w":100,"h":50})";

// A command may be written as an object with a "type" member, or as an array that holds the name
// first and then the members by position. The first two cases send one command in both spellings
// and expect equal values.
TEST(SlideSizeCommands, ScaleDefaultsToNone) {
  const SlideSize wide{12192000, 6858000};
  // Leaving "scale" out gives SlideScale::None. A variant without content may also be written as a
  // map from its name to null, so {"maximize":null} reads as Maximize.
  expect_reads({
      {R"({"type":"setSlideSize","size":{"width":12192000,"height":6858000}})", SetSlideSize{wide, SlideScale::None}},
      {R"(["setSlideSize",{"width":12192000,"height":6858000}])", SetSlideSize{wide, SlideScale::None}},
      {R"({"type":"setSlideSize","size":{"width":12192000,"height":6858000},"scale":{"maximize":null}})",
       SetSlideSize{wide, SlideScale::Maximize}},
  });
  // Variant names are matched by case, so "Fit" is unknown though "fit" is listed. A defaulted
  // member may be absent but not null. The length in the array error leaves out the command's
  // name: ["restoreSlideSize",{..},{}] has three elements but counts as 2 of the 3 members.
  expect_fails({
      {R"({"type":"setSlideSize","size":{"width":1,"height":1},"scale":"Fit"})",
       "unknown variant `Fit`, expected one of `none`, `fit`, `maximize`"},
      {R"({"type":"setSlideSize","size":{"width":1,"height":1},"scale":null})",
       "invalid type: null, expected string or map"},
      {R"({"type":"setSlideSize","scale":"fit"})", "missing field `size`"},
      {R"(["restoreSlideSize",{"width":1,"height":1},{}])",
       "invalid length 2, expected struct variant PriskCommand::RestoreSlideSize with 3 elements"},
  });
}

// Three kinds of member meet here: optional ones, where null and absence mean the same; defaulted
// ones, which may be absent but not null; and required ones, whose absence is an error.
TEST(BackgroundCommands, OptionalAndDefaultedMembers) {
  using model_prisk::shape::Fill;
  // An absent fill and a null fill both read as nullopt, while {"kind":"none"} is a real Fill
  // holding NoFill; merging the two would lose that difference. A target's "kind" and "value" may
  // come in either order, or as an array such as ["master",null]. An array may stop before its
  // defaulted members: the picture command with three members gets tile false and transparency
  // 0.0. The integer 1 is accepted for transparency and becomes 1.0, and empty strings pass at
  // this stage.
  expect_reads({
      {R"({"type":"setSlideBackground","slide":3})", SetSlideBackground{NodeId(3), std::nullopt}},
      {R"({"type":"setSlideBackground","slide":3,"fill":null})", SetSlideBackground{NodeId(3), std::nullopt}},
      {R"({"type":"setSlideBackground","slide":3,"fill":{"kind":"none"}})",
       SetSlideBackground{NodeId(3), Fill(model_prisk::shape::NoFill{})}},
      {R"({"type":"setBackground","target":{"kind":"master"},"hideMasterShapes":null})",
       SetBackground{BackgroundTarget(BackgroundTarget::Master{}), std::nullopt, std::nullopt}},
      {R"({"type":"setBackground","target":{"value":"titleOnly","kind":"layout"},"hideMasterShapes":true})",
       SetBackground{BackgroundTarget(LayoutKind(BuiltinLayout::TitleOnly)), std::nullopt, true}},
      {R"(["setBackgroundPicture",{"kind":"slides","value":[2]},"image/png","AAAA"])",
       SetBackgroundPicture{BackgroundTarget(std::vector{NodeId(2)}), "image/png", "AAAA", false, 0.0}},
      {R"({"type":"setBackgroundPicture","target":["master",null],"contentType":"","bytesBase64":"",
          "tile":true,"transparency":1})",
       SetBackgroundPicture{BackgroundTarget(BackgroundTarget::Master{}), "", "", true, 1.0}},
  });
  // Master carries no content, so a map as its "value" is refused although null is accepted above,
  // and the bare string "master" is no substitute for the tagged form. The null cases for "tile"
  // and "transparency" pin down that null does not stand for the default. In the array case the
  // target and content type are present, so reading stops at 2 of 5, before the required bytes.
  expect_fails({
      {R"({"type":"setBackground","target":{"kind":"master","value":{}}})",
       "invalid type: map, expected unit variant BackgroundTarget::Master"},
      {R"({"type":"setBackground","target":"master"})",
       R"(invalid type: string "master", expected adjacently tagged enum BackgroundTarget)"},
      {R"({"type":"setBackground"})", "missing field `target`"},
      {R"({"type":"setBackgroundPicture","target":{"kind":"master"},"contentType":"image/png","bytesBase64":"",
          "tile":null})",
       "invalid type: null, expected a boolean"},
      {R"({"type":"setBackgroundPicture","target":{"kind":"master"},"contentType":"image/png","bytesBase64":"",
          "transparency":null})",
       "invalid type: null, expected f64"},
      {R"({"type":"setBackgroundPicture","target":{"kind":"master"},"bytesBase64":""})", "missing field `contentType`"},
      {R"(["setBackgroundPicture",["master",null],"image/png"])",
       "invalid length 2, expected struct variant PriskCommand::SetBackgroundPicture with 5 elements"},
  });
}

// The two booleans differ: slideNumber has to be sent, while notOnTitle falls back to false.
TEST(HeaderFooterCommand, SlideNumberRequiredNotOnTitleDefaulted) {
  // Both footer and notOnTitle are left out here, so the checks below see what the reader fills
  // in: nullopt for the footer and false for not_on_title.
  auto all = read_kind<SetHeaderFooter>(
      R"({"type":"setHeaderFooter","date":{"kind":"off"},"slideNumber":true,"applyTo":{"kind":"all"}})");
  // The assertion has to be fatal, because the lines after it dereference the result.
  ASSERT_TRUE(all);
  EXPECT_EQ(all->footer, std::nullopt);
  EXPECT_TRUE(all->slide_number);
  EXPECT_TRUE(all->apply_to == HfTarget(HfTarget::All{}));
  EXPECT_FALSE(all->not_on_title);

  // The array form fixes the member order: date, footer, slideNumber, applyTo, notOnTitle. The
  // target inside it uses the array form too, so ["slides",[4]] equals a target holding the one
  // NodeId 4.
  auto some = read_kind<SetHeaderFooter>(
      R"(["setHeaderFooter",{"kind":"fixed","value":{"text":"May"}},"Draft",false,["slides",[4]],true])");
  ASSERT_TRUE(some);
  EXPECT_EQ(some->footer, "Draft");
  EXPECT_TRUE(some->apply_to == HfTarget(std::vector{NodeId(4)}));
  EXPECT_TRUE(some->not_on_title);

  // The first request has its other required members in place, so the error can come from
  // slideNumber alone. The second shows that a target's kind is matched by case as well.
  expect_fails({
      {R"({"type":"setHeaderFooter","date":{"kind":"off"},"applyTo":{"kind":"all"}})", "missing field `slideNumber`"},
      {R"({"type":"setHeaderFooter","date":{"kind":"off"},"slideNumber":true,"applyTo":{"kind":"All"}})",
       "unknown variant `All`, expected `all` or `slides`"},
  });
}

TEST(ThemeCommands, ChoicesAndOptionalDesigns) {
  // Reading checks the shape of a command, not its content: "%%" is not Base64 and a name of two
  // spaces is blank, yet both arrive unchanged. Code that uses these commands cannot rely on the
  // reader to have rejected such values.
  expect_reads({
      {R"({"type":"applyTheme","theme":{"kind":"builtin","value":"ember"}})", ApplyTheme{std::string("ember")}},
      {R"(["applyTheme",["builtin","office"]])", ApplyTheme{std::string("office")}},
      {R"({"type":"importDesign","bytesBase64":"%%"})", ImportDesign{"%%"}},
      {R"({"type":"setThemeEffects","name":"  ","effectStyles":[]})", SetThemeEffects{"  ", {}}},
  });
  // A builtin theme needs its "value", so the tag alone fails with the content member's name
  // instead of "theme". The fonts case sends null to a required struct, which is reported as a
  // wrong type and not as a missing field.
  expect_fails({
      {R"({"type":"applyTheme","theme":{"kind":"builtin"}})", "missing field `value`"},
      {R"({"type":"applyTheme"})", "missing field `theme`"},
      {R"(["setThemeEffects","Subtle"])",
       "invalid length 1, expected struct variant PriskCommand::SetThemeEffects with 2 elements"},
      {R"({"type":"restoreDesign","layouts":[]})", "missing field `theme`"},
      {R"({"type":"setThemeColors"})", "missing field `colors`"},
      {R"({"type":"setThemeFonts","fonts":null})", "invalid type: null, expected struct FontScheme"},
  });
}

TEST(LayoutCommands, PlaceholderMembersThatMayBeLeftOut) {
  // Shared by the expected values below; it matches the requests' {"kind":"master"}.
  const DesignTarget master{DesignTarget::Master{}};
  const model_prisk::shape::Transform box{0, 0, 100, 50};
  // An omitted last member of addPlaceholder reads as false, in the object and the array form
  // alike. For "idx", null and absence both give nullopt. A prompt left out is nullopt, but an
  // empty prompt stays an empty string, so the two remain distinguishable. "custom:" with nothing
  // after the colon still reads as a custom layout, with an empty name.
  expect_reads({
      {R"({"type":"addLayout","name":""})", AddLayout{""}},
      {R"({"type":"duplicateLayout","layout":"custom:"})", DuplicateLayout{LayoutKind::custom("")}},
      {std::string(R"({"type":"addPlaceholder","target":{"kind":"master"},"kind":"body","transform":)") + frame + "}",
       AddPlaceholder{master, PlaceholderKind::Body, box, false}},
      {std::string(R"(["addPlaceholder",{"kind":"master"},"body",)") + frame + ",true]",
       AddPlaceholder{master, PlaceholderKind::Body, box, true}},
      {R"({"type":"removePlaceholder","target":{"kind":"master"},"placeholder":"title","idx":null})",
       RemovePlaceholder{master, PlaceholderKind::Title, std::nullopt}},
      {R"(["removePlaceholder",{"kind":"master"},"title"])",
       RemovePlaceholder{master, PlaceholderKind::Title, std::nullopt}},
      {R"(["setPlaceholderPrompt",{"kind":"master"},"body",2])",
       SetPlaceholderPrompt{master, PlaceholderKind::Body, 2, std::nullopt}},
      {R"({"type":"setPlaceholderPrompt","target":{"kind":"master"},"placeholder":"body","prompt":""})",
       SetPlaceholderPrompt{master, PlaceholderKind::Body, std::nullopt, ""}},
      {R"({"type":"setDesignGuides","target":{"kind":"layout","value":"blank"},"guides":[]})",
       SetDesignGuides{DesignTarget(LayoutKind(BuiltinLayout::Blank)), {}}},
  });
  // A repeated member is an error even when both values would read, so the second "layout" does
  // not silently win. The idx cases sit just outside the u32 range of 0 to 4294967295: -1 below it
  // and 4294967296 above it. An empty guides list was accepted above, but leaving the list out is
  // refused.
  expect_fails({
      {R"({"type":"addLayout"})", "missing field `name`"},
      {std::string(R"({"type":"addPlaceholder","target":{"kind":"master"},"kind":"body","transform":)") + frame +
           R"(,"textOnly":null})",
       "invalid type: null, expected a boolean"},
      {R"({"type":"renameLayout","layout":"blank","layout":"title","name":"A"})", "duplicate field `layout`"},
      {R"({"type":"setDesignGuides","target":{"kind":"master"}})", "missing field `guides`"},
      {R"({"type":"removePlaceholder","target":{"kind":"master"},"placeholder":"body","idx":-1})",
       "invalid value: integer `-1`, expected u32"},
      {R"({"type":"removePlaceholder","target":{"kind":"master"},"placeholder":"body","idx":4294967296})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"(["addPlaceholder",{"kind":"master"},"body"])",
       "invalid length 2, expected struct variant PriskCommand::AddPlaceholder with 4 elements"},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
