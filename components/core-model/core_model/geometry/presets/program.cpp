#include "core_model/geometry/presets/program.hpp"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <optional>

#include "core_model/geometry/presets/defs.hpp"
#include "core_model/geometry/presets/number.hpp"

namespace core_model::geometry::presets {
namespace {

Operand number(double value) { return {Operand::Kind::Number, 0, value}; }

// The value of a name that may be a built-in angle; none when it is not one.
std::optional<double> angle_name(std::string_view token) {
  struct Entry {
    std::string_view name;
    double value;
  };
  static constexpr Entry table[] = {{"cd2", 10800000}, {"cd4", 5400000},   {"cd8", 2700000},  {"3cd4", 16200000},
                                    {"3cd8", 8100000}, {"5cd8", 13500000}, {"7cd8", 18900000}};
  for (const Entry& e : table) {
    if (e.name == token) return e.value;
  }
  return std::nullopt;
}

// wdN, hdN, ssdN: a size divided by N, or 0 when N is no number.
Operand fraction(Operand::Kind kind, std::string_view divisor) {
  const auto n = read_float(divisor);
  return n ? Operand{kind, 0, *n} : number(0);
}

Operand builtin(std::string_view token) {
  if (token.size() == 1) {
    switch (token[0]) {
      case 'w':
      case 'r': return {Operand::Kind::Width};
      case 'h':
      case 'b': return {Operand::Kind::Height};
      default: return number(0);  // l, t and anything else
    }
  }
  if (token == "hc") return {Operand::Kind::HalfWidth};
  if (token == "vc") return {Operand::Kind::HalfHeight};
  if (token == "ss") return {Operand::Kind::Shorter};
  if (token == "ls") return {Operand::Kind::Longer};
  if (const auto angle = angle_name(token)) return number(*angle);
  if (token.starts_with("wd")) return fraction(Operand::Kind::WidthOver, token.substr(2));
  if (token.starts_with("hd")) return fraction(Operand::Kind::HeightOver, token.substr(2));
  if (token.starts_with("ssd")) return fraction(Operand::Kind::ShorterOver, token.substr(3));
  return number(0);
}

// Builds the slots in line order: a name's slot is made when it is first set, and an operand
// sees only the names set before its line, as evaluating the lines in order would.
class Compiler {
 public:
  explicit Compiler(const Def& def) : def_(def) {}

  Program run() {
    for (const AdjustDefault& adjust : def_.adjusts) program_.adjust_slots.push_back(slot_of(adjust.name));
    for (const Guide& guide : def_.guides) {
      const Tokens& f = guide.formula;
      Step step;
      step.code = formula_code(f[0]);
      step.operands = static_cast<std::uint8_t>(f.size() > 0 ? f.size() - 1 : 0);
      for (std::size_t i = 0; i < step.args.size(); ++i) step.args[i] = resolve(f[i + 1], program_.names);
      step.target = slot_of(guide.name);
      program_.steps.push_back(step);
    }
    for (const Ah& ah : def_.handles) {
      std::array<Operand, 8>& args = program_.handles.emplace_back();
      for (std::size_t i = 0; i < ah.tokens.size(); ++i) args[i] = at_end(ah.tokens[i]);
    }
    for (const PathDef& path : def_.paths) {
      auto& commands = program_.paths.emplace_back();
      auto& fixed = program_.fixed_arcs.emplace_back();
      for (const CommandDef& c : path.commands) {
        std::array<Operand, 6>& args = commands.emplace_back();
        for (std::size_t i = 0; i < args.size(); ++i) args[i] = at_end(c.operands[i]);
        fixed.push_back(fixed_ends(c.command, args));
      }
    }
    for (const auto& [angle, x, y] : def_.sites) program_.sites.push_back({at_end(angle), at_end(x), at_end(y)});
    if (def_.text_rect) {
      for (std::size_t i = 0; i < 4; ++i) program_.text_rect[i] = at_end((*def_.text_rect)[i]);
    }
    for (std::size_t i = 0; i < def_.adjusts.size(); ++i) vary(def_.adjusts[i].name, program_.adjust_slots[i]);
    for (std::size_t i = 0; i < def_.handles.size(); ++i) {
      const Ah& ah = def_.handles[i];
      const auto& args = program_.handles[i];
      auto& variations = program_.handle_variations.emplace_back();
      for (const std::size_t axis : {0, 1}) {
        if (axis == 1 && ah.polar) break;
        if (const Variation* full = program_.variation(ah.tokens[axis * 3]))
          variations[axis] = narrowed(*full, {args[6], args[7]});
      }
    }
    place_constants();
    return std::move(program_);
  }

 private:
  std::uint32_t slot_of(std::string_view name) {
    const auto [it, added] = program_.names.try_emplace(name, program_.slots);
    if (added) ++program_.slots;
    return it->second;
  }

  Operand at_end(std::string_view token) const { return resolve(token, program_.names); }

