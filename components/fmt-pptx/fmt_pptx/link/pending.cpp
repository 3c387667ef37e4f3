#include "fmt_pptx/link/pending.hpp"

#include <variant>

namespace fmt_pptx::link {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kRelMark = "\0rid:"sv;
constexpr std::string_view kSlideMark = "\0part:"sv;

std::optional<std::string_view> after(const model_prisk::link::LinkTarget& target, std::string_view mark) {
  const auto* url = std::get_if<std::string>(&target);
  if (!url || !std::string_view(*url).starts_with(mark)) return std::nullopt;
  return std::string_view(*url).substr(mark.size());
}

}  // namespace

std::string rel_pending(std::string_view rel_id) { return std::string(kRelMark) + std::string(rel_id); }

std::string slide_pending(std::string_view part_name) { return std::string(kSlideMark) + std::string(part_name); }

std::optional<std::string_view> rel_pending_id(const model_prisk::link::LinkTarget& target) {
  return after(target, kRelMark);
}

std::optional<std::string_view> slide_pending_part(const model_prisk::link::LinkTarget& target) {
  return after(target, kSlideMark);
}

}  // namespace fmt_pptx::link
