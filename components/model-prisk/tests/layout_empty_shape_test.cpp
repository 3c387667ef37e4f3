#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/layout/placeholder_def.hpp"
#include "model_prisk/shape/shape.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::layout::PlaceholderDef;
using model_prisk::layout::PlaceholderKind;
using model_prisk::master::LevelStyle;

// A definition that sets everything a shape must not take over: text defaults, level overrides,
// the flags and the prompt.
PlaceholderDef busy(PlaceholderKind kind, std::uint32_t idx) {
  PlaceholderDef d;
  d.kind = kind;
  d.idx = idx;
  d.transform = {10, 20, 300, 400, 30, true, false};
  d.body_defaults.anchor = model_prisk::text::Anchor::Bottom;
  d.body_defaults.insets = {0, 0, 0, 0};
  d.run_defaults.size = 1200;
  d.paragraph_defaults.alignment = model_prisk::text::Alignment::Center;
  d.text_only = true;
  d.vertical = true;
  d.prompt = "Click to add text";
  LevelStyle bold;
  bold.run.bold = true;
  d.levels = {bold};
  return d;
}

// The whole shape as written, so every field that must stay unset is seen to be unset.
TEST(PlaceholderEmptyShape, TakesFrameBodyPropsKindAndIndexOnly) {
  const std::string frame = R"({"x":10,"y":20,"w":300,"h":400,"rotationDeg":30.0,"flipH":true})";
  const std::string kind =
      R"({"kind":"auto","value":{"geometry":"rect","text":{"props":{"anchor":"bottom","wrap":true,)"
      R"("insets":{"left":0,"top":0,"right":0,"bottom":0},"autofit":"none"},"paragraphs":[{"runs":[]}]}}})";
  const std::string rest = R"(,"fill":{"kind":"none"},"line":{"fill":{"kind":"none"},"width":12700,"dash":"solid"})";
  struct Case {
    PlaceholderDef def;
    std::string shape;
  };
  const std::vector<Case> cases = {
      {busy(PlaceholderKind::Body, 12), R"({"id":0,"name":"","transform":)" + frame + R"(,"kind":)" + kind + rest +
                                            R"(,"placeholder":"body","placeholderIdx":12})"},
      // Index 0 means no index: the shape carries none, rather than 0.
      {busy(PlaceholderKind::DateTime, 0),
       R"({"id":0,"name":"","transform":)" + frame + R"(,"kind":)" + kind + rest + R"(,"placeholder":"dateTime"})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(json::to_text(c.def.empty_shape()), c.shape);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
