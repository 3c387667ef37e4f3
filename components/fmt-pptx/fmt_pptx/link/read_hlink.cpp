#include "fmt_pptx/link/read_hlink.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "fmt_pptx/link/pending.hpp"

namespace fmt_pptx::link {

namespace {

using model_prisk::link::CustomShowJump;
using model_prisk::link::EndShow;
using model_prisk::link::LinkTarget;
using model_prisk::link::SlideRef;

constexpr std::string_view kShowJump = "ppaction://hlinkshowjump?jump=";
constexpr std::string_view kCustomShow = "ppaction://customshow?";

std::optional<LinkTarget> jump_target(std::string_view jump) {
  const std::array<std::pair<std::string_view, LinkTarget>, 6> jumps{{
      {"firstslide", SlideRef{model_prisk::link::FirstSlide{}}},
      {"lastslide", SlideRef{model_prisk::link::LastSlide{}}},
      {"nextslide", SlideRef{model_prisk::link::NextSlide{}}},
      {"previousslide", SlideRef{model_prisk::link::PreviousSlide{}}},
      {"lastslideviewed", SlideRef{model_prisk::link::LastViewedSlide{}}},
      {"endshow", EndShow{}},
  }};
  for (const auto& [name, target] : jumps)
    if (name == jump) return target;
  return std::nullopt;
}

// An optional "+" and decimal digits only, within 32 bits.
std::optional<std::uint32_t> query_u32(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

bool ascii_true(std::string_view text) {
  constexpr std::string_view kTrue = "true";
  if (text.size() != kTrue.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((text[i] | 0x20) != kTrue[i]) return false;
  return true;
}

// A later parameter replaces an earlier one of the same key, an invalid id included.
std::optional<CustomShowJump> custom_show(std::string_view query) {
  std::optional<std::uint32_t> id;
  bool return_after = false;
  while (true) {
    auto amp = query.find('&');
    std::string_view param = query.substr(0, amp);
    auto eq = param.find('=');
    if (eq != std::string_view::npos) {
      std::string_view key = param.substr(0, eq), value = param.substr(eq + 1);
      if (key == "id") id = query_u32(value);
      if (key == "return") return_after = ascii_true(value);
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  if (!id) return std::nullopt;
  return CustomShowJump{*id, return_after};
}

std::optional<LinkTarget> target_of(std::string_view action, std::string_view rel_id, warn::Warnings& warnings) {
  if (action.starts_with(kShowJump)) {
    std::string_view jump = action.substr(kShowJump.size());
    auto target = jump_target(jump);
    if (!target) warnings.add(warn::Note::create(warn::Code::LinkJump).with("jump", std::string(jump)));
    return target;
  }
  if (action.starts_with(kCustomShow)) {
    auto show = custom_show(action.substr(kCustomShow.size()));
    if (!show) {
      warnings.add(warn::Note::create(warn::Code::LinkCustomShowNoId));
      return std::nullopt;
    }
    return LinkTarget{*show};
  }
  if (action.empty() || action == "ppaction://hlinksldjump") {
    if (rel_id.empty()) return std::nullopt;
    return LinkTarget{rel_pending(rel_id)};
  }
  if (action.starts_with("ppaction://media") || action == "ppaction://noaction") return std::nullopt;
  warnings.add(warn::Note::create(warn::Code::LinkActions));
  return std::nullopt;
}

}  // namespace

std::optional<model_prisk::link::Hyperlink> read_hlink(const xml::El& element, warn::Warnings& warnings) {
  auto target = target_of(element.attr("action").value_or(""), element.attr("id").value_or(""), warnings);
  if (!target) return std::nullopt;
  model_prisk::link::Hyperlink link{*std::move(target), std::nullopt};
  if (auto tooltip = element.attr("tooltip"); tooltip && !tooltip->empty()) link.tooltip = std::string(*tooltip);
  return link;
}

}  // namespace fmt_pptx::link
