#pragma once
// The table-of-cases runner for JSON forms. Each case is a text read along the paths it names
// (straight from text, and through content held in memory as inside a command), and expects one
// of: a value, a written text (the value read is written as it, and that text reads back equal),
// or a failure, with its exact message when one is given.
//
//   json_testing::expect_reads<Anchor>({
//       {.text = R"("ctr")", .value = Anchor::Middle},
//       {.text = R"({"b":{}})", .value = Anchor::Bottom, .paths = {Path::Buffered}},
//       {.text = R"({"b":1})", .error = "invalid type: integer `1`, expected unit variant"},
//       {.text = R"({"b":null})", .written = R"("b")"},
//   });
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "json_testing/read_paths.hpp"

namespace json_testing {

template <class T>
struct ReadCase {
  std::string text;
  std::optional<T> value{};  // the value read
  // The message of the failure. Only a case that expects neither a value nor a written text
  // fails; without a message any failure will do.
  std::optional<std::string> error{};
  std::vector<Path> paths{Path::Direct, Path::Buffered};
  std::optional<std::string> written{};  // the text the value read is written as
};

inline const char* path_name(Path p) { return p == Path::Direct ? " (direct)" : " (buffered)"; }

// The compact JSON of `v` for a failure's report, where the type can be written.
template <class T>
std::string shown(const T& v) {
  if constexpr (requires(json::Writer& w, const T& x) { json::Codec<T>::write(w, x); }) {
    return ", read as " + json::to_text(v);
  } else {
    return "";
  }
}

template <class T>
void expect_read(const ReadCase<T>& c) {
  for (Path p : c.paths) {
    const char* where = path_name(p);
    auto r = read_as<T>(p, c.text);
    if (!c.value && !c.written) {
      if (r) {
        ADD_FAILURE() << c.text << where << " read" << shown(*r) << ", but should fail"
                      << (c.error ? " with " + *c.error : std::string());
        continue;
      }
      if (c.error) {
        EXPECT_EQ(r.error().message(), *c.error) << c.text << where;
      }
      // A direct read names where it stopped, held content nothing; text that does not parse at
      // all fails with its position along both paths.
      const bool parses = json::parse(c.text, 128).has_value();
      EXPECT_EQ(r.error().has_position(), p == Path::Direct || !parses) << c.text << where;
      continue;
    }
    if (!r) {
      ADD_FAILURE() << c.text << where << ": " << r.error().text();
      continue;
    }
    if (c.value) {
      EXPECT_TRUE(*r == *c.value) << c.text << where << shown(*r);
    }
    if (c.written) {
      const std::string text = json::to_text(*r);
      EXPECT_EQ(text, *c.written) << c.text << where;
      auto again = json::from_text<T>(text);
      if (!again) {
        ADD_FAILURE() << text << " does not read back: " << again.error().text();
        continue;
      }
      EXPECT_TRUE(*again == *r) << text << " reads back" << shown(*again);
    }
  }
}

template <class T>
void expect_reads(const std::vector<ReadCase<T>>& cases) {
  for (const auto& c : cases) expect_read(c);
}

}  // namespace json_testing
