#pragma once
// The plugin's errors: the web-view layer could not deliver a request, a service this platform
// does not have, or a message of the plugin's own. Each reaches the page as its text.
#include <cstdint>
#include <string>
#include <string_view>

namespace velkora_mobile::error {

inline constexpr std::string_view kUnsupported = "not supported on this platform";

struct Error {
  enum class Kind : std::uint8_t { Framework, Unsupported, Message };
  Kind kind = Kind::Message;
  std::string text;  // Framework: the layer's text; Message: the message; Unsupported: unused

  static Error framework(std::string t) { return {Kind::Framework, std::move(t)}; }
  static Error unsupported() { return {Kind::Unsupported, {}}; }
  static Error message(std::string t) { return {Kind::Message, std::move(t)}; }

  std::string message() const { return kind == Kind::Unsupported ? std::string(kUnsupported) : text; }
  bool operator==(const Error&) const = default;
};

}  // namespace velkora_mobile::error
