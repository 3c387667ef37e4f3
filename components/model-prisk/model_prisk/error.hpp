#pragma once
// The presentation model's error: what the operations on masters, layouts, slides and sections
// report when they refuse. The document engine wraps it into its own coded error.
#include <cstdint>
#include <string>
#include <variant>

#include "base/choice.hpp"
#include "json/error.hpp"
#include "model_prisk/node_id.hpp"

namespace model_prisk {

struct Error {
  struct Json {
    json::Error error;
    bool operator==(const Json&) const = default;
  };
  struct UnknownSlide {
    NodeId id;
    bool operator==(const UnknownSlide&) const = default;
  };
  struct InvalidSlide {
    NodeId id;
    std::string message;
    bool operator==(const InvalidSlide&) const = default;
  };
  struct InvalidLayouts {
    std::string message;
    bool operator==(const InvalidLayouts&) const = default;
  };
  struct InvalidSections {
    std::string message;
    bool operator==(const InvalidSections&) const = default;
  };
  struct SlideIndex {
    std::uint64_t index = 0;
    std::uint64_t count = 0;
    bool operator==(const SlideIndex&) const = default;
  };
  // The node-id counter has reached its top value, which is never handed out: numbering more
  // nodes would give an id twice.
  struct NoIdsLeft {
    bool operator==(const NoIdsLeft&) const = default;
  };

  struct Kind : std::variant<Json, UnknownSlide, InvalidSlide, InvalidLayouts, InvalidSections, SlideIndex, NoIdsLeft> {
    using variant::variant;
    BASE_CHOICE(Kind);
  };
  Kind kind;

  bool operator==(const Error&) const = default;

  // The display text ("unknown slide NodeId(99)", "slide index 1 out of range (0..1)", …).
  std::string text() const;
};

}  // namespace model_prisk
