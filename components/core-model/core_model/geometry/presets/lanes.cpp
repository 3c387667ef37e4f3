/*
 * Replays one variation for up to 32 adjust values at once, keeping a row of lanes for each slot
 * that the run changes. A run seeds the adjust's row and then executes the steps in order; a step
 * reads a slot's row where it has one and the base value otherwise, and writes the row of its
 * target. Results stay readable until the next run, which drops the rows and the shared angle
 * work.
 */
#include "core_model/geometry/presets/lanes.hpp"

#include <algorithm>
#include <cmath>

#include "core_model/geometry/presets/formula.hpp"

namespace core_model::geometry::presets {

Lanes::Lanes(const Eval& base) : base_(base), row_of_(base.program().slots, -1) {}

void Lanes::run(const Variation& variation, std::span<const double> values) {
  // Resetting just the slots of the previous run avoids clearing the whole map.
  for (const std::uint32_t slot : moved_) row_of_[slot] = -1;
  moved_.clear();
  shared_.clear();
  n_ = std::min(values.size(), capacity);
  // Every row the run can need exists before it starts, so rows stay where they are while steps
  // read some and write others.
  if (row_count_ < variation.steps.size() + 1) {
    // One row for the adjust and at most one per step: 5 steps need up to 6, fewer when two of
    // them set the same slot.
    row_count_ = variation.steps.size() + 1;
    rows_ = std::make_unique_for_overwrite<Row[]>(row_count_);
  }
  std::ranges::copy(values.first(n_), row_for(variation.slot).begin());
  for (const std::uint32_t i : variation.steps) step(base_.program().steps[i]);
}

std::span<const double> Lanes::values(const Operand& op, std::span<double> spare) const {
  if (op.kind == Operand::Kind::Slot && row_of_[op.slot] >= 0)
    return std::span(rows_[static_cast<std::size_t>(row_of_[op.slot])]).first(n_);
  const std::size_t n = std::min(spare.size(), n_);
  std::fill_n(spare.begin(), n, base_(op));
  return spare.first(n);
}

const double* Lanes::lanes_of(std::uint32_t slot, Row& spare) const {
  if (row_of_[slot] >= 0) return rows_[static_cast<std::size_t>(row_of_[slot])].data();
  std::fill_n(spare.begin(), n_, base_.slot(slot));
  return spare.data();
}

Lanes::Row& Lanes::row_for(std::uint32_t slot) {
  if (row_of_[slot] < 0) {
    // Rows are handed out densely from 0, so the index stays below the count reserved in run.
    row_of_[slot] = static_cast<std::int32_t>(moved_.size());
    moved_.push_back(slot);
  }
  return rows_[static_cast<std::size_t>(row_of_[slot])];
}

// The returned reference holds until the next insertion into or erasure from shared_, so a step
// uses it before its closing erase. The second angle operand is read for atan2 alone and may be
// null for the others.
const Lanes::Row& Lanes::shared(FormulaCode code, std::uint32_t a, std::uint32_t b, const double* as,
                                const double* bs) {
  for (const Shared& s : shared_) {
    if (s.code == code && s.a == a && s.b == b) return s.values;
  }
  Shared& s = shared_.emplace_back(Shared{code, a, b, {}});
  for (std::size_t i = 0; i < n_; ++i) {
    switch (code) {
      case FormulaCode::Sin: s.values[i] = std::sin(formula::radians(as[i])); break;
      case FormulaCode::Cos: s.values[i] = std::cos(formula::radians(as[i])); break;
      case FormulaCode::Tan: s.values[i] = std::tan(formula::radians(as[i])); break;
      default: s.values[i] = std::atan2(bs[i], as[i]); break;
    }
  }
  return s.values;
}

void Lanes::step(const Step& step) {
  using enum FormulaCode;
  const bool full = step.operands >= 3;
  Row spare_x, spare_y, spare_z;
  // The inputs are looked up before the target gets its row. A step that reads its own target, not
  // yet moved, would otherwise see the new unset row instead of the base value.
  const double* x = lanes_of(step.in[0], spare_x);
  const double* y = lanes_of(step.in[1], spare_y);
  const double* z = lanes_of(step.in[2], spare_z);
  const bool y_moves = row_of_[step.in[1]] >= 0;
  const bool angle_moves = y_moves || row_of_[step.in[2]] >= 0;
  const std::uint32_t target = step.target;
  Row& out = row_for(target);
  const std::size_t n = n_;
  // x · f(angle) with f of an angle that stays the same in every lane is x · (1 · f(angle)).
  switch (step.code) {
    case Sin:
    case Cos:
    case Tan:
      if (!y_moves) {
        const double f = formula::apply(step.code, full, 1, y[0], 0);
        for (std::size_t i = 0; i < n; ++i) out[i] = x[i] * f;
      } else {
        const Row& f = shared(step.code, step.in[1], 0, y, nullptr);
        for (std::size_t i = 0; i < n; ++i) out[i] = x[i] * f[i];
      }
      break;
    case Cat2:
    case Sat2:
      if (!angle_moves) {
        const double f = formula::apply(step.code, full, 1, y[0], z[0]);
        for (std::size_t i = 0; i < n; ++i) out[i] = x[i] * f;
      } else {
        // Both formulas file their angle under Cat2, so a cat2 and a sat2 over the same operands
        // take atan2 once.
        const Row& angle = shared(Cat2, step.in[1], step.in[2], y, z);
        if (step.code == Cat2) {
          for (std::size_t i = 0; i < n; ++i) out[i] = x[i] * std::cos(angle[i]);
        } else {
          for (std::size_t i = 0; i < n; ++i) out[i] = x[i] * std::sin(angle[i]);
        }
      }
      break;
    default:
      formula::dispatch(step.code, [&]<FormulaCode code>() {
        for (std::size_t i = 0; i < n; ++i) out[i] = formula::apply<code>(full, x[i], y[i], z[i]);
      });
      break;
  }
  // What was shared over the slot just written no longer holds.
  std::erase_if(shared_, [&](const Shared& s) { return s.a == target || (s.code == Cat2 && s.b == target); });
}

}  // namespace core_model::geometry::presets
