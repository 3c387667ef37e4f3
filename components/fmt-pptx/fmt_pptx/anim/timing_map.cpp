#include "fmt_pptx/anim/timing_map.hpp"

#include <string_view>
#include <utility>

namespace fmt_pptx::anim {

// The tables, under a name of their own: the library is compiled in batches of files.
namespace timing_table {

namespace map = xml::map;

constexpr map::Convert<std::string> kText{
    [](std::string_view text) -> std::optional<std::string> { return std::string(text); },
    [](const std::string& text) { return text; }};

constexpr auto kNodeType = map::names<NodeType>({{NodeType::TmRoot, "tmRoot"},
                                                 {NodeType::MainSeq, "mainSeq"},
                                                 {NodeType::InteractiveSeq, "interactiveSeq"},
                                                 {NodeType::ClickEffect, "clickEffect"},
                                                 {NodeType::WithEffect, "withEffect"},
                                                 {NodeType::AfterEffect, "afterEffect"}});
constexpr auto kRestart = map::names<Restart>(
    {{Restart::Always, "always"}, {Restart::WhenNotActive, "whenNotActive"}, {Restart::Never, "never"}});
constexpr auto kFill = map::names<Fill>(
    {{Fill::Remove, "remove"}, {Fill::Freeze, "freeze"}, {Fill::Hold, "hold"}, {Fill::Transition, "transition"}});
constexpr auto kBuild = map::names<BuildKind>({{BuildKind::AllAtOnce, "allAtOnce"}, {BuildKind::Paragraph, "p"}});

// In the order they are written, after the id.
constexpr auto kTimeNode = map::attributes<TimeNode>(
    map::attr("presetID", &TimeNode::preset_id, map::u32), map::attr("presetClass", &TimeNode::preset_class, kText),
    map::attr("presetSubtype", &TimeNode::preset_subtype, map::u32), map::attr("dur", &TimeNode::duration, kText),
    map::attr("repeatCount", &TimeNode::repeat_count, kText),
    map::attr("autoRev", &TimeNode::auto_reverse, map::bool01, map::omit_if_equal(false)),
    map::attr("restart", &TimeNode::restart, kRestart), map::attr("fill", &TimeNode::fill, kFill),
    map::attr("evtFilter", &TimeNode::event_filter, kText), map::attr("display", &TimeNode::display, map::bool01),
    map::attr("grpId", &TimeNode::group_id, map::u32), map::attr("nodeType", &TimeNode::node_type, kNodeType),
    map::attr("p14:bmkName", &TimeNode::bookmark, kText));

constexpr auto kBuildEntry = map::attributes<BuildEntry>(
    map::attr("spid", &BuildEntry::spid, map::u32), map::attr("grpId", &BuildEntry::group_id, map::u32),
    map::attr("build", &BuildEntry::build, kBuild), map::attr("bldLvl", &BuildEntry::level, map::u32),
    map::attr("rev", &BuildEntry::reverse, map::bool01, map::omit_if_equal(false)),
    map::attr("animBg", &BuildEntry::animate_background, map::bool01, map::omit_if_equal(false)));

constexpr auto kMediaNode =
    map::attributes<MediaNode>(map::attr("vol", &MediaNode::volume, map::u32),
                               map::attr("mute", &MediaNode::mute, map::bool01, map::omit_if_equal(false)),
                               map::attr("numSld", &MediaNode::slides, map::u32),
                               map::attr("showWhenStopped", &MediaNode::shown_when_stopped, map::bool01));

}  // namespace timing_table

TimeNode read_time_node(const xml::El& ctn) {
  TimeNode node;
  xml::map::read_attributes(ctn, node, timing_table::kTimeNode);
  return node;
}

void write_time_node(xml::map::Attrs& out, const TimeNode& node) {
  xml::map::write_attributes(out, node, timing_table::kTimeNode);
}

BuildEntry read_build_entry(const xml::El& bld_p) {
  BuildEntry entry;
  xml::map::read_attributes(bld_p, entry, timing_table::kBuildEntry);
  return entry;
}

void write_build_entry(xml::XmlOut& out, const BuildEntry& entry) {
  xml::map::Attrs attrs;
  xml::map::write_attributes(attrs, entry, timing_table::kBuildEntry);
  out.empty("p:bldP", xml::map::views(attrs));
}

MediaNode read_media_node(const xml::El& media_node) {
  MediaNode node;
  xml::map::read_attributes(media_node, node, timing_table::kMediaNode);
  return node;
}

void write_media_node(xml::map::Attrs& out, const MediaNode& node) {
  xml::map::write_attributes(out, node, timing_table::kMediaNode);
}

}  // namespace fmt_pptx::anim
