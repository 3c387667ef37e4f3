#include "model_prisk/error.hpp"

#include "base/choice_define.hpp"

namespace model_prisk {

// The kind's members, through a name the definitions can use for its constructors and destructor.
using Kind = Error::Kind;
BASE_CHOICE_DEFINE(Kind)

std::string Error::text() const {
  struct Visitor {
    std::string operator()(const Json& e) const { return "presentation snapshot JSON: " + e.error.text(); }
    std::string operator()(const UnknownSlide& e) const { return "unknown slide " + e.id.debug(); }
    std::string operator()(const InvalidSlide& e) const { return "invalid slide " + e.id.debug() + ": " + e.message; }
    std::string operator()(const InvalidLayouts& e) const { return "invalid layouts: " + e.message; }
    std::string operator()(const InvalidSections& e) const { return "invalid sections: " + e.message; }
    std::string operator()(const SlideIndex& e) const {
      return "slide index " + std::to_string(e.index) + " out of range (0.." + std::to_string(e.count) + ")";
    }
    std::string operator()(const NoIdsLeft&) const { return "no node ids left"; }
  };
  return std::visit(Visitor{}, kind);
}

}  // namespace model_prisk
