#include "fmt_pptx/read/text_part.hpp"

#include <cstddef>

#include "fmt_pptx/warn/note.hpp"

namespace fmt_pptx::read {

std::expected<xml::El, xml::Error> parse_text_part(warn::Warnings& warnings, std::string_view bytes,
                                                   const fmt_ooxml::part_name::PartName& part) {
  std::size_t dropped = 0;
  auto root = xml::parse(bytes, part.text(), dropped);
  if (root && dropped > 0) warnings.add(warn::Note::create(warn::Code::TextEntityDropped).with("part", part));
  return root;
}

}  // namespace fmt_pptx::read
