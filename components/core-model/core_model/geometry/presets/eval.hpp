#pragma once
// Eval: one preset definition evaluated for one shape size and one set of adjust values. It holds
// the adjust values and guides, computed in line order, and resolves any operand token of the
// definition to a number: a name of the table, a decimal number, or a built-in name over the size
// (w h l t r b hc vc ss ls, the angles cd2 cd4 cd8 3cd4 3cd8 5cd8 7cd8, and wdN hdN ssdN).
// Angles are in 60000ths of a degree. Nothing fails: unknown names and formulas give 0.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/presets/defs.hpp"

namespace core_model::geometry::presets {

class Eval {
 public:
  // One adjust value set on top of the overrides, as handle sampling does for each sample.
  struct Override {
    std::string_view name;
    std::int64_t value = 0;
  };

  // Builds the table. Overrides are taken unclamped (the definitions pin them); names the
  // definition does not list are ignored. The definition must outlive the Eval.
  static Eval create(const Def& def, const Adjusts& overrides, double w, double h,
                     std::optional<Override> extra = std::nullopt);

  // The value of one operand token; an empty token (a missing operand) is 0.
  double val(std::string_view token) const;

  double w() const { return w_; }
  double h() const { return h_; }

 private:
  struct Slot {
    std::string_view name;  // empty: free
    double value = 0;
    std::uint64_t hash = 0;
  };

  Eval(double w, double h, std::size_t names);
  void set(std::string_view name, double value);
  const Slot* find(std::string_view name) const;
  double builtin(std::string_view token) const;
  double formula(const Tokens& tokens) const;

  // Open addressing over a power-of-two table at most half full, sized once.
  std::vector<Slot> slots_;
  double w_ = 0, h_ = 0;
};

}  // namespace core_model::geometry::presets
