/*
 * Prepares JSON text for storage in separate steps. Trimming only narrows a view of the raw text,
 * stripping edits the parsed value in place, and the canonical writer walks the value recursively
 * into a new string, so member order in the input does not change the output.
 */
#include "app_storage/connectors_shell/records.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "json/writer.hpp"

namespace app_common::connectors_shell {

void strip_secrets(json::Value& value) {
  if (value.is_object()) {
    auto& members = value.as_object();
    // The whole member goes, whatever its value: {"token":{"a":1}} becomes {}. Erasing first means
    // the loop below descends only into what stays.
    std::erase_if(members, [](const json::Value::Member& m) { return m.first == "password" || m.first == "token"; });
    for (auto& member : members) strip_secrets(member.second);
  } else if (value.is_array()) {
    for (auto& element : value.as_array()) strip_secrets(element);
  }
}

namespace {

void write_canonical(json::Writer& w, const json::Value& value) {
  if (value.is_array()) {
    w.begin_array();
    for (const auto& element : value.as_array()) write_canonical(w, element);
    w.end_array();
  } else if (value.is_object()) {
    // std::string orders by unsigned bytes; assigning in input order keeps a repeated key's last value.
    std::map<std::string_view, const json::Value*> sorted;
    // {"b":1,"a":2,"b":3} is written as {"a":2,"b":3}. The map holds views and pointers into the
    // value, which must stay unchanged meanwhile.
    for (const auto& [key, member] : value.as_object()) sorted[key] = &member;
    w.begin_object();
    for (const auto& [key, member] : sorted) {
      w.key(key);
      write_canonical(w, *member);
    }
    w.end_object();
  } else {
    w.value(value);
  }
}

// The white space characters of Unicode beyond ASCII, as UTF-8.
constexpr std::array<std::string_view, 19> kWideSpaces{
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

bool ascii_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string canonical_text(const json::Value& value) {
  std::string out;
  json::Writer w(out);
  write_canonical(w, value);
  return out;
}

std::string_view trim_unicode_space(std::string_view text) {
  // Passes repeat until one removes nothing, because both kinds of space can alternate: space,
  // U+00A0, space, "x" loses two characters in the first pass and the third in the second.
  for (bool changed = true; changed;) {
    changed = false;
    while (!text.empty() && ascii_space(text.front())) text.remove_prefix(1), changed = true;
    while (!text.empty() && ascii_space(text.back())) text.remove_suffix(1), changed = true;
    for (std::string_view space : kWideSpaces) {
      if (text.starts_with(space)) text.remove_prefix(space.size()), changed = true;
      if (text.ends_with(space)) text.remove_suffix(space.size()), changed = true;
    }
  }
  return text;
}

}  // namespace app_common::connectors_shell
