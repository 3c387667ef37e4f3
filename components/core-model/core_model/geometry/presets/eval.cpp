#include "core_model/geometry/presets/eval.hpp"

#include <cmath>
#include <utility>

#include "core_model/geometry/arc.hpp"

namespace core_model::geometry::presets {

Eval::Eval(std::shared_ptr<const Program> program, double w, double h)
    : program_(std::move(program)), slots_(program_->slots, 0.0), w_(w), h_(h) {}

Eval Eval::create(const Def& def, const Adjusts& overrides, double w, double h, std::optional<Override> extra) {
  Eval eval(program_of(def), w, h);
  const Program& program = *eval.program_;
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
  double out = 0;
  switch (step.code) {
    case FormulaCode::Val: out = x; break;
    case FormulaCode::Abs: out = std::fabs(x); break;
    case FormulaCode::Sqrt: out = x > 0 ? std::sqrt(x) : 0; break;
    case FormulaCode::AddSub: out = (x + y) - z; break;
    case FormulaCode::MulDiv: out = (step.operands < 3 || z == 0) ? 0 : (x * y) / z; break;
    case FormulaCode::AddDiv: out = (step.operands < 3 || z == 0) ? 0 : (x + y) / z; break;
    case FormulaCode::IfElse: out = x > 0 ? y : z; break;
    case FormulaCode::Pin: out = x > y ? x : (y > z ? z : y); break;
    case FormulaCode::Min: out = std::fmin(x, y); break;
    case FormulaCode::Max: out = std::fmax(x, y); break;
    case FormulaCode::Mod: out = std::sqrt(x * x + y * y + z * z); break;
    case FormulaCode::Sin: out = x * std::sin((y / 60000) * deg_to_rad); break;
    case FormulaCode::Cos: out = x * std::cos((y / 60000) * deg_to_rad); break;
    case FormulaCode::Tan: out = x * std::tan((y / 60000) * deg_to_rad); break;
    case FormulaCode::At2: out = (x == 0 && y == 0) ? 0 : std::atan2(y, x) * rad_to_deg * 60000; break;
    case FormulaCode::Cat2: out = x * std::cos(std::atan2(z, y)); break;
    case FormulaCode::Sat2: out = x * std::sin(std::atan2(z, y)); break;
    case FormulaCode::Unknown: out = 0; break;
  }
  slots_[step.target] = out;
}

}  // namespace core_model::geometry::presets
