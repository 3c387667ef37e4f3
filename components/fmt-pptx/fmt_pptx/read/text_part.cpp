/*
 * Parses a part under the content limits and turns the parser's counts of dropped or cut content
 * into warnings, at most one of each sort per part. A parse failure is returned as it is, without
 * a warning, so the caller decides how to report it.
 */
#include "fmt_pptx/read/text_part.hpp"

#include <cstddef>
#include <string>

#include "fmt_pptx/warn/note.hpp"

namespace fmt_pptx::read {

namespace {

// Uses the largest unit that divides evenly, so no limit is rounded: 2097152 gives "2 MiB",
// 1572864 gives "1536 KiB" and 1500 gives "1500 bytes".
std::string kib(std::size_t bytes) {
  if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes % (std::size_t{1} << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::expected<xml::El, xml::Error> parse_text_part(warn::Warnings& warnings, std::string_view bytes,
                                                   const fmt_ooxml::part_name::PartName& part,
                                                   const ContentLimits& limits) {
  xml::ParseCounts counts;
  auto root =
      xml::parse(bytes, part.text(), xml::ParseLimits{limits.part_elements, limits.run_text, limits.part_text}, counts);
  if (!root) return root;
  if (counts.dropped_references > 0) warnings.add(warn::Note::create(warn::Code::TextEntityDropped).with("part", part));
  if (counts.passed_over > 0)
    warnings.add(warn::Note::create(warn::Code::PackageElementsDropped)
                     .with("part", part)
                     .with("limit", std::to_string(limits.part_elements)));
  if (counts.cut_elements > 0)
    warnings.add(warn::Note::create(warn::Code::RunTextCut).with("part", part).with("limit", kib(limits.run_text)));
  if (counts.text_past_limit > 0)
    warnings.add(warn::Note::create(warn::Code::TextPartLimit).with("part", part).with("limit", kib(limits.part_text)));
  return root;
}

}  // namespace fmt_pptx::read
