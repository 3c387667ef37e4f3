#include "velkora_mobile/pdf.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "json/json.hpp"

JSON_CODEC_DEFINE(velkora_mobile::pdf::Paper)

namespace velkora_mobile::pdf {
namespace {

bool valid_side(double mm) { return std::isfinite(mm) && mm > 1 && mm <= 5000; }

// The characters with the Unicode White_Space property, as UTF-8.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

std::string_view trimmed(std::string_view s) {
  for (bool changed = true; changed;) {
    changed = false;
    for (std::string_view w : kWhiteSpace) {
      if (s.starts_with(w)) s.remove_prefix(w.size()), changed = true;
      if (s.ends_with(w)) s.remove_suffix(w.size()), changed = true;
    }
  }
  return s;
}

bool ends_with_pdf(std::string_view s) {
  if (s.size() < 4) return false;
  std::string_view tail = s.substr(s.size() - 4);
  constexpr std::string_view want = ".pdf";
  for (std::size_t i = 0; i < 4; ++i) {
    char c = tail[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != want[i]) return false;
  }
  return true;
}

}  // namespace

std::string plain_number(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  std::array<char, 400> buf{};
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
  return std::string(buf.data(), r.ptr);
}

std::expected<Paper, error::Error> Paper::validated() const {
  if (valid_side(width_mm) && valid_side(height_mm)) return *this;
  return std::unexpected(error::Error::message("invalid paper size " + plain_number(width_mm) + " \xC3\x97 " +
                                               plain_number(height_mm) + " mm"));
}

std::string pdf_file_name(std::string_view suggested) {
  std::string name(trimmed(suggested));
  for (char& c : name)
    if (c == '/' || c == '\\') c = '_';
  if (name.empty()) name = "document";
  if (!ends_with_pdf(name)) name += ".pdf";
  return name;
}

}  // namespace velkora_mobile::pdf
