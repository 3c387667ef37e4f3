#pragma once
// LayoutKind: which layout a slide follows: one of the eleven built-in kinds or a custom kind with
// a name (any text, empty included; names compare byte for byte). The key is the kind's JSON and
// text form: the built-in key ("titleContent") or "custom:" followed by the name.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/choice.hpp"
#include "json/json.hpp"

namespace model_prisk::layout {

enum class BuiltinLayout : std::uint8_t {
  Title,
  TitleContent,
  SectionHeader,
  TwoContent,
  Comparison,
  TitleOnly,
  Blank,
  ContentWithCaption,
  PictureWithCaption,
  VerticalText,       // a horizontal title over vertical body text
  VerticalTitleText,  // a vertical title beside vertical body text
};

inline constexpr std::size_t builtin_layout_count = 11;

struct CustomLayout {
  std::string name;
  bool operator==(const CustomLayout&) const = default;
};

struct LayoutKind : std::variant<BuiltinLayout, CustomLayout> {
  using variant::variant;
  BASE_CHOICE(LayoutKind);
  using Builtin = BuiltinLayout;
  using Custom = CustomLayout;

  static LayoutKind custom(std::string name) { return LayoutKind(CustomLayout{std::move(name)}); }

  bool is_custom() const { return index() == 1; }
  // The built-in kind; none for a custom kind.
  std::optional<BuiltinLayout> builtin() const;

  // "title" … "verticalTitleText", or "custom:" followed by the name.
  std::string key() const;
  // The kind of a key: a text that starts with "custom:" is a custom kind named by the rest (so
  // "custom:title" is custom); otherwise one of the eleven keys exactly. None for anything else.
  static std::optional<LayoutKind> from_key(std::string_view key);
  // The kind of a slide layout part's type attribute ("tx" and "obj" both give TitleContent);
  // exact, and none for a type not in the table.
  static std::optional<LayoutKind> from_ooxml_type(std::string_view type);

  // The English name shown for a layout without a name of its own: "Title Slide" … for a built-in
  // kind, the name itself for a custom kind (valid as long as this kind).
  std::string_view display_name() const;
};

}  // namespace model_prisk::layout

// Custom kinds hash by name, built-in ones by number: equal kinds hash alike.
template <>
struct std::hash<model_prisk::layout::LayoutKind> {
  std::size_t operator()(const model_prisk::layout::LayoutKind& kind) const noexcept;
};

// A JSON string holding the key; a string that is no key fails with "unknown layout" and the text.
template <>
struct json::Codec<model_prisk::layout::LayoutKind> {
  static json::Result<model_prisk::layout::LayoutKind> read(json::Source& src);
  static void write(json::Writer& w, const model_prisk::layout::LayoutKind& kind);
};
