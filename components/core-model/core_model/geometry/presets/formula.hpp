#pragma once
// The guide formulas over the values of their three operands (missing ones are 0). One definition
// serves the evaluation of a shape and the handle samples evaluated side by side, so both give the
// same bits. Angles are in 60000ths of a degree; `full` tells whether the line gave all three
// operands, which the two division formulas need.
#include <cmath>

#include "core_model/geometry/arc.hpp"
#include "core_model/geometry/presets/program.hpp"

namespace core_model::geometry::presets::formula {

inline double radians(double angle) { return (angle / 60000) * deg_to_rad; }

template <FormulaCode code>
inline double apply(bool full, double x, double y, double z) {
  using enum FormulaCode;
  if constexpr (code == Val) return x;
  if constexpr (code == Abs) return std::fabs(x);
  if constexpr (code == Sqrt) return x > 0 ? std::sqrt(x) : 0;
  if constexpr (code == AddSub) return (x + y) - z;
  if constexpr (code == MulDiv) return (!full || z == 0) ? 0 : (x * y) / z;
  if constexpr (code == AddDiv) return (!full || z == 0) ? 0 : (x + y) / z;
  if constexpr (code == IfElse) return x > 0 ? y : z;
  if constexpr (code == Pin) return x > y ? x : (y > z ? z : y);
  if constexpr (code == Min) return std::fmin(x, y);
  if constexpr (code == Max) return std::fmax(x, y);
  if constexpr (code == Mod) return std::sqrt(x * x + y * y + z * z);
  if constexpr (code == Sin) return x * std::sin(radians(y));
  if constexpr (code == Cos) return x * std::cos(radians(y));
  if constexpr (code == Tan) return x * std::tan(radians(y));
  if constexpr (code == At2) return (x == 0 && y == 0) ? 0 : std::atan2(y, x) * rad_to_deg * 60000;
  if constexpr (code == Cat2) return x * std::cos(std::atan2(z, y));
  if constexpr (code == Sat2) return x * std::sin(std::atan2(z, y));
  if constexpr (code == Unknown) return 0;
}

// Calls f with the formula code as a compile-time constant. Always inlined: evaluating a shape runs
// it once per guide.
template <class F>
[[gnu::always_inline]] inline decltype(auto) dispatch(FormulaCode code, F&& f) {
  using enum FormulaCode;
  switch (code) {
    case Val: return f.template operator()<Val>();
    case Abs: return f.template operator()<Abs>();
    case Sqrt: return f.template operator()<Sqrt>();
    case AddSub: return f.template operator()<AddSub>();
    case MulDiv: return f.template operator()<MulDiv>();
    case AddDiv: return f.template operator()<AddDiv>();
    case IfElse: return f.template operator()<IfElse>();
    case Pin: return f.template operator()<Pin>();
    case Min: return f.template operator()<Min>();
    case Max: return f.template operator()<Max>();
    case Mod: return f.template operator()<Mod>();
    case Sin: return f.template operator()<Sin>();
    case Cos: return f.template operator()<Cos>();
    case Tan: return f.template operator()<Tan>();
    case At2: return f.template operator()<At2>();
    case Cat2: return f.template operator()<Cat2>();
    case Sat2: return f.template operator()<Sat2>();
    case Unknown: break;
  }
  return f.template operator()<Unknown>();
}

[[gnu::always_inline]] inline double apply(FormulaCode code, bool full, double x, double y, double z) {
  return dispatch(code, [&]<FormulaCode c>() { return apply<c>(full, x, y, z); });
}

}  // namespace core_model::geometry::presets::formula
