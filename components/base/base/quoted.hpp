#pragma once
// The quoted-literal form of a text inside messages: in double quotes, with quotes, backslashes and
// control characters (C0, DEL and C1) escaped ("a\"b", "line\n", "\u{1b}", "\u{85}").
#include <string>
#include <string_view>

namespace base {

std::string quoted(std::string_view text);

}  // namespace base
