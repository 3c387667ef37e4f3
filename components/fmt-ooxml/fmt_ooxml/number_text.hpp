#pragma once
// The one way chart parts and workbooks write a number: an integral value of magnitude below 10^15
// as a plain integer ("5", "-3", "0", negative zero included), any other value as the shortest
// decimal that reads back to the same double, never with an exponent ("0.25", 1e20 as a 1 and
// twenty zeros). Values that are not finite become "NaN", "inf" and "-inf".
#include <string>

namespace fmt_ooxml {

std::string number_text(double value);

}  // namespace fmt_ooxml
