/*
 * Overlays one set of paragraph formatting on another, or reduces a set to its changes. Both walk
 * the same optional fields; the level stays outside that walk.
 */
#include "model_prisk/text/paragraph_props.hpp"

namespace model_prisk::text {
namespace {

// The optional fields, walked alike by every operation.
template <class F> void each_field(TextParagraphProps& out, const TextParagraphProps& a, const TextParagraphProps& b,
                                   F f) {
  // A new optional field must be added here too, or merging and diffing would both leave it unset
  // in their results.
  f(out.alignment, a.alignment, b.alignment);
  f(out.bullet, a.bullet, b.bullet);
  f(out.spacing_before, a.spacing_before, b.spacing_before);
  f(out.spacing_after, a.spacing_after, b.spacing_after);
  f(out.line_spacing, a.line_spacing, b.line_spacing);
}

}  // namespace

TextParagraphProps TextParagraphProps::merged_with(const TextParagraphProps& over) const {
  TextParagraphProps out;
  out.level = level;
  each_field(out, *this, over, [](auto& o, const auto& base, const auto& top) { o = top ? top : base; });
  return out;
}

TextParagraphProps TextParagraphProps::diff_from(const TextParagraphProps& base) const {
  TextParagraphProps out;
  each_field(out, *this, base, [](auto& o, const auto& own, const auto& below) {
    // A field set only in base stays unset here, so merging the result over base cannot clear it:
    // no alignment against Center merges back to Center.
    if (own && own != below) o = own;
  });
  return out;
}

bool TextParagraphProps::is_empty() const { return *this == TextParagraphProps{}; }

}  // namespace model_prisk::text

JSON_CODEC_DEFINE(model_prisk::text::Alignment)
JSON_CODEC_DEFINE(model_prisk::text::TextParagraphProps)
