#include "model_prisk/slide/background_compat.hpp"

#include <array>
#include <string_view>
#include <variant>

#include "base/try.hpp"
#include "model_prisk/shape/fill.hpp"

namespace model_prisk::slide {

// The two forms a stored slide background may take, tried in this order. Used by this file only;
// outside an unnamed namespace so that its compiled writer, which nothing calls, is no warning.
struct Either : std::variant<theme::Background, shape::Fill> {
  using variant::variant;
};

}  // namespace model_prisk::slide

template <>
struct json::Choice<model_prisk::slide::Either> {
  static constexpr std::string_view name = "Either";
  static constexpr auto tagging = json::untagged{};
  static constexpr std::array<std::string_view, 2> variants{"current", "fill"};
};
JSON_CODEC(model_prisk::slide::Either);
JSON_CODEC_DEFINE(model_prisk::slide::Either)

namespace model_prisk::slide {

json::Result<std::optional<theme::Background>> BackgroundCompat::read(json::Source& src) {
  if (TRY(src.peek()) == json::Type::Null) {
    TRY(src.read_null());
    return std::optional<theme::Background>{};
  }
  Either either = TRY(json::read_value<Either>(src));
  if (auto* fill = std::get_if<shape::Fill>(&either)) return std::optional<theme::Background>{theme::Background{*fill}};
  return std::optional<theme::Background>{std::get<theme::Background>(std::move(either))};
}

void BackgroundCompat::write(json::Writer& w, const std::optional<theme::Background>& background) {
  json::write_value(w, background);
}

}  // namespace model_prisk::slide
