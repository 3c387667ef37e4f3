#include "fmt_pptx/props/pres_props.hpp"

#include <array>
#include <utility>
#include <vector>

#include "fmt_pptx/props/namespaces.hpp"
#include "fmt_pptx/props/read_guide.hpp"
#include "fmt_pptx/transition/write_transition.hpp"
#include "model_prisk/view/is_rrggbb.hpp"
#include "xml/out.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::props {

namespace {

using model_prisk::view::ShowSettings;
using model_prisk::view::ShowType;
using xml::El;

constexpr std::string_view kMediaControlsUri = "{2FDB2607-1784-4EEB-B798-7EB5836EED8A}";

// The preset colour names a pen colour may be given by.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kPenPresets{{{"red", "FF0000"},
                                                                                    {"blue", "0000FF"},
                                                                                    {"black", "000000"},
                                                                                    {"white", "FFFFFF"},
                                                                                    {"green", "008000"},
                                                                                    {"yellow", "FFFF00"}}};

using xml::bool_attr;
using xml::u32_attr;

std::optional<std::string> pen_color(const El& pen) {
  if (const El* srgb = pen.child("srgbClr")) {
    auto val = srgb->val();
    if (val && model_prisk::view::is_rrggbb(*val)) return upper_color(*val);
    return std::nullopt;
  }
  if (const El* preset = pen.child("prstClr")) {
    auto val = preset->val();
    for (auto [name, rgb] : kPenPresets)
      if (val == name) return std::string(rgb);
  }
  return std::nullopt;
}

void start_root(xml::XmlOut& out, bool empty) {
  std::array<xml::Attr, 3> ns{{{"xmlns:a", kDrawingNs}, {"xmlns:r", kRelationshipsNs}, {"xmlns:p", kPresentationNs}}};
  if (empty) out.empty("p:presentationPr", ns);
  else out.start("p:presentationPr", ns);
}

}  // namespace

std::string pres_props_xml(const ShowSettings& s) {
  auto out = xml::XmlOut::create();
  if (s == ShowSettings{}) {
    start_root(out, true);
    return std::move(out).finish();
  }
  start_root(out, false);
  std::vector<xml::Attr> attrs;
  if (s.loop) attrs.emplace_back("loop", "1");
  if (s.without_narration) attrs.emplace_back("showNarration", "0");
  if (s.without_animation) attrs.emplace_back("showAnimation", "0");
  if (!s.use_timings) attrs.emplace_back("useTimings", "0");
  out.start("p:showPr", attrs);
  switch (s.show_type) {
    case ShowType::Speaker: out.empty("p:present"); break;
    case ShowType::Window: out.empty("p:browse", {{"showScrollbar", s.show_scrollbar ? "1" : "0"}}); break;
    case ShowType::Kiosk: out.empty("p:kiosk"); break;
  }
  if (s.custom_show) {
    out.empty("p:custShow", {{"id", std::to_string(*s.custom_show)}});
  } else if (s.range) {
    out.empty("p:sldRg", {{"st", std::to_string(s.range->start)}, {"end", std::to_string(s.range->end)}});
  } else {
    out.empty("p:sldAll");
  }
  if (s.pen_color) {
    out.start("p:penClr");
    out.empty("a:srgbClr", {{"val", *s.pen_color}});
    out.end("p:penClr");
  }
  if (!s.show_media_controls) {
    out.start("p:extLst");
    out.start("p:ext", {{"uri", kMediaControlsUri}});
    out.empty("p14:showMediaCtrls", {{"xmlns:p14", transition::kP14Namespace}, {"val", "0"}});
    out.end("p:ext");
    out.end("p:extLst");
  }
  out.end("p:showPr");
  out.end("p:presentationPr");
  return std::move(out).finish();
}

ShowSettings read_pres_props(const El& root) {
  ShowSettings s;
  const El* show = root.child("showPr");
  if (!show) return s;
  s.loop = bool_attr(*show, "loop").value_or(false);
  s.without_narration = bool_attr(*show, "showNarration") == false;
  s.without_animation = bool_attr(*show, "showAnimation") == false;
  s.use_timings = bool_attr(*show, "useTimings").value_or(true);
  if (const El* rg = show->child("sldRg")) {
    auto st = u32_attr(*rg, "st"), end = u32_attr(*rg, "end");
    if (st && end && *st >= 1 && *st <= *end) s.range = model_prisk::view::SlideRange{*st, *end};
  }
  const El* browse = show->child("browse");
  if (show->child("kiosk")) s.show_type = ShowType::Kiosk;
  else if (browse) s.show_type = ShowType::Window;
  if (browse) s.show_scrollbar = bool_attr(*browse, "showScrollbar").value_or(true);
  if (const El* cust = show->child("custShow")) s.custom_show = u32_attr(*cust, "id");
  if (const El* pen = show->child("penClr")) s.pen_color = pen_color(*pen);
  if (const El* ext_lst = show->child("extLst")) {
    for (const El* ext : ext_lst->elements()) {
      if (ext->name != "ext") continue;
      const El* ctrls = ext->child("showMediaCtrls");
      auto val = ctrls ? ctrls->val() : std::nullopt;
      auto shown = val ? xml::parse_bool(*val) : std::nullopt;
      if (shown) {
        s.show_media_controls = *shown;
        break;
      }
    }
  }
  return s;
}

}  // namespace fmt_pptx::props
