#pragma once
// Bullet: what stands in front of a paragraph. A present None also switches off a bullet that the
// paragraph would inherit; a char bullet is any text, the empty one included.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "base/choice.hpp"
#include "json/json.hpp"

namespace model_prisk::text {

// The automatic numbering schemes, named as DrawingML names them.
enum class AutoNumScheme : std::uint8_t {
  ArabicPeriod,   // 1. 2. 3.
  ArabicParenR,   // 1) 2) 3)
  AlphaLcPeriod,  // a. b. c.
  AlphaUcPeriod,  // A. B. C.
  RomanLcPeriod,  // i. ii. iii.
  RomanUcPeriod,  // I. II. III.
};

struct NoBullet {
  bool operator==(const NoBullet&) const = default;
};

// None, a character text, or an automatic numbering.
struct Bullet : std::variant<NoBullet, std::string, AutoNumScheme> {
  using variant::variant;
  BASE_CHOICE(Bullet);
  using None = NoBullet;
};

}  // namespace model_prisk::text

template <>
struct json::Enum<model_prisk::text::AutoNumScheme> {
  using E = model_prisk::text::AutoNumScheme;
  static constexpr std::string_view name = "AutoNumScheme";
  static constexpr std::array<std::pair<E, std::string_view>, 6> names{{{E::ArabicPeriod, "arabicPeriod"},
                                                                        {E::ArabicParenR, "arabicParenR"},
                                                                        {E::AlphaLcPeriod, "alphaLcPeriod"},
                                                                        {E::AlphaUcPeriod, "alphaUcPeriod"},
                                                                        {E::RomanLcPeriod, "romanLcPeriod"},
                                                                        {E::RomanUcPeriod, "romanUcPeriod"}}};
};
JSON_CODEC(model_prisk::text::AutoNumScheme);

template <>
struct json::Choice<model_prisk::text::Bullet> {
  static constexpr std::string_view name = "Bullet";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 3> variants{"none", "char", "autoNum"};
};
JSON_CODEC(model_prisk::text::Bullet);
