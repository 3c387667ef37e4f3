#pragma once
// Helpers of the animation timing tests: animations built field by field, a slide's targets, and
// the written p:timing parsed back into a tree.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/anim/write_timing.hpp"

namespace fmt_pptx_testing {

using model_prisk::NodeId;
using model_prisk::anim::Animation;
using model_prisk::anim::AnimationKind;
using model_prisk::anim::Effect;
using model_prisk::anim::Trigger;
using xml::El;

inline Animation animation(std::uint64_t id, std::uint64_t shape, AnimationKind kind, Effect effect,
                           Trigger trigger = Trigger::OnClick, std::uint32_t ms = 500) {
  Animation a;
  a.id = NodeId{id};
  a.shape = NodeId{shape};
  a.kind = kind;
  a.effect = effect;
  a.trigger = trigger;
  a.duration_ms = ms;
  return a;
}

// A text shape with non-empty paragraphs of these levels, written with shape id `spid`.
inline fmt_pptx::anim::Target text_target(std::uint32_t spid, std::vector<std::uint8_t> levels = {0}) {
  fmt_pptx::anim::Target t;
  t.spid = spid;
  t.has_text = true;
  for (auto level : levels) t.paragraphs.push_back({true, level});
  return t;
}

// The p:timing written for the animations, parsed.
inline xml::El timing_of(const std::vector<Animation>& animations,
                         const std::map<NodeId, fmt_pptx::anim::Target>& targets,
                         const std::vector<fmt_pptx::anim::MediaTarget>& media = {}) {
  std::string xml = written([&](auto& out) {
    auto result = fmt_pptx::anim::write_timing(out, animations, targets, media);
    EXPECT_TRUE(result) << "animation " << result.error().value;
  });
  auto parsed = xml::parse(xml, "/ppt/slides/slide1.xml");
  EXPECT_TRUE(parsed) << xml;
  return parsed ? *parsed : xml::El{};
}

// Every p:cTn in document order.
inline std::vector<const xml::El*> ctns(const xml::El& el) {
  std::vector<const xml::El*> out;
  for (const auto* child : el.elements()) {
    if (child->name == "cTn") out.push_back(child);
    auto more = ctns(*child);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

inline std::string attr(const xml::El* el, std::string_view name) {
  return el ? std::string(el->attr(name).value_or("-")) : "<none>";
}

}  // namespace fmt_pptx_testing
