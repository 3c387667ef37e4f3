/*
 * Picks the list of a text class and reads single level styles from it.
 */
#include "model_prisk/master/text_styles.hpp"

namespace model_prisk::master {
namespace {

// Styles deduces as const or non-const, so one switch serves both overloads of levels.
template <class Styles>
auto& list_of(Styles& styles, TextClass text_class) {
  switch (text_class) {
    case TextClass::Title: return styles.title;
    case TextClass::Body: return styles.body;
    case TextClass::Other: break;
  }
  return styles.other;
}

}  // namespace

const std::vector<LevelStyle>& TextStyles::levels(TextClass text_class) const { return list_of(*this, text_class); }
std::vector<LevelStyle>& TextStyles::levels(TextClass text_class) { return list_of(*this, text_class); }

LevelStyle TextStyles::level(TextClass text_class, std::uint8_t level) const {
  const auto& list = levels(text_class);
  if (list.empty()) return LevelStyle{};
  // With three styles, level 2 gives list[2] and level 3 or above gives the last one.
  return level < list.size() ? list[level] : list.back();
}

}  // namespace model_prisk::master

JSON_CODEC_DEFINE(model_prisk::master::TextStyles)
