// The shape-level kinds: members that may be left out, the keys that differ between kinds, pairs
// and maps, the arrangement choices, and the array lengths each kind takes.
#include <gtest/gtest.h>

#include <string>

#include "command_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace prisk_core::command;
using model_prisk::NodeId;
using prisk_core_test::expect_fails;
using prisk_core_test::expect_reads;
using prisk_core_test::read_kind;

const model_prisk::shape::Transform square{0, 0, 100, 100};

TEST(ShapeCommands, MembersAndTheirKeys) {
  expect_reads({
      {R"({"type":"deleteShapes","ids":[]})", DeleteShapes{}},
      {R"({"type":"setTransform","shapes":[[7,{"x":0,"y":0,"w":100,"h":100}]]})", SetTransform{{{NodeId(7), square}}}},
      {R"({"type":"setShapeStyle","shapes":[3]})", SetShapeStyle{{NodeId(3)}, {}, {}}},
      // Null is not absence: it takes the fill away, or puts the default outline back.
      {R"({"type":"setShapeStyle","shapes":[3],"fill":null})",
       SetShapeStyle{{NodeId(3)}, Tristate<model_prisk::shape::Fill>::null(), {}}},
      {R"(["setShapeStyle",[3],{"kind":"none"},null])",
       SetShapeStyle{
           {NodeId(3)}, Tristate<model_prisk::shape::Fill>::of({}), Tristate<model_prisk::shape::Line>::null()}},
      {R"({"type":"setAltText","shape":3})", SetAltText{NodeId(3), std::nullopt}},
      {R"(["setAltText",3,""])", SetAltText{NodeId(3), ""}},
      {R"({"type":"setGeometry","shapes":[3],"adjust":{"adj":25000,"adj":30000}})",
       SetGeometry{{NodeId(3)}, std::nullopt, core_model::geometry::Adjusts{{"adj", 30000}}}},
      {R"({"type":"setLockAspect","shapes":[3],"locked":false})", SetLockAspect{{NodeId(3)}, false}},
  });
  expect_fails({
      {R"({"type":"deleteShapes","shapes":[5]})", "missing field `ids`"},
      {R"({"type":"setTransform","shapes":[{"id":7,"x":0,"y":0,"w":100,"h":100}]})",
       "invalid type: map, expected a tuple of size 2"},
      {R"({"type":"setShapesHidden","shapes":[3],"hidden":1})", "invalid type: integer `1`, expected a boolean"},
      {R"({"type":"setShapesHidden","shapes":[3]})", "missing field `hidden`"},
      {R"({"type":"setLockAspect","shapes":[3],"lock":true})", "missing field `locked`"},
      {R"(["setShapeStyle"])", "invalid length 0, expected struct variant PriskCommand::SetShapeStyle with 3 elements"},
      {R"(["setGeometry",[3],null,null,1])", "invalid length 4, expected 3 elements in sequence"},
      {R"(["setTransform",[],[]])", "invalid length 2, expected 1 element in sequence"},
  });
}

