#include "fmt_pptx/anim/read_timing.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "base/exact.hpp"
#include "fmt_pptx/anim/presets.hpp"
#include "fmt_pptx/anim/timing_map.hpp"
#include "fmt_pptx/anim/timing_tree.hpp"
#include "model_prisk/motion/default_path.hpp"
#include "model_prisk/motion/format_path.hpp"
#include "model_prisk/motion/parse_path.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::anim {

namespace {

using model_prisk::NodeId;
using model_prisk::anim::Animation;
using model_prisk::anim::BookmarkTrigger;
using model_prisk::anim::Iterate;
using model_prisk::anim::IterateUnit;
using model_prisk::anim::Repeat;
using model_prisk::anim::StartOn;
using model_prisk::anim::TextBuild;
using model_prisk::anim::Trigger;
using model_prisk::clip::MediaStart;
using xml::parse_u32;

constexpr std::uint64_t kMaxTime = std::numeric_limits<std::uint32_t>::max();

using xml::u32_attr;

const El* first_descendant(const El& el, std::string_view name) { return el.find(name); }

// The text of the first attrName below a behaviour.
std::string attr_name_of(const El& behaviour) {
  const El* name = first_descendant(behaviour, "attrName");
  return name ? name->text() : std::string();
}

// A whole decimal: an optional sign, then digits only, within 64 bits.
std::optional<std::int64_t> whole(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::size_t start = text[0] == '+' || text[0] == '-' ? 1 : 0;
  if (start == text.size()) return std::nullopt;
  for (std::size_t i = start; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  std::int64_t v = 0;
  std::string_view digits = text[0] == '+' ? text.substr(1) : text;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return v;
}

std::uint32_t duration_of(const El& ctn, Effect effect) {
  if (default_duration(effect) == 0) return 0;
  std::optional<std::uint64_t> longest;
  if (const El* list = ctn.child("childTnLst"))
    for (const El* b : list->elements()) {
      if (b->name == "cmd") continue;
      if (b->name == "set" && attr_name_of(*b) == "style.visibility") continue;
      const El* bhvr = b->child("cBhvr");
      const El* c = bhvr ? bhvr->child("cTn") : nullptr;
      if (!c) continue;
      TimeNode node = read_time_node(*c);
      auto d = node.duration ? parse_u32(*node.duration) : std::nullopt;
      if (!d) continue;
      std::uint64_t dur = *d;
      if (node.auto_reverse) dur = dur >= 2147483648u ? kMaxTime : 2 * dur;
      std::uint64_t end = std::min<std::uint64_t>(start_delay(c->child("stCondLst")).value_or(0) + dur, kMaxTime);
      longest = std::max(longest.value_or(0), end);
    }
  return static_cast<std::uint32_t>(longest.value_or(default_duration(effect)));
}

std::optional<Direction> fly_in_formulas(const El& ctn) {
  std::vector<const El*> values;
  descendants(ctn, "strVal", values);
  auto some = [&](std::string_view v) {
    return std::ranges::any_of(values, [&](const El* e) { return e->attr("val") == v; });
  };
  int h = some("0-#ppt_w/2") ? -1 : some("1+#ppt_w/2") ? 1 : 0;
  int v = some("0-#ppt_h/2") ? -1 : some("1+#ppt_h/2") ? 1 : 0;
  if (v < 0) return h < 0 ? Direction::LeftUp : h > 0 ? Direction::RightUp : Direction::Up;
  if (v > 0) return h < 0 ? Direction::LeftDown : h > 0 ? Direction::RightDown : Direction::Down;
  if (h != 0) return h < 0 ? Direction::Left : Direction::Right;
  return std::nullopt;
}

std::optional<Direction> direction_of(const El& ctn, const PresetEffect& preset, std::uint32_t subtype) {
  std::optional<Direction> candidate = preset.direction;
  if (direction_in_subtype(preset.effect))
    if (auto d = direction_of_subtype(preset.effect, subtype)) candidate = d;
  if (preset.effect == Effect::FlyIn && !direction_of_subtype(preset.effect, subtype)) candidate = fly_in_formulas(ctn);
  if (!candidate) return std::nullopt;
  auto dirs = effect_directions(preset.effect);
  if (std::ranges::find(dirs, *candidate) == dirs.end() || candidate == default_direction(preset.effect))
    return std::nullopt;
  return candidate;
}

std::optional<std::int32_t> amount_of(const El& ctn, Effect effect, std::uint32_t subtype) {
  switch (effect) {
    case Effect::Wheel:
      if (subtype == 2 || subtype == 3 || subtype == 4 || subtype == 8) return static_cast<std::int32_t>(subtype);
      return std::nullopt;
    case Effect::Spin: {
      const El* rot = first_descendant(ctn, "animRot");
      auto by = rot && rot->attr("by") ? whole(*rot->attr("by")) : std::nullopt;
      if (!by) return std::nullopt;
      std::int64_t deg = *by / 60000;
      if (deg == 0 || deg == 360 || deg < std::numeric_limits<std::int32_t>::min() ||
          deg > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
      return static_cast<std::int32_t>(deg);
    }
    case Effect::GrowShrink: {
      const El* scale = first_descendant(ctn, "animScale");
      const El* by = scale ? scale->child("by") : nullptr;
      auto x = by && by->attr("x") ? whole(*by->attr("x")) : std::nullopt;
      if (!x) return std::nullopt;
      std::int64_t pct = *x / 1000;
      if (pct < 1 || pct > 1000 || pct == 150) return std::nullopt;
      return static_cast<std::int32_t>(pct);
    }
    case Effect::Transparency: {
      std::vector<const El*> sets;
      descendants(ctn, "set", sets);
      for (const El* set : sets) {
        if (attr_name_of(*set) != "style.opacity") continue;
        const El* str = first_descendant(*set, "strVal");
        auto text = str ? str->attr("val") : std::nullopt;
        if (!text) return std::nullopt;
        double v = 0;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
        if (ec != std::errc() || end != text->data() + text->size() || std::isnan(v)) return std::nullopt;
        auto amount = base::round_half_away((1 - std::clamp(v, 0.0, 1.0)) * 100);
        if (amount == 50) return std::nullopt;
        return static_cast<std::int32_t>(amount);
      }
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

bool takes_colour(Effect e) {
  return e == Effect::ColorPulse || e == Effect::ObjectColor || e == Effect::LineColor || e == Effect::FillColor ||
         e == Effect::BrushColor || e == Effect::FontColor;
}

std::optional<Repeat> repeat_of(const El& ctn, const TimeNode& node) {
  const auto& count = node.repeat_count;
  if (!count) return std::nullopt;
  if (*count == "indefinite") {
    if (const El* end = ctn.child("endCondLst"))
      for (const El* cond : end->elements())
        if (cond->attr("evt") == "onNext") return Repeat{model_prisk::anim::UntilNextClick{}};
    return Repeat{model_prisk::anim::UntilEndOfSlide{}};
  }
  auto n = parse_u32(*count);
  if (!n || *n == 0 || *n == 1000) return std::nullopt;
  return Repeat{*n};
}

std::optional<Iterate> iterate_of(const El& ctn) {
  const El* it = ctn.child("iterate");
  if (!it) return std::nullopt;
  auto type = it->attr("type");
  IterateUnit unit;
  if (type == "wd") unit = IterateUnit::Word;
  else if (type == "lt") unit = IterateUnit::Letter;
  else return std::nullopt;
  const El* pct = it->child("tmPct");
  auto v = pct ? u32_attr(*pct, "val") : std::nullopt;
  return Iterate{unit, v ? std::min<std::uint32_t>(*v, 100000) : 10000};
}

using BuildMap = std::map<std::pair<std::uint32_t, std::uint32_t>, TextBuild>;

BuildMap build_map(const El& timing) {
  BuildMap map;
  const El* list = timing.child("bldLst");
  if (!list) return map;
  for (const El* b : list->elements()) {
    if (b->name != "bldP") continue;
    BuildEntry entry = read_build_entry(*b);
    if (!entry.spid || !entry.group_id) continue;
    std::uint8_t level = 0;
    if (entry.build == BuildKind::Paragraph)
      level = static_cast<std::uint8_t>(std::clamp<std::uint32_t>(entry.level.value_or(1), 1, 5));
    else if (entry.build != BuildKind::AllAtOnce) continue;
    map.insert_or_assign(std::pair{*entry.spid, *entry.group_id},
                         TextBuild{level, entry.reverse, entry.animate_background});
  }
  return map;
}

struct Reader {
  const ShapeMap& shapes;
  warn::Warnings& warnings;
  BuildMap builds;
  std::set<std::uint32_t> first_plays;                      // shapes whose first main-sequence play was dropped
  std::set<std::pair<std::uint32_t, std::uint32_t>> built;  // build entries already used
  std::vector<Animation> out;

  void note(warn::Code code) { warnings.add(warn::Note::create(code)); }

  std::optional<StartOn> trigger_of(const El& seq_ctn, const TimeNode& node) {
    const El* conds = seq_ctn.child("stCondLst");
    if (!conds) return std::nullopt;
    for (const El* cond : conds->elements()) {
      auto evt = cond->attr("evt");
      if (evt != "onClick" && evt != "onMediaBookmark") continue;
      const El* tgt = cond->find("spTgt");
      auto spid = tgt ? u32_attr(*tgt, "spid") : std::nullopt;
      auto shape = spid ? shapes.find(*spid) : shapes.end();
      if (shape == shapes.end()) return std::nullopt;
      if (evt == "onClick") return StartOn{shape->second};
      if (!node.bookmark) return std::nullopt;
      return StartOn{BookmarkTrigger{shape->second, *node.bookmark}};
    }
    return std::nullopt;
  }

  void effect(const El& ctn, std::size_t sub_position, std::size_t position, const std::optional<StartOn>& start_on,
              std::optional<std::uint32_t> click_spid);
  void sequence(const El& node);
};

void Reader::effect(const El& ctn, std::size_t sub_position, std::size_t position,
                    const std::optional<StartOn>& start_on, std::optional<std::uint32_t> click_spid) {
  TimeNode node = read_time_node(ctn);
  const auto& cls = node.preset_class;
  if (!cls) return note(warn::Code::AnimNoPreset);
  auto kind = kind_of_class(*cls);
  if (!kind) {
    warnings.add(warn::Note::create(warn::Code::AnimClassDropped).with("class", *cls));
    return;
  }
  std::uint32_t id = node.preset_id.value_or(0);
  auto preset = effect_of_preset(*kind, id);
  if (!preset) {
    warnings.add(
        warn::Note::create(warn::Code::AnimEffectDropped).with("class", *cls).with("preset", std::to_string(id)));
    return;
  }
  const El* sp_tgt = ctn.find("spTgt");
  auto spid = sp_tgt ? u32_attr(*sp_tgt, "spid") : std::nullopt;
  if (!spid) return note(warn::Code::AnimNoTarget);
  auto shape = shapes.find(*spid);
  if (shape == shapes.end()) return note(warn::Code::AnimDroppedShapes);

  Animation a;
  a.shape = shape->second;
  a.kind = preset->kind;
  a.effect = preset->effect;
  a.trigger = position > 0 ? Trigger::WithPrevious : sub_position == 1 ? Trigger::OnClick : Trigger::AfterPrevious;
  if (node.node_type == NodeType::ClickEffect) a.trigger = Trigger::OnClick;
  else if (node.node_type == NodeType::WithEffect) a.trigger = Trigger::WithPrevious;
  else if (node.node_type == NodeType::AfterEffect) a.trigger = Trigger::AfterPrevious;
  a.duration_ms = duration_of(ctn, a.effect);
  a.delay_ms = start_delay(ctn.child("stCondLst")).value_or(0);
  std::uint32_t subtype = node.preset_subtype.value_or(0);
  a.direction = direction_of(ctn, *preset, subtype);
  a.amount = amount_of(ctn, a.effect, subtype);
  if (takes_colour(a.effect))
    if (const El* rgb = ctn.find("srgbClr"))
      if (auto v = rgb->attr("val"); v && v->size() == 6 && *v != "FF0000") a.color = std::string(*v);
  if (a.kind == AnimationKind::Path) {
    const El* motion = ctn.find("animMotion");
    if (auto path = motion ? motion->attr("path") : std::nullopt) {
      auto parsed = model_prisk::motion::parse_path(*path);
      if (!parsed) return note(warn::Code::AnimBadPath);
      std::string text = model_prisk::motion::format_path(*parsed);
      auto fallback =
          model_prisk::motion::default_path(a.effect, a.direction ? a.direction : default_direction(a.effect));
      if (text != fallback) a.path = text;
    }
    if (a.effect == Effect::PathCustom && !a.path) a.path = "M 0 0 L 0 0 E";
  }
  a.auto_reverse = node.auto_reverse;
  a.rewind = node.fill == Fill::Remove;
  a.repeat = repeat_of(ctn, node);
  a.iterate = iterate_of(ctn);
  a.start_on = start_on;

  const auto& grp = node.group_id;
  if (a.kind == AnimationKind::Media) {
    if (!start_on && a.effect == Effect::MediaPlay && first_plays.insert(*spid).second) return;
    // Clicking a clip that plays it is its start setting; a pause or a stop on that click is an
    // effect of its own (other programs add a click-to-pause sequence to every clip they start).
    if (click_spid == spid && a.effect == Effect::MediaPlay) return;
  }
  if (!sp_tgt->elements().empty()) {
    if (grp && builds.contains({*spid, *grp})) {
      if (!built.insert({*spid, *grp}).second) return;
      a.build = builds.at({*spid, *grp});
    } else {
      note(warn::Code::AnimParagraphs);
    }
  }
  out.push_back(std::move(a));
}

void Reader::sequence(const El& node) {
  if (node.name == "video" || node.name == "audio") return;
  const El* ctn = node.child("cTn");
  if (!ctn) return;
  TimeNode seq = read_time_node(*ctn);
  std::optional<StartOn> start_on;
  std::optional<std::uint32_t> click_spid;
  if (seq.node_type == NodeType::InteractiveSeq) {
    start_on = trigger_of(*ctn, seq);
    if (!start_on) return note(warn::Code::AnimTriggered);
    if (const auto* click = std::get_if<NodeId>(&*start_on))
      for (const auto& [spid, id] : shapes)
        if (id == *click) click_spid = spid;
  } else if (seq.node_type != NodeType::MainSeq) {
    return note(warn::Code::AnimOutsideMain);
  }
  for (const El* click_group : node_children(node)) {
    std::size_t sub_position = 0;
    // Positions count every element child, also those skipped for want of a p:cTn.
    for (const El* sub : node_children(*click_group)) {
      ++sub_position;
      if (!sub->child("cTn")) continue;
      std::size_t position = 0;
      for (const El* eff : node_children(*sub)) {
        const El* eff_ctn = eff->child("cTn");
        if (eff_ctn) effect(*eff_ctn, sub_position, position, start_on, click_spid);
        ++position;
      }
    }
  }
}

}  // namespace

std::vector<Animation> read_timing(const El& timing, const ShapeMap& shapes, warn::Warnings& warnings) {
  Reader reader{shapes, warnings, build_map(timing), {}, {}, {}};
  for (const El* node : root_nodes(timing)) reader.sequence(*node);
  return std::move(reader.out);
}

std::map<std::uint32_t, MediaTiming> read_media_timing(const El& timing) {
  std::map<std::uint32_t, MediaTiming> out;
  for (const El* node : root_nodes(timing)) {
    const El* ctn = node->child("cTn");
    if (node->name == "seq" && ctn && read_time_node(*ctn).node_type == NodeType::MainSeq) {
      for (const El* click_group : node_children(*node)) {
        const El* group_ctn = click_group->child("cTn");
        bool on_begin = false;
        if (const El* conds = group_ctn ? group_ctn->child("stCondLst") : nullptr)
          for (const El* cond : conds->elements()) on_begin = on_begin || cond->attr("evt") == "onBegin";
        std::vector<const El*> nodes;
        descendants(*click_group, "cTn", nodes);
        for (const El* c : nodes) {
          TimeNode effect = read_time_node(*c);
          if (effect.preset_class != "mediacall" || effect.preset_id.value_or(1) != 1) continue;
          const El* tgt = c->find("spTgt");
          auto spid = tgt ? u32_attr(*tgt, "spid") : std::nullopt;
          if (!spid) continue;
          MediaTiming& record = out[*spid];
          if (record.start) continue;
          record.start = effect.node_type == NodeType::ClickEffect || !on_begin ? MediaStart::InClickSequence
                                                                                : MediaStart::Automatically;
          const El* behaviour = c->find("cBhvr");
          const El* play = behaviour ? behaviour->child("cTn") : nullptr;
          if (auto dur = play ? u32_attr(*play, "dur") : std::nullopt) record.play_ms = *dur;
        }
      }
    } else if (node->name == "video" || node->name == "audio") {
      const El* media = node->child("cMediaNode");
      if (!media) continue;
      const El* tgt = media->find("spTgt");
      auto spid = tgt ? u32_attr(*tgt, "spid") : std::nullopt;
      if (!spid) continue;
      MediaTiming& record = out[*spid];
      MediaNode attrs = read_media_node(*media);
      record.volume = attrs.volume;
      record.mute = attrs.mute;
      record.hide_when_stopped = attrs.shown_when_stopped == false;
      record.across_slides = attrs.slides && *attrs.slides > 1;
      const El* media_ctn = media->child("cTn");
      TimeNode playback = media_ctn ? read_time_node(*media_ctn) : TimeNode{};
      record.loop = playback.repeat_count == "indefinite";
      record.rewind = playback.fill == Fill::Remove;
    }
  }
  return out;
}

}  // namespace fmt_pptx::anim
