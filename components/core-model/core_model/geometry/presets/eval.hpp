#pragma once
// Eval: one preset definition evaluated for one shape size and one set of adjust values: the
// entry's compiled program run into a flat array of slot values, adjust values first and then the
// guides in line order. Operands are read from it (the built-in names over the size: w h l t r b
// hc vc ss ls, the angles cd2 cd4 cd8 3cd4 3cd8 5cd8 7cd8, and wdN hdN ssdN). Angles are in
// 60000ths of a degree. Nothing fails: unknown names and formulas give 0.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/presets/defs.hpp"
#include "core_model/geometry/presets/program.hpp"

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

  // The value of a resolved operand.
  double operator()(const Operand& op) const;
  // The value of one operand token of the definition; an empty token (a missing operand) is 0.
  double val(std::string_view token) const;

  // Sets the varied adjust to `value` and runs again only the guides that follow from it. The
  // result equals a fresh evaluation with that adjust overridden, also after earlier moves.
  void vary(const Variation& variation, double value);

  // The value in one slot of the table.
  double slot(std::uint32_t i) const { return slots_[i]; }
  double w() const { return w_; }
  double h() const { return h_; }
  // The definition's compiled operands.
  const Program& program() const { return *program_; }

 private:
  Eval(std::shared_ptr<const Program> program, double w, double h);
  void run(const Step& step);

  std::shared_ptr<const Program> program_;
  std::vector<double> slots_;
  double w_ = 0, h_ = 0;
};

}  // namespace core_model::geometry::presets
