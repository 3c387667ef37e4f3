// The choices the design, background and header/footer commands carry: names, the {"kind","value"}
// form in either order, the [kind, value] form with names or positions, and their messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace prisk_core::command;
using model_prisk::NodeId;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::LayoutKind;
using prisk_core_test::expect_fails;
using prisk_core_test::read_value;

template <class T>
void expect_values(const std::vector<std::pair<std::string, T>>& cases) {
  for (const auto& [text, expected] : cases) {
    auto r = read_value<T>(text);
    if (!r) {
      ADD_FAILURE() << text << ": " << r.error().message();
      continue;
    }
    EXPECT_TRUE(*r == expected) << text;
  }
}

const LayoutKind title_only = LayoutKind(BuiltinLayout::TitleOnly);

TEST(SlideScale, NameOrOneKeyObject) {
  expect_values<SlideScale>({{R"("none")", SlideScale::None},
                             {R"("fit")", SlideScale::Fit},
                             {R"({"maximize":null})", SlideScale::Maximize},
                             {R"({"fit":{}})", SlideScale::Fit}});
  expect_fails<SlideScale>({
      {R"("Fit")", "unknown variant `Fit`, expected one of `none`, `fit`, `maximize`"},
      {R"({"fit":1})", "invalid type: integer `1`, expected unit"},
      {R"({"fit":[]})", "invalid type: sequence, expected unit"},
      {"{}", "invalid value: map, expected map with a single key"},
      {R"({"fit":null,"none":null})", "invalid value: map, expected map with a single key"},
      {"null", "invalid type: null, expected string or map"},
      {"[]", "invalid type: sequence, expected string or map"},
  });
}

TEST(BackgroundTarget, EitherMemberOrderAndArrayForms) {
  expect_values<BackgroundTarget>({
      {R"({"kind":"slides","value":[4,9]})", BackgroundTarget(std::vector{NodeId(4), NodeId(9)})},
      {R"({"kind":"slides","value":[],"note":1})", BackgroundTarget(std::vector<NodeId>{})},
      {R"({"value":"titleOnly","kind":"layout"})", BackgroundTarget(title_only)},
      {R"({"kind":"master"})", BackgroundTarget(BackgroundTarget::Master{})},
      {R"({"kind":"master","value":null})", BackgroundTarget(BackgroundTarget::Master{})},
      {R"({"kind":{"master":null}})", BackgroundTarget(BackgroundTarget::Master{})},
      {R"(["master",null])", BackgroundTarget(BackgroundTarget::Master{})},
      {R"([2,null])", BackgroundTarget(BackgroundTarget::Master{})},
      {R"([1,"titleOnly"])", BackgroundTarget(title_only)},
  });
  expect_fails<BackgroundTarget>({
      {R"({"kind":"master","value":{}})", "invalid type: map, expected unit variant BackgroundTarget::Master"},
      {R"({"kind":"master","value":3})", "invalid type: integer `3`, expected unit variant BackgroundTarget::Master"},
      {R"({"kind":"layout"})", "missing field `value`"},
      {R"({"kind":"slides"})", "missing field `value`"},
      {R"({"kind":"slides","kind":"master"})", "duplicate field `kind`"},
      {R"({"value":[5],"value":[6],"kind":"slides"})", "duplicate field `value`"},
      {R"({"value":[5]})", "missing field `kind`"},
      {"{}", "missing field `kind`"},
      {R"({"kind":"Master"})", "unknown variant `Master`, expected one of `slides`, `layout`, `master`"},
      {R"({"kind":{"master":1}})", "invalid type: integer `1`, expected unit"},
      {R"({"kind":{"slides":null}})", "missing field `value`"},
      {R"(["master"])", "invalid length 1, expected adjacently tagged enum BackgroundTarget"},
      {R"(["master",null,1])", "invalid length 3, expected 2 elements in sequence"},
      {R"([3,null])", "invalid value: integer `3`, expected variant index 0 <= i < 3"},
      {R"([true,null])", "invalid type: boolean `true`, expected variant identifier"},
      {R"("master")", R"(invalid type: string "master", expected adjacently tagged enum BackgroundTarget)"},
  });
}

TEST(HfTarget, AllOrSlides) {
  expect_values<HfTarget>({
      {R"({"kind":"all"})", HfTarget(HfTarget::All{})},
      {R"({"value":null,"kind":"all"})", HfTarget(HfTarget::All{})},
      {R"({"kind":"slides","value":[3]})", HfTarget(std::vector{NodeId(3)})},
      {R"([1,[3]])", HfTarget(std::vector{NodeId(3)})},
  });
  expect_fails<HfTarget>({
      {R"({"kind":"All"})", "unknown variant `All`, expected `all` or `slides`"},
      {R"({"kind":"slides"})", "missing field `value`"},
      {R"({"kind":"all","value":[]})", "invalid type: sequence, expected unit variant HfTarget::All"},
      {R"([2,null])", "invalid value: integer `2`, expected variant index 0 <= i < 2"},
      {"[]", "invalid length 0, expected adjacently tagged enum HfTarget"},
  });
}

TEST(DesignTarget, MasterOrLayout) {
  expect_values<DesignTarget>({
      {R"({"kind":"master"})", DesignTarget(DesignTarget::Master{})},
      {R"({"kind":"master","value":null})", DesignTarget(DesignTarget::Master{})},
      {R"({"kind":"layout","value":"titleOnly"})", DesignTarget(title_only)},
      {R"({"value":"custom:Mine","kind":"layout"})", DesignTarget(LayoutKind::custom("Mine"))},
      {R"([0,null])", DesignTarget(DesignTarget::Master{})},
  });
  expect_fails<DesignTarget>({
      {R"({"kind":"Master"})", "unknown variant `Master`, expected `master` or `layout`"},
      {R"({"kind":"layout"})", "missing field `value`"},
      {R"({"kind":"master","value":"x"})", R"(invalid type: string "x", expected unit variant DesignTarget::Master)"},
      {R"(["layout"])", "invalid length 1, expected adjacently tagged enum DesignTarget"},
      {"5", "invalid type: integer `5`, expected adjacently tagged enum DesignTarget"},
  });
}

TEST(ThemeChoice, BuiltinKeyOrWholeTheme) {
  expect_values<ThemeChoice>({
      {R"({"kind":"builtin","value":"ember"})", ThemeChoice(std::string("ember"))},
      {R"({"kind":"builtin","value":"Ember"})", ThemeChoice(std::string("Ember"))},
      {R"({"kind":"builtin","value":"office","note":1})", ThemeChoice(std::string("office"))},
      {R"(["builtin","office"])", ThemeChoice(std::string("office"))},
  });
  expect_fails<ThemeChoice>({
      {R"({"kind":"builtin"})", "missing field `value`"},
      {R"({"kind":"custom"})", "missing field `value`"},
      {R"({"kind":"custom","value":{"name":"Mine"}})", "missing field `colors`"},
      {R"([1,{"name":"Mine"}])", "missing field `colors`"},
      {R"({"kind":"palette","value":1})", "unknown variant `palette`, expected `builtin` or `custom`"},
      {R"([2,"office"])", "invalid value: integer `2`, expected variant index 0 <= i < 2"},
      {R"(["builtin"])", "invalid length 1, expected adjacently tagged enum ThemeChoice"},
      {R"("office")", R"(invalid type: string "office", expected adjacently tagged enum ThemeChoice)"},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
