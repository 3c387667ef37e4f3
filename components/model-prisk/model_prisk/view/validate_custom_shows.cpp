#include "model_prisk/view/validate_custom_shows.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "base/quoted.hpp"

namespace model_prisk::view::detail {

namespace {

// The full lower-case mapping (İ becomes i with a combining dot, a final Σ becomes ς) under the
// root locale: the same form whatever the process or ICU default locale, Turkish included.
std::string lower_case(std::string_view text) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text));
  u.toLower(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

}  // namespace

Refusal CustomShowKeys::admit(std::uint32_t id, std::string_view trimmed_name) {
  if (!ids_.insert(id).second) return "custom show id " + std::to_string(id) + " is used twice";
  if (trimmed_name.empty()) return "a custom show needs a name";
  if (!names_.insert(lower_case(trimmed_name)).second)
    return "custom show name " + base::quoted(trimmed_name) + " is used twice";
  return std::nullopt;
}

std::string unknown_slide_message(std::string_view trimmed_name, NodeId slide) {
  return "custom show " + base::quoted(trimmed_name) + ": unknown slide " + std::to_string(slide.value);
}

}  // namespace model_prisk::view::detail