TEST(ArrangeCommands, ChoicesAndIds) {
  using model_prisk::shape::AlignMode;
  expect_reads({
      {R"({"type":"zOrder","shapes":[5,6],"op":"bringToFront"})", ZOrder{{NodeId(5), NodeId(6)}, ZOp::BringToFront}},
      {R"({"type":"zOrder","shapes":[],"op":{"sendToBack":null}})", ZOrder{{}, ZOp::SendToBack}},
      {R"(["align",[3,4],"centerH","slide"])", Align{{NodeId(3), NodeId(4)}, AlignMode::CenterH, AlignTarget::Slide}},
      {R"({"type":"align","shapes":[5],"mode":"left","to":{"selection":{}}})",
       Align{{NodeId(5)}, AlignMode::Left, AlignTarget::Selection}},
      {R"({"type":"distribute","shapes":[1,2,3],"axis":"vertical"})",
       Distribute{{NodeId(1), NodeId(2), NodeId(3)}, model_prisk::shape::Axis::Vertical}},
      {R"({"type":"group","shapes":[4],"newId":-1})", Group{{NodeId(4)}, -1}},
      {R"(["ungroup",9])", Ungroup{NodeId(9)}},
  });
  expect_fails({
      {R"({"type":"zOrder","shapes":[5],"op":"BringToFront"})",
       "unknown variant `BringToFront`, expected one of `bringForward`, `sendBackward`, `bringToFront`, `sendToBack`"},
      {R"({"type":"zOrder","shapes":[5],"op":2})", "invalid type: integer `2`, expected string or map"},
      {R"({"type":"zOrder","shapes":[5],"op":{"sendToBack":1}})", "invalid type: integer `1`, expected unit variant"},
      {R"({"type":"zOrder","shapes":[5],"op":{}})", "invalid value: map, expected map with a single key"},
      {R"({"type":"align","shapes":[5],"mode":"left","to":"Slide"})",
       "unknown variant `Slide`, expected `slide` or `selection`"},
      {R"({"type":"group","shapes":[4],"newId":1.5})", "invalid type: floating point `1.5`, expected i64"},
      {R"({"type":"group","shapes":[4],"newId":"x"})", R"(invalid type: string "x", expected i64)"},
      {R"({"type":"group","shapes":[4],"newId":9223372036854775808})",
       "invalid value: integer `9223372036854775808`, expected i64"},
      {R"(["zOrder",[5]])", "invalid length 1, expected struct variant PriskCommand::ZOrder with 2 elements"},
      {R"({"type":"align","shapes":[5],"mode":"middle","to":"slide"})",
       "unknown variant `middle`, expected one of `left`, `centerH`, `right`, `top`, `centerV`, `bottom`"},
      {R"({"type":"align","shapes":[5],"mode":"left","to":{"slide":1}})",
       "invalid type: integer `1`, expected unit variant"},
      {R"({"type":"distribute","shapes":[5],"axis":"Horizontal"})",
       "unknown variant `Horizontal`, expected `horizontal` or `vertical`"},
      {R"(["align",[5],"left","slide",1])", "invalid length 4, expected 3 elements in sequence"},
  });
}

TEST(TextCommands, RangesAndPatches) {
  auto paragraphs = read_kind<SetParagraphProps>(R"(["setParagraphProps",7,[0,2],{"alignment":"center"}])");
  ASSERT_TRUE(paragraphs);
  EXPECT_EQ(paragraphs->paragraphs, (std::vector<std::uint32_t>{0, 2}));
  EXPECT_EQ(paragraphs->patch.alignment.value(), model_prisk::text::Alignment::Center);

  auto run = read_kind<SetRunProps>(R"({"type":"setRunProps","shape":1,"paragraph":0,"from":5,"to":2,"patch":{}})");
  ASSERT_TRUE(run);
  EXPECT_EQ(run->from, 5u);
  EXPECT_EQ(run->to, 2u);
  EXPECT_TRUE(run->patch == core_model::run::RunProperties{});

  expect_fails({
      {R"({"type":"setRunProps","shape":1,"paragraph":-1,"from":0,"to":0,"patch":{}})",
       "invalid value: integer `-1`, expected u32"},
      {R"({"type":"setParagraphProps","shape":1,"paragraphs":[],"patch":"center"})",
       R"(invalid type: string "center", expected struct TextParagraphPatch)"},
      {R"(["setRunProps",1,0,0,0])",
       "invalid length 4, expected struct variant PriskCommand::SetRunProps with 5 elements"},
      {R"({"type":"setTextBody","shape":1,"selection":3})", "missing field `body`"},
  });
}

TEST(LinkCommands, LinksAndActionsMayBeLeftOut) {
  expect_reads({
      {R"(["setHyperlink",4,0,2,9])", SetHyperlink{NodeId(4), 0, 2, 9, std::nullopt}},
      {R"(["setClickAction",[4]])", SetClickAction{{NodeId(4)}, std::nullopt}},
      {R"({"type":"setClickAction","shapes":[],"action":null})", SetClickAction{{}, std::nullopt}},
  });
  expect_fails({
      {R"(["setHyperlink",4,0,2])",
       "invalid length 3, expected struct variant PriskCommand::SetHyperlink with 5 elements"},
      {R"({"type":"setConnector","shape":4,"patch":3})", "invalid type: integer `3`, expected struct ConnectorPatch"},
      {R"({"type":"setConnector","shape":4})", "missing field `patch`"},
  });
}

