#include "model_prisk/layout/layout_kind.hpp"

#include <array>

#include "base/choice_define.hpp"
#include "base/quoted.hpp"

namespace model_prisk::layout {
namespace {

constexpr std::string_view kCustomPrefix = "custom:";

struct BuiltinRow {
  BuiltinLayout kind;
  std::string_view key;
  std::string_view display;
  std::string_view ooxml;       // the slide layout type that gives the kind
  std::string_view ooxml_also;  // a second such type, or empty
};

constexpr std::array<BuiltinRow, builtin_layout_count> kBuiltins{{
    {BuiltinLayout::Title, "title", "Title Slide", "title", ""},
    {BuiltinLayout::TitleContent, "titleContent", "Title and Content", "tx", "obj"},
    {BuiltinLayout::SectionHeader, "sectionHeader", "Section Header", "secHead", ""},
    {BuiltinLayout::TwoContent, "twoContent", "Two Content", "twoObj", ""},
    {BuiltinLayout::Comparison, "comparison", "Comparison", "twoTxTwoObj", ""},
    {BuiltinLayout::TitleOnly, "titleOnly", "Title Only", "titleOnly", ""},
    {BuiltinLayout::Blank, "blank", "Blank", "blank", ""},
    {BuiltinLayout::ContentWithCaption, "contentWithCaption", "Content with Caption", "objTx", ""},
    {BuiltinLayout::PictureWithCaption, "pictureWithCaption", "Picture with Caption", "picTx", ""},
    {BuiltinLayout::VerticalText, "verticalText", "Title and Vertical Text", "vertTx", ""},
    {BuiltinLayout::VerticalTitleText, "verticalTitleText", "Vertical Title and Text", "vertTitleAndTx", ""},
}};

const BuiltinRow& row(BuiltinLayout kind) { return kBuiltins[static_cast<std::size_t>(kind)]; }

}  // namespace

std::optional<BuiltinLayout> LayoutKind::builtin() const {
  if (const auto* b = std::get_if<BuiltinLayout>(this)) return *b;
  return std::nullopt;
}

std::string LayoutKind::key() const {
  if (const auto* c = std::get_if<CustomLayout>(this)) return std::string(kCustomPrefix) + c->name;
  return std::string(row(std::get<BuiltinLayout>(*this)).key);
}

std::optional<LayoutKind> LayoutKind::from_key(std::string_view key) {
  if (key.starts_with(kCustomPrefix)) return custom(std::string(key.substr(kCustomPrefix.size())));
  for (const auto& r : kBuiltins)
    if (r.key == key) return LayoutKind(r.kind);
  return std::nullopt;
}

std::optional<LayoutKind> LayoutKind::from_ooxml_type(std::string_view type) {
  if (type.empty()) return std::nullopt;
  for (const auto& r : kBuiltins)
    if (r.ooxml == type || r.ooxml_also == type) return LayoutKind(r.kind);
  return std::nullopt;
}

std::string_view LayoutKind::display_name() const {
  if (const auto* c = std::get_if<CustomLayout>(this)) return c->name;
  return row(std::get<BuiltinLayout>(*this)).display;
}

BASE_CHOICE_DEFINE(LayoutKind)

}  // namespace model_prisk::layout

std::size_t std::hash<model_prisk::layout::LayoutKind>::operator()(
    const model_prisk::layout::LayoutKind& kind) const noexcept {
  if (const auto* c = std::get_if<model_prisk::layout::CustomLayout>(&kind))
    return std::hash<std::string_view>{}(c->name);
  return static_cast<std::size_t>(*kind.builtin());
}

json::Result<model_prisk::layout::LayoutKind> json::Codec<model_prisk::layout::LayoutKind>::read(json::Source& src) {
  if (TRY(src.peek()) != json::Type::String) return std::unexpected(src.invalid_type("a string"));
  std::string_view text = TRY(src.read_string());
  auto kind = model_prisk::layout::LayoutKind::from_key(text);
  if (!kind) return std::unexpected(src.fail(json::Error::custom("unknown layout " + base::quoted(text))));
  return std::move(*kind);
}

void json::Codec<model_prisk::layout::LayoutKind>::write(json::Writer& w, const model_prisk::layout::LayoutKind& kind) {
  w.string(kind.key());
}
