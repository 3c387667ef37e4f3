#pragma once
// Refusal: why a model operation (a check, a table edit) did not go through, or nothing when it
// did. It is an optional message, so callers test and read it as one; the type itself is
// [[nodiscard]], so a call that ignores a refusal does not compile. A message that is a value (a
// name, a path) stays a plain std::optional<std::string>.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace model_prisk {

class [[nodiscard]] Refusal : public std::optional<std::string> {
 public:
  using std::optional<std::string>::optional;
  Refusal(std::optional<std::string> reason) : std::optional<std::string>(std::move(reason)) {}

  const std::optional<std::string>& reason() const { return *this; }

  // Compared as the optional message it is. Without these, std's mixed comparison of an optional
  // with a value takes a Refusal for the value, and an empty Refusal never equals an empty
  // optional.
  friend bool operator==(const Refusal& a, const Refusal& b) { return a.reason() == b.reason(); }
  friend bool operator==(const Refusal& a, const std::optional<std::string>& b) { return a.reason() == b; }
  friend bool operator==(const Refusal& a, std::nullopt_t) { return !a.has_value(); }
  template <class T>
    requires std::convertible_to<const T&, std::string_view>
  friend bool operator==(const Refusal& a, const T& text) {
    return a.has_value() && std::string_view(*a) == std::string_view(text);
  }
};

}  // namespace model_prisk
