#pragma once
// Writing a slide's p:timing: the flat animation list becomes effects grouped into click groups and
// sub-groups, one main sequence, one interactive sequence per trigger, a media node per audio or
// video shape and the build list.
#include <cstdint>
#include <expected>
#include <map>
#include <span>
#include <vector>

#include "model_prisk/anim/animation.hpp"
#include "model_prisk/clip/media_clip.hpp"
#include "model_prisk/node_id.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::anim {

using model_prisk::NodeId;
using model_prisk::anim::Animation;

struct Paragraph {
  bool non_empty = false;  // holds a run that is not an empty text run
  std::uint8_t level = 0;  // 0 the first outline level
};

// What the slide writer wrote for one shape.
struct Target {
  std::vector<Paragraph> paragraphs;
  std::uint32_t spid = 0;
  bool has_text = false;
  bool placeholder = false;
};

struct MediaTarget {
  model_prisk::clip::MediaClip clip;
  std::uint32_t spid = 0;
  // The length written for the command that starts the clip, in ms.
  std::uint32_t play_ms = 1;
};

// One effect node to write: an animation on its whole shape, on one paragraph or on the shape's
// background, or the play node of a clip that starts automatically or in the click sequence.
struct Eff {
  enum class What : std::uint8_t { Whole, Paragraph, Background, ClipStart };
  What what = What::Whole;
  const Animation* animation = nullptr;
  std::uint32_t paragraph = 0;
  const MediaTarget* media = nullptr;
  model_prisk::anim::Trigger trigger = model_prisk::anim::Trigger::OnClick;
};

using SubGroup = std::vector<Eff>;
using ClickGroup = std::vector<SubGroup>;

// The steps of a text build: each a list of paragraph indices.
std::vector<std::vector<std::uint32_t>> build_steps(std::span<const Paragraph> paragraphs, bool reverse,
                                                    std::uint8_t level);

// Click groups: an onClick effect starts a new one, afterPrevious a new sub-group, withPrevious
// joins the last sub-group.
std::vector<ClickGroup> group(std::span<const Eff> effects);

// Fails, having written nothing, with the id of an animation whose shape or trigger shape has no
// target on the slide.
std::expected<void, NodeId> write_timing(xml::XmlOut& out, std::span<const Animation> animations,
                                         const std::map<NodeId, Target>& targets, std::span<const MediaTarget> media);

}  // namespace fmt_pptx::anim
