#pragma once
// IdHints: where the lookups by id last found things — a slide id's place in the slide list, and
// the slide a shape id or an animation id lay on. A hint is only ever a guess: every lookup checks it
// against the slides before answering, and a wrong or missing one sends it to the search, which
// leaves a fresh hint behind. So hints cost a look-up its search once and never give a wrong answer,
// whatever changed the slides in between.
//
// Hints are no part of the document: a copy starts without them, and they never make two
// presentations differ.
#include <cstddef>
#include <unordered_map>

#include "model_prisk/node_id.hpp"

namespace model_prisk::presentation {

struct IdHints {
  std::unordered_map<NodeId, std::size_t> slide_at;  // slide id → index in the slide list
  std::unordered_map<NodeId, NodeId> shape_on;       // shape id → the slide it lay on
  std::unordered_map<NodeId, NodeId> animation_on;   // animation id → the slide whose list held it

  IdHints() = default;
  IdHints(const IdHints&) {}
  IdHints(IdHints&&) noexcept = default;
  IdHints& operator=(const IdHints&) {
    clear();
    return *this;
  }
  IdHints& operator=(IdHints&&) noexcept = default;
  ~IdHints() = default;

  void clear() {
    slide_at.clear();
    shape_on.clear();
    animation_on.clear();
  }

  bool operator==(const IdHints&) const { return true; }
};

}  // namespace model_prisk::presentation
