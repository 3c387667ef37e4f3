#include "fmt_pptx/anim/write_timing.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "fmt_pptx/anim/presets.hpp"
#include "fmt_pptx/anim/timing_map.hpp"
#include "fmt_pptx/anim/timing_writer.hpp"
#include "fmt_pptx/transition/write_transition.hpp"

namespace fmt_pptx::anim {

namespace {

using model_prisk::anim::BookmarkTrigger;
using model_prisk::anim::StartOn;
using model_prisk::anim::Trigger;
using model_prisk::anim::UntilEndOfSlide;
using model_prisk::anim::UntilNextClick;
using model_prisk::clip::MediaStart;

constexpr std::uint64_t kMaxWrittenTime = std::numeric_limits<std::uint32_t>::max();

bool same_trigger(const StartOn& a, const StartOn& b) {
  const auto* ca = std::get_if<NodeId>(&a);
  const auto* cb = std::get_if<NodeId>(&b);
  if (ca || cb) return ca && cb && *ca == *cb;
  return std::get<BookmarkTrigger>(a) == std::get<BookmarkTrigger>(b);
}

NodeId trigger_shape(const StartOn& s) {
  if (const auto* click = std::get_if<NodeId>(&s)) return *click;
  return std::get<BookmarkTrigger>(s).shape;
}

// The trigger an effect is grouped by: a clip-start plays after the previous one when the clip
// starts by itself, else on the next click.
Trigger effective_trigger(const Eff& e) {
  if (e.what == Eff::What::ClipStart)
    return e.media->clip.start == MediaStart::Automatically ? Trigger::AfterPrevious : Trigger::OnClick;
  return e.trigger;
}

bool automatic(const Eff& e) { return effective_trigger(e) != Trigger::OnClick; }

std::uint64_t end_of(const Eff& e) {
  if (e.what == Eff::What::ClipStart) return 0;
  const Animation& a = *e.animation;
  std::uint64_t t = a.effect == Effect::Appear || a.kind == AnimationKind::Media ? 0 : a.duration_ms;
  if (a.auto_reverse) t = t >= 2147483648u ? kMaxWrittenTime : 2 * t;
  if (a.repeat)
    if (const auto* n = std::get_if<std::uint32_t>(&*a.repeat)) t = std::min(t * *n / 1000, kMaxWrittenTime);
  return std::min(t + a.delay_ms, kMaxWrittenTime);
}

struct Trig {
  StartOn start_on;
  std::vector<Eff> effects;
};

struct BuildRecord {
  std::uint32_t spid = 0;
  std::uint32_t group_id = 0;
  bool placeholder = false;
  std::optional<bool> reverse;  // none: no text build
  bool animate_background = false;
  std::uint8_t level = 0;
};

class Timing {
 public:
  Timing(xml::XmlOut& out, const std::map<NodeId, Target>& targets) : w_(out), targets_(targets) {}

  void groups(const std::vector<ClickGroup>& groups, bool automatic_first, bool interactive);
  TimingWriter& writer() { return w_; }
  const std::vector<BuildRecord>& builds() const { return builds_; }

 private:
  std::uint32_t group_id(std::uint32_t spid, std::optional<NodeId> animation, bool& fresh);
  void effect(const Eff& e, NodeType node_type);

