#pragma once
// TimingWriter: writes the timing nodes of one slide's p:timing, numbering every p:cTn 1, 2, 3, …
// in document order, and the behaviour elements an effect node holds.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fmt_pptx/anim/timing_map.hpp"
#include "model_prisk/anim/animation.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::anim {

using xml::Attr;

// What a behaviour acts on: a whole shape, one of its paragraphs or its background.
struct BehaviourTarget {
  enum class Part : std::uint8_t { Whole, Paragraph, Background };
  std::string spid;
  Part part = Part::Whole;
  std::uint32_t paragraph = 0;
};

class TimingWriter {
 public:
  explicit TimingWriter(xml::XmlOut& out) : out_(out) {}

  xml::XmlOut& out() { return out_; }

  // p:cTn with the next id first, then the node's attributes: a start tag (the caller ends it) or
  // empty.
  void ctn_start(const TimeNode& node);
  void ctn_empty(const TimeNode& node);

  enum class AutoReverse : bool { No, Yes };
  enum class Hold : bool { No, Yes };
  void bhvr_ctn(std::string_view dur, std::uint32_t delay, AutoReverse auto_rev, Hold hold);
  void target(const BehaviourTarget& target);
  void set_visibility(const BehaviourTarget& target, std::string_view value, std::uint32_t delay);
  void set_attr(const BehaviourTarget& target, std::string_view name, std::string_view value, std::string_view dur,
                Hold hold);
  enum class Additive : bool { No, Yes };
  void anim(const BehaviourTarget& target, std::string_view name, std::string_view from, std::string_view to,
            std::string_view dur, Additive additive, AutoReverse auto_rev);
  void filter(const BehaviourTarget& target, std::string_view transition, std::string_view filter,
              std::string_view dur);
  void anim_effect(const BehaviourTarget& target, std::string_view dur) { filter(target, "out", "image", dur); }
  void anim_clr_to(const BehaviourTarget& target, std::string_view name, std::string_view colour, std::string_view dur,
                   AutoReverse auto_rev);
  void anim_rot(const BehaviourTarget& target, std::int64_t by, std::string_view dur, std::uint32_t delay);
  void scale(const BehaviourTarget& target, std::string_view v, std::string_view dur, AutoReverse auto_rev);
  void colour_space(const BehaviourTarget& target, std::string_view s, std::string_view l, std::string_view dur);
  void motion(const BehaviourTarget& target, std::string_view path, std::string_view dur);
  // `dur`: the command's length, "1" but for a clip's play command that keeps its clip's length.
  void command(const BehaviourTarget& target, std::string_view cmd, std::string_view dur = "1");

  // The behaviours of one animation's effect node.
  void behaviours(const model_prisk::anim::Animation& animation, const BehaviourTarget& target);

 private:
  void attr_names(std::initializer_list<std::string_view> names);
  xml::XmlOut& out_;
  std::uint32_t next_id_ = 1;
};

}  // namespace fmt_pptx::anim