  // Follows a change of the adjust's slot through the guides: a guide runs again when it reads a
  // changed slot, or writes one that an earlier rerun changed (so the later value wins again).
  // Every other guide writing a slot that a rerun writes runs again too: a line between two
  // settings of one name must see the earlier one, not what the later one left there on the last
  // rerun, so that rerunning after any earlier rerun equals a fresh evaluation.
  void vary(std::string_view adjust, std::uint32_t slot) {
    for (const Variation& v : program_.variations) {
      if (v.adjust == adjust) return;
    }
    std::vector<bool> changed(program_.slots, false);
    changed[slot] = true;
    std::vector<bool> rerun(program_.steps.size(), false);
    for (std::uint32_t i = 0; i < program_.steps.size(); ++i) {
      const Step& step = program_.steps[i];
      const bool reads = std::ranges::any_of(
          step.args, [&](const Operand& op) { return op.kind == Operand::Kind::Slot && changed[op.slot]; });
      if (reads || changed[step.target]) rerun[i] = changed[step.target] = true;
    }
    Variation v{adjust, slot, {}};
    for (std::uint32_t i = 0; i < program_.steps.size(); ++i) {
      if (rerun[i] || changed[program_.steps[i].target]) v.steps.push_back(i);
    }
    program_.variations.push_back(std::move(v));
  }

  // The steps of `full` that the slots of `outputs` need after a rerun: the last setting of each
  // needed slot, and what that reads, back to the adjust. The variation reruns every setting of
  // the slots it writes, so a skipped step never leaves a value that a kept one reads.
  Variation narrowed(const Variation& full, std::initializer_list<Operand> outputs) const {
    std::vector<bool> needed(program_.slots, false);
    for (const Operand& op : outputs)
      if (op.kind == Operand::Kind::Slot) needed[op.slot] = true;
    std::vector<bool> keep(full.steps.size(), false);
    for (std::size_t i = full.steps.size(); i-- > 0;) {
      const Step& step = program_.steps[full.steps[i]];
      if (!needed[step.target]) continue;
      keep[i] = true;
      needed[step.target] = false;
      for (const Operand& op : step.args)
        if (op.kind == Operand::Kind::Slot) needed[op.slot] = true;
    }
    Variation out{full.adjust, full.slot, {}};
    for (std::size_t i = 0; i < full.steps.size(); ++i)
      if (keep[i]) out.steps.push_back(full.steps[i]);
    return out;
  }

  // An arc drawn from four numbers turns the same way at every size: the builder's arguments,
  // made exactly as evaluating the command makes them.
  static std::optional<ArcEnds> fixed_ends(char command, const std::array<Operand, 6>& args) {
    if (command != 'A') return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i)
      if (args[i].kind != Operand::Kind::Number) return std::nullopt;
    return arc_ends(args[0].number, args[1].number, args[2].number / 60000, args[3].number / 60000);
  }

  // Gives every step operand a slot to read: named operands their own, the rest one constant
  // slot per distinct kind and number.
  void place_constants() {
    for (Step& step : program_.steps) {
      for (std::size_t i = 0; i < step.args.size(); ++i) {
        const Operand& op = step.args[i];
        if (op.kind == Operand::Kind::Slot) {
          step.in[i] = op.slot;
          continue;
        }
        const auto same = [&](const auto& c) {
          return c.second.kind == op.kind &&
                 std::bit_cast<std::uint64_t>(c.second.number) == std::bit_cast<std::uint64_t>(op.number);
        };
        const auto found = std::ranges::find_if(program_.constants, same);
        if (found != program_.constants.end()) {
          step.in[i] = found->first;
        } else {
          step.in[i] = program_.slots++;
          program_.constants.emplace_back(step.in[i], op);
        }
      }
    }
  }

  const Def& def_;
  Program program_;
};

}  // namespace

Operand resolve(std::string_view token, const SlotNames& names) {
  if (token.empty()) return number(0);
  if (const auto found = names.find(token); found != names.end()) return {Operand::Kind::Slot, found->second, 0};
  if (const auto value = read_float(token)) return number(*value);
  return builtin(token);
}

FormulaCode formula_code(std::string_view name) {
  struct Entry {
    std::string_view name;
    FormulaCode code;
  };
  static constexpr Entry table[] = {
      {"*/", FormulaCode::MulDiv}, {"+-", FormulaCode::AddSub}, {"val", FormulaCode::Val}, {"pin", FormulaCode::Pin},
      {"+/", FormulaCode::AddDiv}, {"?:", FormulaCode::IfElse}, {"min", FormulaCode::Min}, {"max", FormulaCode::Max},
      {"sin", FormulaCode::Sin},   {"cos", FormulaCode::Cos},   {"at2", FormulaCode::At2}, {"cat2", FormulaCode::Cat2},
      {"sat2", FormulaCode::Sat2}, {"sqrt", FormulaCode::Sqrt}, {"mod", FormulaCode::Mod}, {"abs", FormulaCode::Abs},
      {"tan", FormulaCode::Tan},
  };
  for (const Entry& e : table) {
    if (e.name == name) return e.code;
  }
  return FormulaCode::Unknown;
}

const Variation* Program::variation(std::string_view adjust) const {
  for (const Variation& v : variations) {
    if (v.adjust == adjust) return &v;
  }
  return nullptr;
}

Program compile(const Def& def) { return Compiler(def).run(); }

std::shared_ptr<const Program> program_of(const Def& def) {
  // Built with the first evaluation, by whichever thread comes first; read-only afterwards. The
  // table's entries live as long as the process, so their addresses are the keys.
  static const auto table = [] {
    std::unordered_map<const Def*, std::shared_ptr<const Program>> out;
    for (const auto& [name, entry] : defs()) out.emplace(&entry, std::make_shared<const Program>(compile(entry)));
    return out;
  }();
  if (const auto found = table.find(&def); found != table.end()) return found->second;
  return std::make_shared<const Program>(compile(def));
}

}  // namespace core_model::geometry::presets
