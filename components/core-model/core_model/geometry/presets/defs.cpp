/*
 * Parses the line-based preset text into a map of definitions and looks them up by name.
 * parse_defs feeds lines to a Parser, which collects them in a current entry and stores it when
 * the next "@" line or the end arrives. Keys and tokens remain views, so the source text must
 * outlive the map.
 */
#include "core_model/geometry/presets/defs.hpp"

#include <utility>

#include "core_model/geometry/presets/block.hpp"
#include "core_model/geometry/presets/number.hpp"

namespace core_model::geometry::presets {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Cuts a line into its first token and the tokens after it.
struct Line {
  std::string_view kind;
  Tokens operands;
};

Line tokenize(std::string_view line) {
  Line out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_space(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !is_space(line[i])) ++i;
    // No token was found, so only trailing space was left.
    if (i == start) break;
    const std::string_view token = line.substr(start, i - start);
    if (out.kind.empty()) {
      out.kind = token;
    } else {
      out.operands.push(token);
    }
  }
  return out;
}

class Parser {
 public:
  void line(std::string_view text) {
    // The marker counts only as the very first character; the rest of the line is the name, spaces
    // included.
    if (!text.empty() && text.front() == '@') {
      finish();
      name_ = text.substr(1);
      open_ = true;
      return;
    }
    const Line line = tokenize(text);
    if (line.kind.empty()) return;
    // Case matters: "p" is a polar handle, "P" starts a path. Other letters fall through to the
    // path commands.
    if (line.kind.size() == 1) {
      switch (line.kind[0]) {
        case 'v': return adjust(line.operands);
        case 'g': return guide(line.operands);
        case 'h': return handle(line.operands, false);
        case 'p': return handle(line.operands, true);
        case 'c': return current_.sites.push_back({line.operands[0], line.operands[1], line.operands[2]});
        case 'r': current_.text_rect = {line.operands[0], line.operands[1], line.operands[2], line.operands[3]}; return;
        case 'P': return path(line.operands);
        default: break;
      }
    }
    command(line);
  }

  DefMap done() {
    finish();
    return std::move(map_);
  }

 private:
  // A value that cannot be read as an integer becomes 0.
  void adjust(const Tokens& ops) { current_.adjusts.push_back({ops[0], read_int(ops[1]).value_or(0)}); }

  void guide(const Tokens& ops) {
    Guide guide{ops[0], {}};
    for (std::size_t i = 1; i < ops.size(); ++i) guide.formula.push(ops[i]);
    current_.guides.push_back(guide);
  }

  void handle(const Tokens& ops, bool polar) {
    Ah ah;
    for (std::size_t i = 0; i < ah.tokens.size(); ++i) ah.tokens[i] = ops[i];
    ah.polar = polar;
    current_.handles.push_back(ah);
  }

  void path(const Tokens& ops) {
    PathDef path;
    path.w = read_float(ops[0]).value_or(0);
    path.h = read_float(ops[1]).value_or(0);
    path.fill = ops[2];
    path.stroke = ops[3] == "1";
    current_.paths.push_back(std::move(path));
  }

  // A command line belongs to the entry's last path; one before any path has nowhere to go.
  void command(const Line& line) {
    if (current_.paths.empty()) return;
    // Only the first character of the kind is kept as the command.
    current_.paths.back().commands.push_back({line.kind[0], line.operands});
  }

  void finish() {
    // A repeated name replaces the earlier entry. Lines before the first "@" are dropped, as no
    // entry is open.
    if (open_) map_.insert_or_assign(name_, std::move(current_));
    current_ = Def{};
  }

  DefMap map_;
  Def current_;
  std::string_view name_;
  bool open_ = false;
};

}  // namespace

// One parser serves all the texts, so an entry may continue into the next text, though a line may
// not.
DefMap parse_defs(std::span<const std::string_view> texts) {
  Parser parser;
  for (std::string_view text : texts) {
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      parser.line(line);
      // The last line may lack a newline; npos + 1 would wrap to 0 and the loop would not advance.
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
  }
  return parser.done();
}

const DefMap& defs() {
  static const DefMap map = parse_defs(block());
  return map;
}

// The pointer refers into the shared map and stays valid, as that map does not change after
// parsing.
const Def* def(std::string_view name) {
  const DefMap& map = defs();
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace core_model::geometry::presets