  TimingWriter w_;
  const std::map<NodeId, Target>& targets_;
  std::map<std::pair<std::uint32_t, std::optional<NodeId>>, std::uint32_t> group_ids_;
  std::map<std::uint32_t, std::uint32_t> counters_;
  std::vector<BuildRecord> builds_;
};

std::uint32_t Timing::group_id(std::uint32_t spid, std::optional<NodeId> animation, bool& fresh) {
  auto key = std::pair{spid, animation};
  if (auto it = group_ids_.find(key); it != group_ids_.end()) {
    fresh = false;
    return it->second;
  }
  fresh = true;
  std::uint32_t id = counters_[spid]++;
  group_ids_.emplace(key, id);
  return id;
}

void Timing::effect(const Eff& e, NodeType node_type) {
  auto& out = w_.out();
  bool fresh = false;
  if (e.what == Eff::What::ClipStart) {
    std::string spid = std::to_string(e.media->spid);
    out.start("p:par");
    w_.ctn_start({.preset_id = 1,
                  .preset_class = "mediacall",
                  .preset_subtype = 0,
                  .fill = Fill::Hold,
                  .group_id = group_id(e.media->spid, std::nullopt, fresh),
                  .node_type = node_type});
    out.start("p:stCondLst");
    out.empty("p:cond", {{"delay", "0"}});
    out.end("p:stCondLst");
    out.start("p:childTnLst");
    w_.command(BehaviourTarget{spid, BehaviourTarget::Part::Whole, 0}, "playFrom(0.0)",
               std::to_string(e.media->play_ms));
    out.end("p:childTnLst");
    out.end("p:cTn");
    out.end("p:par");
    return;
  }
  const Animation& a = *e.animation;
  const Target& target = targets_.at(a.shape);
  std::uint32_t grp = group_id(target.spid, a.id, fresh);
  if (fresh && target.has_text) {
    BuildRecord record{target.spid, grp, target.placeholder, std::nullopt, false, 0};
    if (a.build) {
      record.animate_background = a.build->animate_background;
      record.level = a.build->level;
      if (!build_steps(target.paragraphs, a.build->reverse, a.build->level).empty()) record.reverse = a.build->reverse;
    }
    builds_.push_back(record);
  }
  TimeNode node{.preset_id = preset_id(a.effect, a.direction),
                .preset_class = std::string(preset_class(a.kind)),
                .preset_subtype = preset_subtype(a.effect, a.direction, a.amount),
                .auto_reverse = a.auto_reverse,
                .fill = a.rewind ? Fill::Remove : Fill::Hold,
                .group_id = grp,
                .node_type = node_type};
  if (a.repeat) {
    const auto* n = std::get_if<std::uint32_t>(&*a.repeat);
    node.repeat_count = n ? std::to_string(*n) : "indefinite";
  }
  out.start("p:par");
  w_.ctn_start(node);
  std::string delay = std::to_string(a.delay_ms);
  out.start("p:stCondLst");
  out.empty("p:cond", {{"delay", delay}});
  out.end("p:stCondLst");
  if (a.repeat && std::holds_alternative<UntilNextClick>(*a.repeat)) {
    out.start("p:endCondLst");
    out.start("p:cond", {{"evt", "onNext"}, {"delay", "0"}});
    out.start("p:tgtEl");
    out.empty("p:sldTgt");
    out.end("p:tgtEl");
    out.end("p:cond");
    out.end("p:endCondLst");
  }
  if (a.iterate) {
    std::string pct = std::to_string(a.iterate->delay);
    out.start("p:iterate", {{"type", a.iterate->unit == model_prisk::anim::IterateUnit::Word ? "wd" : "lt"}});
    out.empty("p:tmPct", {{"val", pct}});
    out.end("p:iterate");
  }
  BehaviourTarget bt{std::to_string(target.spid), BehaviourTarget::Part::Whole, e.paragraph};
  if (e.what == Eff::What::Paragraph) bt.part = BehaviourTarget::Part::Paragraph;
  if (e.what == Eff::What::Background) bt.part = BehaviourTarget::Part::Background;
  out.start("p:childTnLst");
  w_.behaviours(a, bt);
  out.end("p:childTnLst");
  out.end("p:cTn");
  out.end("p:par");
}

void Timing::groups(const std::vector<ClickGroup>& groups, bool automatic_first, bool interactive) {
  auto& out = w_.out();
  for (std::size_t k = 0; k < groups.size(); ++k) {
    out.start("p:par");
    w_.ctn_start({.fill = Fill::Hold});
    out.start("p:stCondLst");
    out.empty("p:cond", {{"delay", interactive && k == 0 ? "0" : "indefinite"}});
    if (automatic_first && k == 0) {
      out.start("p:cond", {{"evt", "onBegin"}, {"delay", "0"}});
      out.empty("p:tn", {{"val", "2"}});
      out.end("p:cond");
    }
    out.end("p:stCondLst");
    out.start("p:childTnLst");
    std::uint64_t start = 0;
    for (std::size_t j = 0; j < groups[k].size(); ++j) {
      const SubGroup& sub = groups[k][j];
      if (j > 0) {
        std::uint64_t longest = 0;
        for (const Eff& e : groups[k][j - 1]) longest = std::max(longest, end_of(e));
        start = std::min(start + longest, kMaxWrittenTime);
      }
      std::string delay = std::to_string(start);
      out.start("p:par");
      w_.ctn_start({.fill = Fill::Hold});
      out.start("p:stCondLst");
      out.empty("p:cond", {{"delay", delay}});
      out.end("p:stCondLst");
      out.start("p:childTnLst");
      for (std::size_t i = 0; i < sub.size(); ++i) {
        NodeType type;
        if (i > 0) type = NodeType::WithEffect;
        else if (j > 0) type = NodeType::AfterEffect;
        else if (interactive && k == 0) type = NodeType::ClickEffect;
        else {
          Trigger t = effective_trigger(sub[i]);
          type = t == Trigger::OnClick        ? NodeType::ClickEffect
                 : t == Trigger::WithPrevious ? NodeType::WithEffect
                                              : NodeType::AfterEffect;
        }
        effect(sub[i], type);
      }
      out.end("p:childTnLst");
      out.end("p:cTn");
      out.end("p:par");
    }
    out.end("p:childTnLst");
    out.end("p:cTn");
    out.end("p:par");
  }
}

void slide_target(xml::XmlOut& out, std::string_view list, std::string_view evt) {
  out.start(list);
  out.start("p:cond", {{"evt", evt}, {"delay", "0"}});
  out.start("p:tgtEl");
  out.empty("p:sldTgt");
  out.end("p:tgtEl");
  out.end("p:cond");
  out.end(list);
}

void shape_condition(xml::XmlOut& out, std::string_view list, std::string_view evt, const std::string& spid) {
  out.start(list);
  out.start("p:cond", {{"evt", evt}, {"delay", "0"}});
  out.start("p:tgtEl");
  out.empty("p:spTgt", {{"spid", spid}});
  out.end("p:tgtEl");
  out.end("p:cond");
  out.end(list);
}

}  // namespace

std::vector<std::vector<std::uint32_t>> build_steps(std::span<const Paragraph> paragraphs, bool reverse,
                                                    std::uint8_t level) {
  std::vector<std::vector<std::uint32_t>> steps;
  for (std::uint32_t i = 0; i < paragraphs.size(); ++i) {
    const Paragraph& p = paragraphs[i];
    if (!p.non_empty) continue;
    if (level == 0) {
      if (steps.empty()) steps.emplace_back();
    } else if (steps.empty() || p.level < level) {
      steps.emplace_back();
    }
    steps.back().push_back(i);
  }
  if (reverse) std::ranges::reverse(steps);
  return steps;
}

std::vector<ClickGroup> group(std::span<const Eff> effects) {
  std::vector<ClickGroup> groups;
  for (const Eff& e : effects) {
    Trigger t = effective_trigger(e);
    if (groups.empty() || t == Trigger::OnClick) groups.push_back({SubGroup{e}});
    else if (t == Trigger::WithPrevious) groups.back().back().push_back(e);
    else groups.back().push_back(SubGroup{e});
  }
  return groups;
}

std::expected<void, NodeId> write_timing(xml::XmlOut& out, std::span<const Animation> animations,
                                         const std::map<NodeId, Target>& targets, std::span<const MediaTarget> media) {
  // 1. Effects, every lookup made before anything is written.
  std::vector<Eff> main;
  std::vector<Trig> triggers;
  for (const Animation& a : animations) {
    auto it = targets.find(a.shape);
    if (it == targets.end()) return std::unexpected(a.id);
    const Target& target = it->second;
    std::vector<Eff> effects;
    auto steps = a.build && target.has_text ? build_steps(target.paragraphs, a.build->reverse, a.build->level)
                                            : std::vector<std::vector<std::uint32_t>>{};
    if (!steps.empty()) {
      bool background = a.build->animate_background;
      if (background) effects.push_back({Eff::What::Background, &a, 0, nullptr, a.trigger});
      for (std::size_t s = 0; s < steps.size(); ++s)
        for (std::size_t i = 0; i < steps[s].size(); ++i) {
          Trigger t = Trigger::WithPrevious;
          if (i == 0 && s == 0 && !background) t = a.trigger;
          else if (i == 0 && s > 0) t = a.trigger == Trigger::OnClick ? Trigger::OnClick : Trigger::AfterPrevious;
          effects.push_back({Eff::What::Paragraph, &a, steps[s][i], nullptr, t});
        }
    } else {
      effects.push_back({Eff::What::Whole, &a, 0, nullptr, a.trigger});
    }
    if (!a.start_on) {
      main.insert(main.end(), effects.begin(), effects.end());
      continue;
    }
    if (!targets.contains(trigger_shape(*a.start_on))) return std::unexpected(a.id);
    auto trig = std::ranges::find_if(triggers, [&](const Trig& t) { return same_trigger(t.start_on, *a.start_on); });
    if (trig == triggers.end()) {
      triggers.push_back({*a.start_on, {}});
      trig = triggers.end() - 1;
    }
    trig->effects.insert(trig->effects.end(), effects.begin(), effects.end());
  }

  // 4. The main click groups with the clips that start by themselves or in the click sequence.
  std::vector<ClickGroup> groups = group(main);
  auto first_automatic = [&] { return !groups.empty() && automatic(groups[0][0][0]); };
  ClickGroup clips;
  for (const MediaTarget& m : media)
    if (m.clip.start == MediaStart::Automatically) clips.push_back({Eff{Eff::What::ClipStart, nullptr, 0, &m, {}}});
  if (!clips.empty()) {
    if (first_automatic()) groups[0].insert(groups[0].begin(), clips.begin(), clips.end());
    else groups.insert(groups.begin(), clips);
  }
  for (const MediaTarget& m : media)
    if (m.clip.start == MediaStart::InClickSequence)
      groups.push_back({SubGroup{Eff{Eff::What::ClipStart, nullptr, 0, &m, {}}}});
  bool automatic_first = first_automatic();

  // 5. The document.
  Timing timing(out, targets);
  TimingWriter& w = timing.writer();
  out.start("p:timing");
  out.start("p:tnLst");
  out.start("p:par");
  w.ctn_start({.duration = "indefinite", .restart = Restart::Never, .node_type = NodeType::TmRoot});
  out.start("p:childTnLst");
  if (!groups.empty()) {
    out.start("p:seq", {{"concurrent", "1"}, {"nextAc", "seek"}});
    w.ctn_start({.duration = "indefinite", .node_type = NodeType::MainSeq});
    out.start("p:childTnLst");
    timing.groups(groups, automatic_first, false);
    out.end("p:childTnLst");
    out.end("p:cTn");
    slide_target(out, "p:prevCondLst", "onPrev");
    slide_target(out, "p:nextCondLst", "onNext");
    out.end("p:seq");
  }
  for (const Trig& t : triggers) {
    const auto* bookmark = std::get_if<BookmarkTrigger>(&t.start_on);
    std::string spid = std::to_string(targets.at(trigger_shape(t.start_on)).spid);
    std::string_view evt = bookmark ? "onMediaBookmark" : "onClick";
    if (bookmark) {
      out.start("mc:AlternateContent", {{"xmlns:mc", transition::kMcNamespace}});
      out.start("mc:Choice", {{"xmlns:p14", transition::kP14Namespace}, {"Requires", "p14"}});
    }
    out.start("p:seq", {{"concurrent", "1"}, {"nextAc", "seek"}});
    TimeNode node{.restart = Restart::WhenNotActive,
                  .fill = Fill::Hold,
                  .event_filter = "cancelBubble",
                  .node_type = NodeType::InteractiveSeq};
    if (bookmark) node.bookmark = bookmark->name;
    w.ctn_start(node);
    shape_condition(out, "p:stCondLst", evt, spid);
    out.start("p:endSync", {{"evt", "end"}, {"delay", "0"}});
    out.empty("p:rtn", {{"val", "all"}});
    out.end("p:endSync");
    out.start("p:childTnLst");
    timing.groups(group(t.effects), false, true);
    out.end("p:childTnLst");
    out.end("p:cTn");
    shape_condition(out, "p:nextCondLst", evt, spid);
    out.end("p:seq");
    if (bookmark) {
      out.end("mc:Choice");
      out.empty("mc:Fallback");
      out.end("mc:AlternateContent");
    }
  }
  for (const MediaTarget& m : media) {
    std::string_view node = m.clip.kind == model_prisk::clip::MediaKind::Audio ? "p:audio" : "p:video";
    MediaNode media_node{.volume = std::min<std::uint32_t>(m.clip.volume, 100000), .mute = m.clip.muted};
    if (m.clip.play_across_slides) media_node.slides = 999;
    if (m.clip.hide_when_not_playing) media_node.shown_when_stopped = false;
    xml::map::Attrs attrs;
    write_media_node(attrs, media_node);
    out.start(node);
    out.start("p:cMediaNode", xml::map::views(attrs));
    TimeNode ctn{.fill = m.clip.rewind ? Fill::Remove : Fill::Hold, .display = false};
    if (m.clip.loop) ctn.repeat_count = "indefinite";
    w.ctn_start(ctn);
    out.start("p:stCondLst");
    out.empty("p:cond", {{"delay", "indefinite"}});
    out.end("p:stCondLst");
    out.end("p:cTn");
    std::string spid = std::to_string(m.spid);
    out.start("p:tgtEl");
    out.empty("p:spTgt", {{"spid", spid}});
    out.end("p:tgtEl");
    out.end("p:cMediaNode");
    out.end(node);
  }
  out.end("p:childTnLst");
  out.end("p:cTn");
  out.end("p:par");
  out.end("p:tnLst");
  if (!timing.builds().empty()) {
    out.start("p:bldLst");
    for (const BuildRecord& b : timing.builds()) {
      BuildEntry entry{.spid = b.spid, .group_id = b.group_id};
      if (!b.reverse) {
        entry.animate_background = !b.placeholder;
      } else {
        entry.build = b.level == 0 ? BuildKind::AllAtOnce : BuildKind::Paragraph;
        if (b.level > 1) entry.level = b.level;
        entry.reverse = *b.reverse;
        entry.animate_background = b.animate_background;
      }
      write_build_entry(out, entry);
    }
    out.end("p:bldLst");
  }
  out.end("p:timing");
  return {};
}

}  // namespace fmt_pptx::anim