TEST(PictureChartAndMediaCommands, OptionalAndDefaultedMembers) {
  expect_reads({
      {R"({"type":"insertPicture","slide":1,"contentType":"image/png","bytesBase64":"","newId":-3,"transform":null})",
       InsertPicture{NodeId(1), "image/png", "", std::nullopt, std::nullopt, -3}},
      {R"({"type":"resetPicture","shapes":[2]})", ResetPicture{{NodeId(2)}, false}},
      {R"({"type":"cropPicture","shape":2,"crop":{}})", CropPicture{NodeId(2), {}, std::nullopt}},
      {R"({"type":"insertMedia","slide":1,"contentType":"video/mp4","bytesBase64":"AA==","newId":5})",
       InsertMedia{NodeId(1), "video/mp4", "AA==", std::nullopt, 5}},
      {R"(["setMediaPoster",6])", SetMediaPoster{NodeId(6), std::nullopt, std::nullopt}},
  });
  expect_fails({
      {R"({"type":"resetPicture","shapes":[2],"size":null})", "invalid type: null, expected a boolean"},
      {R"({"type":"insertPicture","slide":1,"contentType":"image/png","bytesBase64":""})", "missing field `newId`"},
      {R"({"type":"setPictureProps","shapes":[2],"patch":[]  ,"patch":{}})", "duplicate field `patch`"},
      {R"({"type":"setPictureProps","shapes":[2],"patch":null})", "invalid type: null, expected struct PicturePatch"},
      {R"({"type":"setMediaProps","shapes":[2],"patch":{"volume":-1}})", "invalid value: integer `-1`, expected u32"},
      {R"({"type":"insertChart","slide":1,"newId":-1})", "missing field `kind`"},
  });
}

TEST(TableCommands, SpansDefaultToOne) {
  expect_reads({
      {R"({"type":"setTableCellProps","shape":5,"row":0,"col":0,"patch":{}})",
       SetTableCellProps{NodeId(5), 0, 0, 1, 1, {}}},
      {R"({"type":"setTableGrid","shape":5,"rowHeights":[10,20]})",
       SetTableGrid{NodeId(5), std::nullopt, std::vector<core_model::units::Emu>{10, 20}}},
      {R"({"type":"insertTableRow","shape":5,"index":0})", InsertTableRow{NodeId(5), 0}},
  });
  expect_fails({
      {R"({"type":"setTableCellProps","shape":5,"row":0,"col":0,"rowSpan":null,"patch":{}})",
       "invalid type: null, expected u32"},
      {R"({"type":"setTableCellProps","shape":5,"row":0,"col":0,"patch":"bold"})",
       R"(invalid type: string "bold", expected struct TableCellPatch)"},
      {R"({"type":"setTableStyle","shape":5,"styleId":null})", "missing field `look`"},
      {R"(["setTableCellProps",5,1,2,3])",
       "invalid length 5, expected struct variant PriskCommand::SetTableCellProps with 6 elements"},
      {R"(["mergeTableCells",5,0,0,2])",
       "invalid length 4, expected struct variant PriskCommand::MergeTableCells with 5 elements"},
      {R"(["deleteTableCol",5,0,1])", "invalid length 3, expected 2 elements in sequence"},
  });
}

using namespace prisk_core::command;
using model_prisk::NodeId;
using prisk_core_test::expect_fails;
using prisk_core_test::read_kind;
using prisk_core_test::read_value;

constexpr const char* frame = R"("transform":{"x":0,"y":0,"w":10,"h":10})";

std::string new_shape(const std::string& kind) {
  return std::string(R"({"id":-1,)") + frame + R"(,"kind":)" + kind + "}";
}

TEST(NewShape, OnlyIdFrameAndKindGiven) {
  auto shape = read_value<NewShape>(new_shape(R"({"kind":"auto","value":{"geometry":"rect"}})"));
  ASSERT_TRUE(shape) << shape.error().message();
  EXPECT_EQ(shape->id, -1);
  EXPECT_EQ(shape->name, "");
  EXPECT_EQ(shape->fill, model_prisk::shape::Fill{});
  EXPECT_EQ(shape->line, model_prisk::shape::Line{});
  EXPECT_EQ(shape->line.width, 12700);
  EXPECT_FALSE(shape->placeholder || shape->placeholder_idx || shape->alt || shape->click_action || shape->text_color);
  EXPECT_FALSE(shape->hidden || shape->lock_aspect);
  const auto& auto_shape = std::get<NewShapeKind::Auto>(shape->kind);
  EXPECT_TRUE(auto_shape.adjust.empty());
  EXPECT_FALSE(auto_shape.text);

  auto command = read_kind<AddShape>(R"({"type":"addShape","slide":256,"index":null,"shape":)" +
                                     new_shape(R"({"value":{"geometry":"rect"},"kind":"auto"})") + "}");
  ASSERT_TRUE(command);
  EXPECT_EQ(command->slide, NodeId(256));
  EXPECT_EQ(command->index, std::nullopt);
  EXPECT_TRUE(command->shape == *shape);

  expect_fails({
      {R"(["addShape",256])", "invalid length 1, expected struct variant PriskCommand::AddShape with 3 elements"},
      {R"({"type":"addShape","slide":1,"shape":{"id":-1,"kind":{"kind":"auto","value":{"geometry":"rect"}}}})",
       "missing field `transform`"},
  });
  expect_fails<NewShape>({
      {new_shape(R"({"kind":"auto","value":{"geometry":"rect"}})").insert(1, R"("hidden":null,)"),
       "invalid type: null, expected a boolean"},
  });
  auto no_idx = read_value<NewShape>(new_shape(R"(["group",{"children":[]}])").insert(1, R"("placeholderIdx":null,)"));
  ASSERT_TRUE(no_idx) << no_idx.error().message();
  EXPECT_EQ(no_idx->placeholder_idx, std::nullopt);
}

