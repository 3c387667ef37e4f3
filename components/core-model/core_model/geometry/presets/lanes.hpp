#pragma once
// Lanes: one variation of a base evaluation run for many values of its adjust side by side, one
// lane per value. Each guide of the variation runs once over all lanes, so the choice of its
// formula and the work that does not follow the adjust (the sine of a fixed angle, an angle that
// two guides share) are paid once per guide instead of once per value. Lane i then holds, bit for
// bit, what Eval::vary(variation, values[i]) leaves in the base evaluation.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core_model/geometry/presets/eval.hpp"
#include "core_model/geometry/presets/program.hpp"

namespace core_model::geometry::presets {

class Lanes {
 public:
  // The most values one run takes.
  static constexpr std::size_t capacity = 32;

  // The base evaluation must outlive the Lanes.
  explicit Lanes(const Eval& base);

  // Runs the variation for each of `values` (at most `capacity`), forgetting the previous run.
  void run(const Variation& variation, std::span<const double> values);

  // The values of an operand in the lanes of the last run (as many as the run had): its row, or
  // `spare` filled with its value where the run did not move it.
  std::span<const double> values(const Operand& op, std::span<double> spare) const;

 private:
  using Row = std::array<double, capacity>;
  // The transcendental part of a formula over the lanes of its angle operands, kept while they
  // stay unchanged: two guides often take the sine and cosine of one angle, or the same angle twice.
  struct Shared {
    FormulaCode code = FormulaCode::Unknown;  // Sin, Cos or Tan of `a`; Cat2 for atan2(`b`, `a`)
    std::uint32_t a = 0, b = 0;
    Row values{};
  };

  const double* lanes_of(std::uint32_t slot, Row& spare) const;
  Row& row_for(std::uint32_t slot);
  void step(const Step& step);
  const Row& shared(FormulaCode code, std::uint32_t a, std::uint32_t b, const double* as, const double* bs);

  const Eval& base_;
  std::vector<std::int32_t> row_of_;  // per slot: its row in `rows_`, or -1 where the base value holds
  std::vector<std::uint32_t> moved_;  // the slots that have rows in this run
  std::unique_ptr<Row[]> rows_;       // left unset: a run writes every lane it reads
  std::size_t row_count_ = 0;
  std::vector<Shared> shared_;
  std::size_t n_ = 0;
};

}  // namespace core_model::geometry::presets
