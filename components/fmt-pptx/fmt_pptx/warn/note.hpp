#pragma once
// Note: one import warning before rendering, a code fixed by the reader that raises it and named
// text parameters. Its text is the code's template with the parameters filled in.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/warn/codes.hpp"

namespace fmt_pptx::warn {

struct Note {
  Code code{};
  std::vector<std::pair<std::string, std::string>> params;  // in the order given

  static Note create(Code code) { return Note{code, {}}; }

  // Appends a parameter; a part name contributes its text as spelled. The result is a new note
  // (moved from this one), so `note = std::move(note).with(…)` is safe.
  Note with(std::string name, std::string value) && {
    params.emplace_back(std::move(name), std::move(value));
    return std::move(*this);
  }
  Note with(std::string name, const fmt_ooxml::part_name::PartName& part) && {
    return std::move(*this).with(std::move(name), part.text());
  }

  // The template of the code, copied with each
  // "{name}" replaced by the first parameter of that name. A placeholder without a parameter stays
  // as written, braces included, and a "{" without a closing "}" is copied as it is.
  std::string text() const;

  bool operator==(const Note&) const = default;
};

}  // namespace fmt_pptx::warn
