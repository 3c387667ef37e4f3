#pragma once
// Chart XML test helpers: an element from the compact fixture notation, and what a writer call
// appends, without the declaration line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fmt_ooxml/xml/out.hpp"
#include "fmt_ooxml/xml/tree.hpp"
#include "fmt_ooxml_testing/xml.hpp"

namespace chart_fixture {

inline fmt_ooxml::xml::El el(std::string_view notation) {
  auto parsed = fmt_ooxml::xml::parse(fmt_ooxml_testing::cxml(notation), "/fixture.xml");
  EXPECT_TRUE(parsed) << notation;
  return parsed ? *parsed : fmt_ooxml::xml::El{};
}

template <class F>
std::string written(F&& write) {
  auto out = fmt_ooxml::xml::XmlOut::create();
  write(out);
  std::string bytes = std::move(out).finish();
  return bytes.substr(fmt_ooxml::xml::kDeclaration.size());
}

}  // namespace chart_fixture
