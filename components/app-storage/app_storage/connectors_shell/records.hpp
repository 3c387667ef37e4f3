#pragma once
// The connection records document as it is stored: never a password or token, and one canonical
// text for one value (compact, object members in increasing byte order of their keys, a repeated
// key once with its last value).
#include <string>
#include <string_view>

#include "json/value.hpp"

namespace app_common::connectors_shell {

// Removes every member named exactly "password" or "token" from every object, at any depth.
void strip_secrets(json::Value& value);

// The canonical compact text of a value.
std::string canonical_text(const json::Value& value);

// `text` without Unicode white space at either end.
std::string_view trim_unicode_space(std::string_view text);

}  // namespace app_common::connectors_shell
