#pragma once
// The parsed preset definitions. Every token is a view into the built-in block, resolved only when
// a definition is evaluated, so the table costs one pass over the text and no copies.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core_model::geometry::presets {

// The operand tokens of one line; a line of the block has at most eight. Reading past the end
// gives the empty token, which evaluates to 0 like any missing operand.
class Tokens {
 public:
  static constexpr std::size_t capacity = 8;
  void push(std::string_view token) {
    if (size_ < capacity) items_[size_++] = token;
  }
  std::size_t size() const { return size_; }
  std::string_view operator[](std::size_t i) const { return i < size_ ? items_[i] : std::string_view{}; }
  const std::string_view* begin() const { return items_.data(); }
  const std::string_view* end() const { return items_.data() + size_; }

 private:
  std::array<std::string_view, capacity> items_{};
  std::size_t size_ = 0;
};

struct AdjustDefault {
  std::string_view name;
  std::int64_t value = 0;
};

// A guide: its name and its formula, the formula name first and then its operands.
struct Guide {
  std::string_view name;
  Tokens formula;
};

// A drag handle line: for an x-y handle refX minX maxX refY minY maxY posX posY, for a polar
// one refR minR maxR refAng minAng maxAng posX posY; "-" marks an absent reference or bound.
struct Ah {
  std::array<std::string_view, 8> tokens{};
  bool polar = false;
};

struct CommandDef {
  char command = 'Z';
  Tokens operands;
};

struct PathDef {
  std::vector<CommandDef> commands;
  std::string_view fill;
  double w = 0, h = 0;
  bool stroke = true;
};

struct Def {
  std::vector<AdjustDefault> adjusts;
  std::vector<Guide> guides;
  std::vector<Ah> handles;
  std::vector<std::array<std::string_view, 3>> sites;  // angle, x, y
  std::vector<PathDef> paths;
  std::optional<std::array<std::string_view, 4>> text_rect;  // l, t, r, b
};

using DefMap = std::unordered_map<std::string_view, Def>;

// Parses texts of the block's line syntax into definitions keyed by entry name. The texts are read
// as one block in order; the result holds views into them.
DefMap parse_defs(std::span<const std::string_view> texts);

// The definitions of the built-in block, parsed on first use (thread-safe) and shared read-only.
const DefMap& defs();

// The definition of a prst name, compared exactly; none for names without an entry.
const Def* def(std::string_view name);

}  // namespace core_model::geometry::presets
