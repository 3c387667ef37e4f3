#pragma once
// A small PPTX deck built in memory for the reader's whole-package tests: parts from the compact
// XML notation, relationships by (id, type name, target), written as a ZIP archive.
#include <string>
#include <string_view>
#include <utility>

#include "fmt_ooxml/package.hpp"
#include "reader_fixture.hpp"
#include "xml_testing/xml.hpp"

namespace fmt_pptx_testing {

inline const std::string kPml = "application/vnd.openxmlformats-officedocument.presentationml.";

struct Deck {
  fmt_ooxml::package::Package package = fmt_ooxml::package::Package::create();

  Deck() {
    package.package_relationships_mut().add(
        {"rId1", std::string(fmt_ooxml::package::kOfficeDocumentType), "ppt/presentation.xml"});
  }
  // `type` is the content type's ending after the presentationml prefix ("slide+xml"), or a whole
  // content type when it holds a "/".
  void part(std::string_view name, std::string_view type, const std::string& notation) {
    std::string content_type = type.find('/') == std::string_view::npos ? kPml + std::string(type) : std::string(type);
    package.insert_part(pn(name), std::move(content_type), xml_testing::part(notation));
  }
  void raw(std::string_view name, std::string content_type, std::string data) {
    package.insert_part(pn(name), std::move(content_type), std::move(data));
  }
  void rel(std::string_view source, std::string id, std::string_view type, std::string target,
           fmt_ooxml::relationships::TargetMode mode = fmt_ooxml::relationships::TargetMode::Internal) {
    auto rels = package.relationships(pn(source)) ? *package.relationships(pn(source))
                                                  : fmt_ooxml::relationships::Relationships{};
    rels.add({std::move(id), rel_type(type), std::move(target), mode});
    package.set_relationships(pn(source), std::move(rels));
  }
  std::string bytes() const { return *package.write(); }
};

}  // namespace fmt_pptx_testing
