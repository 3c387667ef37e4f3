/*
 * Checks how a shape's kind, a choice between several payloads, is read from JSON, written back,
 * compared and copied. Reading accepts an object with `kind` and `value` or a two-element array,
 * while writing has one fixed form, so the tests keep the two directions apart. Errors are checked
 * by their exact text. The final tests cover equality by value and groups that hold further
 * shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/shape/shape.hpp"
#include "shape_print.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::geometry::NamedPreset;
using core_model::media::MediaId;
using model_prisk::NodeId;
using model_prisk::shape::AutoShape;
using model_prisk::shape::GroupShape;
using model_prisk::shape::PictureShape;
using model_prisk::shape::Shape;
using model_prisk::shape::ShapeKind;
using model_prisk::shape::Transform;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::rewritten;

ShapeKind rect() { return AutoShape{NamedPreset::Rect, {}, std::nullopt}; }
ShapeKind picture(std::uint32_t media) { return PictureShape{MediaId{media}, {}}; }
// The start setting is left at the clip's default; the reading test relies on that default being
// the same as `onClick`.
ShapeKind audio(std::uint32_t media) {
  model_prisk::clip::MediaClip clip;
  clip.kind = model_prisk::clip::MediaKind::Audio;
  clip.media = MediaId{media};
  return clip;
}

// A small fixed frame is enough here, as these tests look at the kind and at nesting, not at
// geometry.
Shape child(std::uint64_t id, ShapeKind kind) {
  Shape s;
  s.id = NodeId{id};
  s.transform = Transform{0, 0, 10, 10};
  s.kind = std::move(kind);
  return s;
}

// The tag may come after the payload, so a reader cannot count on knowing the kind when it meets
// `value`. Unknown keys are skipped both beside the tag and inside the payload.
TEST(ShapeKindJson, ReadsEveryFormOfTheTaggedChoice) {
  // The input gives `adj1` twice, 7 and then 5, and the later one wins. Adjustments are map
  // entries; a repeated record field such as `geometry` is an error instead.
  AutoShape adjusted{NamedPreset::RoundRect, {{"adj1", 5}, {"adj2", 10}}, std::nullopt};
  // An empty object for `text` yields a default body, whereas null yields no body, as in the
  // `rect()` case with `"text":null`.
  AutoShape with_text{NamedPreset::Rect, {}, model_prisk::text::TextBody{}};
  expect_reads<ShapeKind>({
      {R"({"kind":"auto","value":{"geometry":"rect"}})", rect()},
      {R"({"value":{"geometry":"rect"},"kind":"auto"})", rect()},
      {R"(["auto",{"geometry":"rect"}])", rect()},
      {R"({"kind":"auto","extra":[1,{"a":2}],"value":{"geometry":"rect"}})", rect()},
      {R"({"kind":"auto","value":{"geometry":"rect","text":null,"shadow":true}})", rect()},
      {R"({"kind":"auto","value":{"geometry":"rect","text":{}}})", ShapeKind{with_text}},
      {R"({"kind":"auto","value":{"adjust":{"adj2":10,"adj1":7,"adj1":5},"geometry":"roundRect"}})",
       ShapeKind{adjusted}},
      {R"(["picture",{"media":7}])", picture(7)},
      {R"({"kind":"picture","value":{"media":4294967295,"props":{}}})", picture(4294967295u)},
      {R"({"value":{"children":[]},"kind":"group"})", ShapeKind{GroupShape{}}},
      {R"(["media",{"kind":"audio","media":2,"start":"onClick"}])", audio(2)},
      {R"({"kind":"connector","value":{}})", ShapeKind{model_prisk::connector::Connector{}}},
  });
}

// Output is `kind` then `value` whatever the input order, with adjustments sorted by name. Empty
// adjustments and picture properties at their defaults are dropped, so a brightness of 0 vanishes
// and 0.5 stays. An empty `children` list and a clip's start setting are written even so.
TEST(ShapeKindJson, WritesKindThenValueWithThePayloadsOmissions) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"value":{"geometry":"rect","adjust":{}},"kind":"auto"})", R"({"kind":"auto","value":{"geometry":"rect"}})"},
      {R"(["auto",{"adjust":{"adj2":10,"adj1":5},"geometry":"rect"}])",
       R"({"kind":"auto","value":{"geometry":"rect","adjust":{"adj1":5,"adj2":10}}})"},
      {R"(["auto",{"geometry":{"custom":{"paths":[]}},"text":{}}])",
       R"({"kind":"auto","value":{"geometry":{"custom":{"paths":[]}},"text":)" +
           json::to_text(model_prisk::text::TextBody{}) + "}}"},
      {R"(["picture",{"media":3,"props":{"brightness":0}}])", R"({"kind":"picture","value":{"media":3}})"},
      {R"(["picture",{"media":3,"props":{"brightness":0.5}}])",
       R"({"kind":"picture","value":{"media":3,"props":{"brightness":0.5}}})"},
      {R"({"value":{"children":[]},"kind":"group"})", R"({"kind":"group","value":{"children":[]}})"},
      {R"(["media",{"kind":"video","media":1}])",
       R"({"kind":"media","value":{"kind":"video","media":1,"start":"onClick"}})"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(rewritten<ShapeKind>(in), out) << in;
}

// Payloads of auto shapes and groups must be objects: an array or null is refused, although the
// outer choice itself may be an array. In the final list `std::nullopt` means that reading must
// fail, without fixing the message. Its first entry fails because the child has no `kind`.
TEST(ShapeKindJson, RefusesMissingPayloadsUnknownKindsAndNonObjectRecords) {
  expect_read_errors<ShapeKind>({
      {R"({"value":{"geometry":"rect"}})", "missing field `kind`"},
      {R"({"kind":"table"})", "missing field `value`"},
      {R"({"kind":"group","value":{}})", "missing field `children`"},
      {R"({"kind":"auto","value":{"adjust":{"adj":50000}}})", "missing field `geometry`"},
      {R"({"kind":"picture","value":{"props":{}}})", "missing field `media`"},
      {R"({"kind":"Auto","value":{"geometry":"rect"}})",
       "unknown variant `Auto`, expected one of `auto`, `picture`, `group`, `connector`, `table`, `chart`, `media`"},
      {R"({"kind":"auto","kind":"auto","value":{"geometry":"rect"}})", "duplicate field `kind`"},
      {R"({"kind":"auto","value":{"geometry":"rect","geometry":"ellipse"}})", "duplicate field `geometry`"},
      {R"({"kind":"group","value":[[]]})", "invalid type: sequence, expected struct variant ShapeKind::Group"},
      {R"({"kind":"auto","value":null})", "invalid type: null, expected struct variant ShapeKind::Auto"},
      {R"({"kind":"picture","value":{"media":-1}})", "invalid value: integer `-1`, expected u32"},
      {R"({"kind":"auto","value":{"geometry":"rect","adjust":{"adj":0.5}}})",
       "invalid type: floating point `0.5`, expected i64"},
      {R"(["group"])", "invalid length 1, expected adjacently tagged enum ShapeKind"},
      {R"("auto")", R"(invalid type: string "auto", expected adjacently tagged enum ShapeKind)"},
  });
  // A group child that does not read fails the whole kind.
  expect_reads<ShapeKind>({
      {R"({"kind":"group","value":{"children":[{"id":1,"transform":[0,0,1,1]}]}})", std::nullopt},
      {R"(["group",{"children":[],"children":[]}])", std::nullopt},
      {R"(["group",{"children":[]},1])", std::nullopt},
  });
}

TEST(ShapeKindEquality, PayloadsCompareDeeply) {
  PictureShape nan_picture{MediaId{1}, {}};
  nan_picture.props.brightness = std::nan("");
  // A NaN differs even from itself, so two copies of one payload are unequal. Comparing bytes
  // would call them equal.
  EXPECT_NE(ShapeKind{nan_picture}, ShapeKind{nan_picture});
  EXPECT_NE(picture(1), picture(2));
  EXPECT_NE(rect(), picture(1));
  // An adjustment written out as 0 is not the same as having none.
  EXPECT_NE(rect(), ShapeKind(AutoShape{NamedPreset::Rect, {{"adj", 0}}, std::nullopt}));
}

// Groups nest to any depth, round-trip whole, and copy deeply.
TEST(ShapeKindGroups, NestedGroupsRoundTripAndCopyDeeply) {
  Shape inner = child(2, GroupShape{{child(3, rect()), child(4, picture(9))}});
  const ShapeKind outer = GroupShape{{std::move(inner), child(5, rect())}};
  auto back = json::from_text<ShapeKind>(json::to_text(outer));
  // Fatal on failure, since the next line dereferences the result.
  ASSERT_TRUE(back.has_value()) << back.error().text();
  EXPECT_EQ(*back, outer);

  // The change is made two levels down, where a copy that shared its nested children would alter
  // `outer` as well. The source is looked at directly below, because the inequality alone would
  // not show which side holds the new picture.
  ShapeKind copy = outer;
  auto& inner_copy = std::get<GroupShape>(std::get<GroupShape>(copy).children[0].kind);
  inner_copy.children[1].kind = picture(10);
  EXPECT_NE(copy, outer);
  const auto& inner_source = std::get<GroupShape>(std::get<GroupShape>(outer).children[0].kind);
  EXPECT_EQ(inner_source.children[1].kind, picture(9));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
