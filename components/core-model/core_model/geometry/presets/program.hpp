#pragma once
// A definition compiled: every operand token resolved to a slot of the entry's adjust values and
// guides, a number (decimal literals and the angle names) or a measure of the shape's size, and
// every guide formula to a code. Evaluation then fills one flat array of slot values in line order
// without looking at text again. The built-in table's entries are compiled once, together.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core_model/geometry/presets/builder.hpp"
#include "core_model/geometry/presets/defs.hpp"

namespace core_model::geometry::presets {

struct Operand {
  enum class Kind : std::uint8_t {
    Number,       // `number` itself (unknown names are the number 0)
    Slot,         // the value in slot `slot`
    Width,        // w, r
    Height,       // h, b
    HalfWidth,    // hc
    HalfHeight,   // vc
    Shorter,      // ss
    Longer,       // ls
    WidthOver,    // wdN: the width divided by `number`
    HeightOver,   // hdN
    ShorterOver,  // ssdN
  };
  Kind kind = Kind::Number;
  std::uint32_t slot = 0;
  double number = 0;
};

enum class FormulaCode : std::uint8_t {
  Val,
  Abs,
  Sqrt,
  AddSub,
  MulDiv,
  AddDiv,
  IfElse,
  Pin,
  Min,
  Max,
  Mod,
  Sin,
  Cos,
  Tan,
  At2,
  Cat2,
  Sat2,
  Unknown
};

// One guide line: its formula over up to three operands, written into slot `target`.
struct Step {
  FormulaCode code = FormulaCode::Unknown;
  std::uint8_t operands = 0;  // how many the line gives (a few formulas need all three)
  std::array<Operand, 3> args{};
  std::uint32_t target = 0;
  // The slot each operand is read from: its own slot, or the constant slot holding a number or a
  // measure of the size, so that running the step dispatches on nothing but the formula.
  std::array<std::uint32_t, 3> in{};
};

// What changes when one adjust value moves: its slot and, in line order, the guides that read it
// directly or through other guides, and every guide setting a slot one of those sets.
struct Variation {
  std::string_view adjust;
  std::uint32_t slot = 0;
  std::vector<std::uint32_t> steps;
};

using SlotNames = std::unordered_map<std::string_view, std::uint32_t>;

struct Program {
  std::uint32_t slots = 0;
  std::vector<std::uint32_t> adjust_slots;  // one per adjust line, in order
  std::vector<Step> steps;                  // one per guide line, in order
  std::vector<Variation> variations;        // one per distinct adjust name
  // Per handle line, what moving the adjust of its x reference (first) and of its y reference
  // (second; none for a polar line) reruns: only the guides the line's position needs. None where
  // the reference names no adjust of the entry.
  std::vector<std::array<std::optional<Variation>, 2>> handle_variations;
  SlotNames names;  // every name of the entry, to its slot
  // Unnamed slots after the named ones, each holding the value of one number or size measure that
  // guides read; filled once per evaluation, before the adjust values.
  std::vector<std::pair<std::uint32_t, Operand>> constants;

  // The entry's other operands, resolved against all of its names, in the entry's order.
  std::vector<std::array<Operand, 8>> handles;
  std::vector<std::vector<std::array<Operand, 6>>> paths;  // per path, per command
  // Per path, per command: the ends of an arc whose four operands are numbers, found once.
  std::vector<std::vector<std::optional<ArcEnds>>> fixed_arcs;
  std::vector<std::array<Operand, 3>> sites;
  std::array<Operand, 4> text_rect{};

  // The variation of an adjust name; none when the entry has no such adjust.
  const Variation* variation(std::string_view adjust) const;
};

Program compile(const Def& def);

// The program of a definition: shared from the built-in table when `def` is one of its entries,
// else compiled now (a definition parsed from other text).
std::shared_ptr<const Program> program_of(const Def& def);

// Resolves one token against the names known at that point of the entry.
Operand resolve(std::string_view token, const SlotNames& names);

FormulaCode formula_code(std::string_view name);

}  // namespace core_model::geometry::presets
