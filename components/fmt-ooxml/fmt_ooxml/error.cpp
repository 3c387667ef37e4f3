#include "fmt_ooxml/error.hpp"

#include "base/quoted.hpp"

namespace fmt_ooxml::error {

Error::Error(xml::Error e) {
  if (auto* syntax = std::get_if<xml::Error::Syntax>(&e.kind))
    kind = Xml{std::move(syntax->part), std::move(syntax->error)};
  else kind = Malformed{std::move(std::get<xml::Error::NoRoot>(e.kind).part), "no root element"};
}

std::string Error::text() const {
  struct Visitor {
    std::string operator()(const Zip& e) const { return "zip error: " + e.description; }
    std::string operator()(const Xml& e) const { return "xml error in " + e.part + ": " + e.error.text(); }
    std::string operator()(const InvalidPartName& e) const {
      return "invalid part name " + base::quoted(e.text) + ": " + std::string(part_name::reason_text(e.reason));
    }
    std::string operator()(const NoContentTypes&) const { return "package has no [Content_Types].xml"; }
    std::string operator()(const NoContentType& e) const { return "no content type for part " + e.name.text(); }
    std::string operator()(const DuplicatePart& e) const { return "duplicate part " + e.name.text(); }
    std::string operator()(const Malformed& e) const { return "malformed " + e.part + ": " + e.message; }
    std::string operator()(const Io& e) const { return "i/o error: " + e.description; }
  };
  return std::visit(Visitor{}, kind);
}

}  // namespace fmt_ooxml::error