TEST(NewShapeKind, FormsAndMessages) {
  auto connector = read_value<NewShapeKind>(R"({"kind":"connector","value":{}})");
  ASSERT_TRUE(connector) << connector.error().message();
  const auto& c = std::get<NewShapeKind::Connector>(*connector);
  EXPECT_EQ(c.bends, 2);
  EXPECT_EQ(c.kind, core_model::geometry::ConnectorKind::Straight);
  EXPECT_FALSE(c.start || c.end);

  auto picture = read_value<NewShapeKind>(R"({"kind":{"picture":null},"value":{"media":3}})");
  ASSERT_TRUE(picture) << picture.error().message();
  EXPECT_EQ(std::get<NewShapeKind::Picture>(*picture).media, core_model::media::MediaId(3));
  EXPECT_EQ(std::get<NewShapeKind::Picture>(*picture).props, model_prisk::picture::PictureProps{});

  for (const char* group : {R"(["group",{"children":[]}])", R"([2,{"children":[]}])"}) {
    auto g = read_value<NewShapeKind>(group);
    ASSERT_TRUE(g) << group << ": " << g.error().message();
    EXPECT_TRUE(std::get<NewShapeKind::Group>(*g).children.empty()) << group;
  }
  auto nested =
      read_value<NewShapeKind>(R"({"kind":"group","value":{"children":[)" +
                               new_shape(R"({"kind":"connector","value":{"start":{"shape":-1,"site":2}}})") + "]}}");
  ASSERT_TRUE(nested) << nested.error().message();
  const auto& child = std::get<NewShapeKind::Group>(*nested).children.at(0);
  EXPECT_EQ(std::get<NewShapeKind::Connector>(child.kind).start, (NewAttach{-1, 2}));

  expect_fails<NewShapeKind>({
      {R"({"kind":"auto","value":{"geometry":"rect"},"kind":"auto"})", "duplicate field `kind`"},
      {R"({"kind":"auto","value":{"geometry":"rect"},"value":{}})", "duplicate field `value`"},
      {R"({"kind":"auto","value":{},"value":{}})", "missing field `geometry`"},
      {R"({"kind":"auto"})", "missing field `value`"},
      {R"({"value":{}})", "missing field `kind`"},
      {"{}", "missing field `kind`"},
      {R"({"kind":"Auto","value":{"geometry":"rect"}})",
       "unknown variant `Auto`, expected one of `auto`, `picture`, `group`, `connector`, `table`, `chart`, `media`"},
      {R"({"kind":{"auto":1},"value":{}})", "invalid type: integer `1`, expected unit"},
      {R"({"kind":0,"value":{}})", "invalid type: integer `0`, expected string or map"},
      {R"([7,{}])", "invalid value: integer `7`, expected variant index 0 <= i < 7"},
      {"[]", "invalid length 0, expected adjacently tagged enum NewShapeKind"},
      {R"(["auto"])", "invalid length 1, expected adjacently tagged enum NewShapeKind"},
      {R"(["group",{"children":[]},1])", "invalid length 3, expected 2 elements in sequence"},
      {R"({"kind":"auto","value":["rect"]})", "invalid type: sequence, expected struct variant NewShapeKind::Auto"},
      {R"({"kind":"auto","value":{"geometry":"rect","adjust":null}})", "invalid type: null, expected a map"},
      {R"({"kind":"picture","value":{"media":-1}})", "invalid value: integer `-1`, expected u32"},
      {R"({"kind":"picture","value":{}})", "missing field `media`"},
      {R"({"kind":"group","value":{}})", "missing field `children`"},
      {R"("auto")", R"(invalid type: string "auto", expected adjacently tagged enum NewShapeKind)"},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
