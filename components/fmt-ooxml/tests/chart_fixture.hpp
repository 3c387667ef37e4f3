#pragma once
// Chart XML test helpers: an element from the compact fixture notation, and what a writer call
// appends, without the declaration line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "xml/out.hpp"
#include "xml/tree.hpp"
#include "xml_testing/xml.hpp"

namespace chart_fixture {

inline xml::El el(std::string_view notation) {
  auto parsed = xml::parse(xml_testing::cxml(notation), "/fixture.xml");
  EXPECT_TRUE(parsed) << notation;
  return parsed ? *parsed : xml::El{};
}

template <class F>
std::string written(F&& write) {
  auto out = xml::XmlOut::create();
  write(out);
  std::string bytes = std::move(out).finish();
  return bytes.substr(xml::kDeclaration.size());
}

}  // namespace chart_fixture
