#pragma once
// The paper of a PDF and the name a PDF file is offered under.
#include <expected>
#include <string>
#include <string_view>

#include "json/record.hpp"
#include "velkora_mobile/error.hpp"

namespace velkora_mobile::pdf {

struct Paper {
  double width_mm = 0;
  double height_mm = 0;
  bool landscape = false;

  // Both sides finite, greater than 1 and at most 5000 mm; else "invalid paper size {w} × {h} mm".
  [[nodiscard]] std::expected<Paper, error::Error> validated() const;
  // The printed sheet: landscape when the page is wider than high or landscape is asked for; the
  // paper itself is always portrait-shaped (shorter side first).
  bool prints_landscape() const { return landscape || width_mm > height_mm; }
  double short_side() const { return width_mm < height_mm ? width_mm : height_mm; }
  double long_side() const { return width_mm < height_mm ? height_mm : width_mm; }
  bool operator==(const Paper&) const = default;
};

// A number as the paper message writes it: plain decimals, the fewest digits that read back the
// same, no trailing ".0" (297, 0.5, 6000).
std::string plain_number(double v);

// The suggested name trimmed of white space, "/" and "\" made "_", "document" when nothing is
// left, ".pdf" added unless it ends so already (in any ASCII case).
std::string pdf_file_name(std::string_view suggested);

}  // namespace velkora_mobile::pdf

template <>
struct json::Record<velkora_mobile::pdf::Paper> {
  using P = velkora_mobile::pdf::Paper;
  static constexpr std::string_view name = "Paper";
  static constexpr auto members = json::Members{
      json::required("widthMm", &P::width_mm),
      json::required("heightMm", &P::height_mm),
      json::defaulted("landscape", &P::landscape),
  };
};
JSON_CODEC(velkora_mobile::pdf::Paper);
