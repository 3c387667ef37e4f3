#pragma once
// Helpers of the DrawingML tests: elements from the compact fixture notation, the body a writer
// produced (without the declaration line), and the codes of the warnings a read raised.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fmt_pptx/warn/warnings.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"
#include "xml_testing/xml.hpp"

namespace fmt_pptx_testing {

inline xml::El el(std::string_view notation) {
  auto parsed = xml::parse(xml_testing::cxml(notation), "/test.xml");
  EXPECT_TRUE(parsed) << notation;
  return parsed ? *parsed : xml::El{};
}

template <class Write>
std::string written(Write&& write) {
  auto out = xml::XmlOut::create();
  write(out);
  std::string bytes = std::move(out).finish();
  return bytes.substr(xml::kDeclaration.size());
}

// The lines of the warnings, in first-seen order.
inline std::vector<std::string> lines(fmt_pptx::warn::Warnings& warnings) { return std::move(warnings).finish().lines; }

}  // namespace fmt_pptx_testing
