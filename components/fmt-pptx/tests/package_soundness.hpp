#pragma once
// Whether a written package is sound for any reader: every XML part well-formed and every part
// with a content type, every internal relationship target present, every part reachable from the
// package relationships, and no two part names equal ignoring ASCII case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "fmt_ooxml/package.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx_testing {

namespace soundness_detail {

using fmt_ooxml::package::Package;
using fmt_ooxml::part_name::PartName;
using fmt_ooxml::relationships::TargetMode;

inline bool is_xml(std::string_view content_type) { return content_type.ends_with("xml"); }

inline std::string lower(std::string s) {
  std::ranges::transform(s, s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace soundness_detail

// `what` names the package in messages.
inline void expect_sound(const std::string& bytes, const std::string& what = "package") {
  using namespace soundness_detail;
  auto opened = Package::open(bytes);
  ASSERT_TRUE(opened) << what << ": " << opened.error().text();
  const Package& package = *opened;
  std::set<std::string> names, lowered;
  for (const auto& [name, part] : package.parts()) {
    names.insert(name.text());
    EXPECT_TRUE(lowered.insert(lower(name.text())).second) << what << ": " << name.text() << " twice ignoring case";
    EXPECT_FALSE(part.content_type.empty()) << what << ": " << name.text();
    if (is_xml(part.content_type)) {
      EXPECT_TRUE(xml::parse(part.data, name.text())) << what << ": " << name.text();
    }
  }
  // Follow every internal relationship from the package root; each target must exist.
  std::set<std::string> reached;
  std::vector<PartName> todo;
  const auto follow = [&](const fmt_ooxml::relationships::Relationships& rels, auto resolve) {
    for (const auto& rel : rels) {
      if (rel.target_mode == TargetMode::External) continue;
      auto target = resolve(rel.target);
      ASSERT_TRUE(target) << rel.target;
      EXPECT_TRUE(names.contains(target->text())) << what << ": " << rel.target << " is not in the package";
      if (reached.insert(target->text()).second) todo.push_back(*target);
    }
  };
  ASSERT_NE(package.package_relationships(), nullptr);
  follow(*package.package_relationships(),
         [](std::string_view t) { return fmt_ooxml::part_name::resolve_from("/", t); });
  while (!todo.empty()) {
    const PartName source = todo.back();
    todo.pop_back();
    if (const auto* rels = package.relationships(source))
      follow(*rels, [&](std::string_view t) { return source.resolve(t); });
  }
  EXPECT_EQ(reached, names) << what << ": every part is reachable";
}

}  // namespace fmt_pptx_testing
