#include "core_model/geometry/presets/eval.hpp"

#include <bit>
#include <cmath>

#include "core_model/geometry/presets/number.hpp"

namespace core_model::geometry::presets {
namespace {

constexpr double deg_to_rad = 0.017453292519943295;
constexpr double rad_to_deg = 57.29577951308232;

enum class Formula : std::uint8_t {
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

Formula formula_of(std::string_view name) {
  struct Entry {
    std::string_view name;
    Formula formula;
  };
  static constexpr Entry table[] = {
      {"*/", Formula::MulDiv}, {"+-", Formula::AddSub}, {"val", Formula::Val}, {"pin", Formula::Pin},
      {"+/", Formula::AddDiv}, {"?:", Formula::IfElse}, {"min", Formula::Min}, {"max", Formula::Max},
      {"sin", Formula::Sin},   {"cos", Formula::Cos},   {"at2", Formula::At2}, {"cat2", Formula::Cat2},
      {"sat2", Formula::Sat2}, {"sqrt", Formula::Sqrt}, {"mod", Formula::Mod}, {"abs", Formula::Abs},
      {"tan", Formula::Tan},
  };
  for (const Entry& e : table) {
    if (e.name == name) return e.formula;
  }
  return Formula::Unknown;
}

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

// FNV-1a: names are a few characters long, so a short inline hash beats the library's.
std::uint64_t hash_of(std::string_view name) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

// wdN, hdN, ssdN: the size divided by N, or 0 when N is no number.
double fraction(double size, std::string_view divisor) {
  const auto n = read_float(divisor);
  return n ? size / *n : 0;
}

}  // namespace

Eval::Eval(double w, double h, std::size_t names) : w_(w), h_(h) {
  slots_.resize(std::bit_ceil(std::max<std::size_t>(8, names * 2)));
}

Eval Eval::create(const Def& def, const Adjusts& overrides, double w, double h, std::optional<Override> extra) {
  Eval eval(w, h, def.adjusts.size() + def.guides.size());
  for (const AdjustDefault& adjust : def.adjusts) {
    std::int64_t value = adjust.value;
    if (extra && extra->name == adjust.name) {
      value = extra->value;
    } else if (const auto found = overrides.find(adjust.name); found != overrides.end()) {
      value = found->second;
    }
    eval.set(adjust.name, static_cast<double>(value));
  }
  for (const Guide& guide : def.guides) eval.set(guide.name, eval.formula(guide.formula));
  return eval;
}

void Eval::set(std::string_view name, double value) {
  const std::uint64_t hash = hash_of(name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.name.empty() || (slot.hash == hash && slot.name == name)) {
      slot = {name, value, hash};
      return;
    }
  }
}

const Eval::Slot* Eval::find(std::string_view name) const {
  const std::uint64_t hash = hash_of(name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.name.empty()) return nullptr;
    if (slot.hash == hash && slot.name == name) return &slot;
  }
}

double Eval::val(std::string_view token) const {
  if (token.empty()) return 0;
  if (const Slot* slot = find(token)) return slot->value;
  if (const auto number = read_float(token)) return *number;
  return builtin(token);
}

double Eval::builtin(std::string_view token) const {
  if (token.size() == 1) {
    switch (token[0]) {
      case 'w':
      case 'r': return w_;
      case 'h':
      case 'b': return h_;
      default: return 0;  // l, t and anything else
    }
  }
  if (token == "hc") return w_ * 0.5;
  if (token == "vc") return h_ * 0.5;
  if (token == "ss") return std::fmin(w_, h_);
  if (token == "ls") return std::fmax(w_, h_);
  if (const auto angle = angle_name(token)) return *angle;
  if (token.starts_with("wd")) return fraction(w_, token.substr(2));
  if (token.starts_with("hd")) return fraction(h_, token.substr(2));
  if (token.starts_with("ssd")) return fraction(std::fmin(w_, h_), token.substr(3));
  return 0;
}

double Eval::formula(const Tokens& tokens) const {
  const std::size_t operands = tokens.size() > 0 ? tokens.size() - 1 : 0;
  const double x = val(tokens[1]);
  const double y = val(tokens[2]);
  const double z = val(tokens[3]);
  switch (formula_of(tokens[0])) {
    case Formula::Val: return x;
    case Formula::Abs: return std::fabs(x);
    case Formula::Sqrt: return x > 0 ? std::sqrt(x) : 0;
    case Formula::AddSub: return (x + y) - z;
    case Formula::MulDiv: return (operands < 3 || z == 0) ? 0 : (x * y) / z;
    case Formula::AddDiv: return (operands < 3 || z == 0) ? 0 : (x + y) / z;
    case Formula::IfElse: return x > 0 ? y : z;
    case Formula::Pin: return x > y ? x : (y > z ? z : y);
    case Formula::Min: return std::fmin(x, y);
    case Formula::Max: return std::fmax(x, y);
    case Formula::Mod: return std::sqrt(x * x + y * y + z * z);
    case Formula::Sin: return x * std::sin((y / 60000) * deg_to_rad);
    case Formula::Cos: return x * std::cos((y / 60000) * deg_to_rad);
    case Formula::Tan: return x * std::tan((y / 60000) * deg_to_rad);
    case Formula::At2: return (x == 0 && y == 0) ? 0 : std::atan2(y, x) * rad_to_deg * 60000;
    case Formula::Cat2: return x * std::cos(std::atan2(z, y));
    case Formula::Sat2: return x * std::sin(std::atan2(z, y));
    case Formula::Unknown: return 0;
  }
  return 0;
}

}  // namespace core_model::geometry::presets
