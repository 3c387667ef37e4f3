#pragma once
// The attributes of the timing elements, declared once per element in a table (timing_map.cpp) from
// which the timing reader and the timing writer both come: a time node (p:cTn), a build entry
// (p:bldP) and a media node (p:cMediaNode). Reading is tolerant: an attribute that is absent or
// cannot be read leaves its member empty.
#include <cstdint>
#include <optional>
#include <string>

#include "xml/map.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::anim {

// The node types the reader tells apart and the writer writes; any other reads as none.
enum class NodeType : std::uint8_t { TmRoot, MainSeq, InteractiveSeq, ClickEffect, WithEffect, AfterEffect };
enum class Restart : std::uint8_t { Always, WhenNotActive, Never };
enum class Fill : std::uint8_t { Remove, Freeze, Hold, Transition };

// The attributes of a p:cTn but its id, which the writer numbers.
struct TimeNode {
  std::optional<std::uint32_t> preset_id = std::nullopt;
  std::optional<std::string> preset_class = std::nullopt;
  std::optional<std::uint32_t> preset_subtype = std::nullopt;
  std::optional<std::string> duration = std::nullopt;      // milliseconds or "indefinite"
  std::optional<std::string> repeat_count = std::nullopt;  // thousandths of a play or "indefinite"
  bool auto_reverse = false;
  std::optional<Restart> restart = std::nullopt;
  std::optional<Fill> fill = std::nullopt;
  std::optional<std::string> event_filter = std::nullopt;
  std::optional<bool> display = std::nullopt;
  std::optional<std::uint32_t> group_id = std::nullopt;
  std::optional<NodeType> node_type = std::nullopt;
  std::optional<std::string> bookmark = std::nullopt;  // the media bookmark an interactive sequence starts on
  bool operator==(const TimeNode&) const = default;
};

TimeNode read_time_node(const xml::El& ctn);
// The pairs after the id, in the order they are written.
void write_time_node(xml::map::Attrs& out, const TimeNode& node);

enum class BuildKind : std::uint8_t { AllAtOnce, Paragraph };

// One p:bldP: how a shape's text is built for the effects of one group id.
struct BuildEntry {
  std::optional<std::uint32_t> spid = std::nullopt;
  std::optional<std::uint32_t> group_id = std::nullopt;
  std::optional<BuildKind> build = std::nullopt;  // none: the shape as a whole
  std::optional<std::uint32_t> level = std::nullopt;
  bool reverse = false;
  bool animate_background = false;
  bool operator==(const BuildEntry&) const = default;
};

BuildEntry read_build_entry(const xml::El& bld_p);
void write_build_entry(xml::XmlOut& out, const BuildEntry& entry);

// The attributes of a p:cMediaNode.
struct MediaNode {
  std::optional<std::uint32_t> volume = std::nullopt;  // 100000 full volume
  bool mute = false;
  std::optional<std::uint32_t> slides = std::nullopt;  // how many slides it plays across
  std::optional<bool> shown_when_stopped = std::nullopt;
  bool operator==(const MediaNode&) const = default;
};

MediaNode read_media_node(const xml::El& media_node);
void write_media_node(xml::map::Attrs& out, const MediaNode& node);

}  // namespace fmt_pptx::anim
