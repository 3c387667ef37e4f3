#pragma once
// Guides: the evaluation of one custom geometry's guide formulas for a shape of width w and height
// h (EMU). Angles are in 60000ths of a degree. Unknown operators and names read as 0 with a
// warning; nothing fails. Values need not be finite (a division by a zero-width guide such as
// "wd0" is infinite), so whoever turns them into model values checks them.
#include <map>
#include <string>
#include <string_view>

#include "fmt_pptx/warn/warnings.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::geom {

// A decimal number: optional sign, digits with an optional fraction and exponent, or the words
// inf, infinity and nan in any letter case; none for anything else.
std::optional<double> parse_number(std::string_view word);

class Guides {
 public:
  Guides(double w, double h) : w_(w), h_(h) {}

  // Evaluates every a:gd child of a guide list (none: nothing) into the map, in order.
  void define(const xml::El* list, warn::Warnings& warnings);
  // One formula argument: a number, a guide defined before, or a built-in name.
  double val(std::string_view word, warn::Warnings& warnings) const;

 private:
  std::map<std::string, double, std::less<>> map_;
  double w_;
  double h_;
};

}  // namespace fmt_pptx::geom
