/*
 * Fills a flat table of doubles for one size and answers operand lookups from it. The table is
 * filled in a fixed order, constants, then adjusts, then guide steps, because a step reads its
 * inputs by slot index and takes whatever was written there before it. A later change of one
 * adjust rewrites its slot and repeats the listed steps on the same table.
 */
#include "core_model/geometry/presets/eval.hpp"

#include <cmath>
#include <utility>

#include "core_model/geometry/presets/formula.hpp"

namespace core_model::geometry::presets {

Eval::Eval(std::shared_ptr<const Program> program, double w, double h)
    : program_(std::move(program)), slots_(program_->slots, 0.0), w_(w), h_(h) {}

Eval Eval::create(const Def& def, const Adjusts& overrides, double w, double h, std::optional<Override> extra) {
  Eval eval(program_of(def), w, h);
  const Program& program = *eval.program_;
  // Constants are the step operands that are no named slot, so evaluating them needs only the size
  // and can come first.
  for (const auto& [slot, op] : program.constants) eval.slots_[slot] = eval(op);
  for (std::size_t i = 0; i < def.adjusts.size(); ++i) {
    const AdjustDefault& adjust = def.adjusts[i];
    std::int64_t value = adjust.value;
    if (extra && extra->name == adjust.name) {
      value = extra->value;
    } else if (const auto found = overrides.find(adjust.name); found != overrides.end()) {
      value = found->second;
    }
    eval.slots_[program.adjust_slots[i]] = static_cast<double>(value);
  }
  for (const Step& step : program.steps) eval.run(step);
  return eval;
}

void Eval::vary(const Variation& variation, double value) {
  slots_[variation.slot] = value;
  // The indices rise in line order, so a step finds its inputs already updated and the last
  // setting of a name wins.
  for (const std::uint32_t i : variation.steps) run(program_->steps[i]);
}

double Eval::operator()(const Operand& op) const {
  switch (op.kind) {
    case Operand::Kind::Number: return op.number;
    case Operand::Kind::Slot: return slots_[op.slot];
    case Operand::Kind::Width: return w_;
    case Operand::Kind::Height: return h_;
    case Operand::Kind::HalfWidth: return w_ * 0.5;
    case Operand::Kind::HalfHeight: return h_ * 0.5;
    case Operand::Kind::Shorter: return std::fmin(w_, h_);
    case Operand::Kind::Longer: return std::fmax(w_, h_);
    // The divisor travels in the operand: wd32 at a width of 640 gives 20.
    case Operand::Kind::WidthOver: return w_ / op.number;
    case Operand::Kind::HeightOver: return h_ / op.number;
    case Operand::Kind::ShorterOver: return std::fmin(w_, h_) / op.number;
  }
  return 0;
}

double Eval::val(std::string_view token) const { return (*this)(resolve(token, program_->names)); }

void Eval::run(const Step& step) {
  const double x = slots_[step.in[0]];
  const double y = slots_[step.in[1]];
  const double z = slots_[step.in[2]];
  slots_[step.target] = formula::apply(step.code, step.operands >= 3, x, y, z);
}

}  // namespace core_model::geometry::presets
