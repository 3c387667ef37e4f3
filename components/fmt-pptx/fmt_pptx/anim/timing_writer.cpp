#include "fmt_pptx/anim/timing_writer.hpp"

namespace fmt_pptx::anim {

namespace {
xml::map::Attrs with_id(std::uint32_t id, const TimeNode& node) {
  xml::map::Attrs all{{"id", std::to_string(id)}};
  write_time_node(all, node);
  return all;
}
}  // namespace

void TimingWriter::ctn_start(const TimeNode& node) { out_.start("p:cTn", xml::map::views(with_id(next_id_++, node))); }

void TimingWriter::ctn_empty(const TimeNode& node) { out_.empty("p:cTn", xml::map::views(with_id(next_id_++, node))); }

void TimingWriter::bhvr_ctn(std::string_view dur, std::uint32_t delay, AutoReverse auto_rev, Hold hold) {
  TimeNode node{.duration = std::string(dur), .auto_reverse = auto_rev == AutoReverse::Yes};
  if (hold == Hold::Yes) node.fill = Fill::Hold;
  if (delay == 0) {
    ctn_empty(node);
    return;
  }
  std::string d = std::to_string(delay);
  ctn_start(node);
  out_.start("p:stCondLst");
  out_.empty("p:cond", {{"delay", d}});
  out_.end("p:stCondLst");
  out_.end("p:cTn");
}

void TimingWriter::target(const BehaviourTarget& t) {
  out_.start("p:tgtEl");
  if (t.part == BehaviourTarget::Part::Whole) {
    out_.empty("p:spTgt", {{"spid", t.spid}});
  } else {
    out_.start("p:spTgt", {{"spid", t.spid}});
    if (t.part == BehaviourTarget::Part::Background) {
      out_.empty("p:bg");
    } else {
      std::string i = std::to_string(t.paragraph);
      out_.start("p:txEl");
      out_.empty("p:pRg", {{"st", i}, {"end", i}});
      out_.end("p:txEl");
    }
    out_.end("p:spTgt");
  }
  out_.end("p:tgtEl");
}

void TimingWriter::attr_names(std::initializer_list<std::string_view> names) {
  out_.start("p:attrNameLst");
  for (auto name : names) out_.text_el("p:attrName", {}, name);
  out_.end("p:attrNameLst");
}

void TimingWriter::set_visibility(const BehaviourTarget& t, std::string_view value, std::uint32_t delay) {
  std::string d = std::to_string(delay);
  out_.start("p:set");
  out_.start("p:cBhvr");
  ctn_start({.duration = "1", .fill = Fill::Hold});
  out_.start("p:stCondLst");
  out_.empty("p:cond", {{"delay", d}});
  out_.end("p:stCondLst");
  out_.end("p:cTn");
  target(t);
  attr_names({"style.visibility"});
  out_.end("p:cBhvr");
  out_.start("p:to");
  out_.empty("p:strVal", {{"val", value}});
  out_.end("p:to");
  out_.end("p:set");
}

void TimingWriter::set_attr(const BehaviourTarget& t, std::string_view name, std::string_view value,
                            std::string_view dur, Hold hold) {
  out_.start("p:set");
  out_.start("p:cBhvr");
  bhvr_ctn(dur, 0, AutoReverse::No, hold);
  target(t);
  attr_names({name});
  out_.end("p:cBhvr");
  out_.start("p:to");
  out_.empty("p:strVal", {{"val", value}});
  out_.end("p:to");
  out_.end("p:set");
}

void TimingWriter::anim(const BehaviourTarget& t, std::string_view name, std::string_view from, std::string_view to,
                        std::string_view dur, Additive additive, AutoReverse auto_rev) {
  out_.start("p:anim", {{"calcmode", "lin"}, {"valueType", "num"}});
  if (additive == Additive::Yes) out_.start("p:cBhvr", {{"additive", "base"}});
  else out_.start("p:cBhvr");
  bhvr_ctn(dur, 0, auto_rev, Hold::Yes);
  target(t);
  attr_names({name});
  out_.end("p:cBhvr");
  out_.start("p:tavLst");
  for (auto [tm, value] : {std::pair<std::string_view, std::string_view>{"0", from}, {"100000", to}}) {
    out_.start("p:tav", {{"tm", tm}});
    out_.start("p:val");
    if (value == "0") out_.empty("p:fltVal", {{"val", "0"}});
    else out_.empty("p:strVal", {{"val", value}});
    out_.end("p:val");
    out_.end("p:tav");
  }
  out_.end("p:tavLst");
  out_.end("p:anim");
}

void TimingWriter::filter(const BehaviourTarget& t, std::string_view transition, std::string_view filter,
                          std::string_view dur) {
  out_.start("p:animEffect", {{"transition", transition}, {"filter", filter}});
  out_.start("p:cBhvr");
  ctn_empty({.duration = std::string(dur)});
  target(t);
  out_.end("p:cBhvr");
  out_.end("p:animEffect");
}

void TimingWriter::anim_clr_to(const BehaviourTarget& t, std::string_view name, std::string_view colour,
                               std::string_view dur, AutoReverse auto_rev) {
  out_.start("p:animClr", {{"clrSpc", "rgb"}, {"dir", "cw"}});
  out_.start("p:cBhvr");
  bhvr_ctn(dur, 0, auto_rev, Hold::Yes);
  target(t);
  attr_names({name});
  out_.end("p:cBhvr");
  out_.start("p:to");
  out_.empty("a:srgbClr", {{"val", colour}});
  out_.end("p:to");
  out_.end("p:animClr");
}

void TimingWriter::anim_rot(const BehaviourTarget& t, std::int64_t by, std::string_view dur, std::uint32_t delay) {
  std::string b = std::to_string(by);
  out_.start("p:animRot", {{"by", b}});
  out_.start("p:cBhvr");
  bhvr_ctn(dur, delay, AutoReverse::No, Hold::Yes);
  target(t);
  attr_names({"r"});
  out_.end("p:cBhvr");
  out_.end("p:animRot");
}

void TimingWriter::scale(const BehaviourTarget& t, std::string_view v, std::string_view dur, AutoReverse auto_rev) {
  out_.start("p:animScale");
  out_.start("p:cBhvr");
  bhvr_ctn(dur, 0, auto_rev, Hold::Yes);
  target(t);
  out_.end("p:cBhvr");
  out_.empty("p:by", {{"x", v}, {"y", v}});
  out_.end("p:animScale");
}

void TimingWriter::colour_space(const BehaviourTarget& t, std::string_view s, std::string_view l,
                                std::string_view dur) {
  out_.start("p:animClr", {{"clrSpc", "hsl"}, {"dir", "cw"}});
  out_.start("p:cBhvr");
  bhvr_ctn(dur, 0, AutoReverse::No, Hold::Yes);
  target(t);
  attr_names({"fillcolor"});
  out_.end("p:cBhvr");
  out_.start("p:by");
  out_.empty("p:hsl", {{"h", "0"}, {"s", s}, {"l", l}});
  out_.end("p:by");
  out_.end("p:animClr");
}

void TimingWriter::motion(const BehaviourTarget& t, std::string_view path, std::string_view dur) {
  out_.start("p:animMotion", {{"origin", "layout"}, {"path", path}, {"pathEditMode", "relative"}, {"ptsTypes", ""}});
  out_.start("p:cBhvr");
  bhvr_ctn(dur, 0, AutoReverse::No, Hold::Yes);
  target(t);
  attr_names({"ppt_x", "ppt_y"});
  out_.end("p:cBhvr");
  out_.end("p:animMotion");
}

void TimingWriter::command(const BehaviourTarget& t, std::string_view cmd, std::string_view dur) {
  out_.start("p:cmd", {{"type", "call"}, {"cmd", cmd}});
  out_.start("p:cBhvr");
  ctn_empty({.duration = std::string(dur), .fill = Fill::Hold});
  target(t);
  out_.end("p:cBhvr");
  out_.end("p:cmd");
}

}  // namespace fmt_pptx::anim
