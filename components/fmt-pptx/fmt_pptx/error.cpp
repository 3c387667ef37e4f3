#include "fmt_pptx/error.hpp"

namespace fmt_pptx {

std::string Error::text() const {
  struct Visitor {
    std::string operator()(const Ooxml& e) const { return e.error.text(); }
    std::string operator()(const Xml& e) const { return "xml error in " + e.part + ": " + e.error.text(); }
    std::string operator()(const MissingPart& e) const { return "missing part: " + e.what; }
    std::string operator()(const Malformed& e) const { return "malformed " + e.part + ": " + e.message; }
    std::string operator()(const InvalidPresentation& e) const { return "invalid presentation: " + e.message; }
    std::string operator()(const Io& e) const { return "i/o error: " + e.description; }
  };
  return std::visit(Visitor{}, kind);
}

}  // namespace fmt_pptx
