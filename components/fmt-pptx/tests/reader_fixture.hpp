#pragma once
// A small package held in memory and a Reader over it, for the part readers' tests: parts are
// added with their content type, relationships by (id, type name, target).
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "fmt_ooxml/package.hpp"
#include "fmt_ooxml/part_name.hpp"
#include "fmt_ooxml/relationships.hpp"
#include "fmt_pptx/read/reader.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace fmt_pptx_testing {

using fmt_ooxml::part_name::PartName;

inline PartName pn(std::string_view text) { return *PartName::create(std::string(text)); }

inline std::string rel_type(std::string_view name) {
  return "http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + std::string(name);
}

struct ReaderFixture {
  fmt_ooxml::package::Package package = fmt_ooxml::package::Package::create();
  model_prisk::presentation::Presentation presentation =
      model_prisk::presentation::Presentation::empty(12192000, 6858000);
  fmt_pptx::warn::Warnings warnings;
  std::set<PartName> consumed;
  std::unique_ptr<fmt_pptx::read::Reader> reader_;

  void part(std::string_view name, std::string content_type, std::string data) {
    package.insert_part(pn(name), std::move(content_type), std::move(data));
  }
  void rel(std::string_view source, std::string id, std::string_view type, std::string target,
           fmt_ooxml::relationships::TargetMode mode = fmt_ooxml::relationships::TargetMode::Internal) {
    auto rels = package.relationships(pn(source)) ? *package.relationships(pn(source))
                                                  : fmt_ooxml::relationships::Relationships{};
    rels.add({std::move(id), rel_type(type), std::move(target), mode});
    package.set_relationships(pn(source), std::move(rels));
  }
  // The reader, made on first use (after the package is complete).
  fmt_pptx::read::Reader& reader() {
    if (!reader_)
      reader_ = std::make_unique<fmt_pptx::read::Reader>(fmt_pptx::read::Reader{{},
                                                                                {},
                                                                                {},
                                                                                package,
                                                                                presentation,
                                                                                warnings,
                                                                                {},
                                                                                {},
                                                                                {},
                                                                                consumed,
                                                                                fmt_ooxml::chart::kPartValueLimit,
                                                                                {},
                                                                                {}});
    return *reader_;
  }
  std::vector<std::string> lines() { return std::move(warnings).finish().lines; }
};

}  // namespace fmt_pptx_testing
