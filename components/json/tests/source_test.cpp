#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.hpp"
#include "json/json.hpp"
#include "json/text_source.hpp"
#include "json/value_source.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using json::Source;
using json::Type;

// One read of the pull interface, and what its "invalid type" error expects.
struct Read {
  Type type;
  std::string_view expected;
  std::function<json::Result<void>(Source&)> run;
};

const std::vector<Read>& reads() {
  static const std::vector<Read> all = {
      {Type::Null, "null", [](Source& s) { return s.read_null(); }},
      {Type::Bool, "a boolean",
       [](Source& s) -> json::Result<void> {
         TRY(s.read_bool());
         return {};
       }},
      {Type::Number, "a number",
       [](Source& s) -> json::Result<void> {
         TRY(s.read_number());
         return {};
       }},
      {Type::String, "a string",
       [](Source& s) -> json::Result<void> {
         TRY(s.read_string());
         return {};
       }},
      {Type::Array, "a sequence", [](Source& s) { return s.begin_array(); }},
      {Type::Object, "a map", [](Source& s) { return s.begin_object(); }},
  };
  return all;
}

// A value of each kind, and how messages name it.
struct Held {
  Type type;
  std::string_view text;
  std::string_view named;
};

// A reader that skips peek() and reads the wrong kind gets the same "invalid type" error from text
// and from held content (which is how every command arrives), never a crash.
TEST(Source, EveryReadChecksTheKindOfTheNextValue) {
  const std::vector<Held> held = {
      {Type::Null, "null", "null"},
      {Type::Bool, "true", "boolean `true`"},
      {Type::Number, "-7", "integer `-7`"},
      {Type::Number, "2.5", "floating point `2.5`"},
      {Type::String, R"("s")", R"(string "s")"},
      {Type::Array, "[1]", "sequence"},
      {Type::Object, R"({"k":1})", "map"},
  };
  for (const auto& h : held) {
    const auto value = json::parse(h.text);
    ASSERT_TRUE(value.has_value()) << h.text;
    for (const auto& r : reads()) {
      json::TextSource text(h.text);
      json::ValueSource buffered(*value);
      const auto direct = r.run(text);
      const auto from_held = r.run(buffered);
      if (r.type == h.type) {
        EXPECT_TRUE(direct.has_value()) << h.text << " as " << r.expected;
        EXPECT_TRUE(from_held.has_value()) << h.text << " as " << r.expected;
        continue;
      }
      const std::string message = "invalid type: " + std::string(h.named) + ", expected " + std::string(r.expected);
      ASSERT_FALSE(direct.has_value()) << h.text << " as " << r.expected;
      ASSERT_FALSE(from_held.has_value()) << h.text << " as " << r.expected;
      EXPECT_EQ(direct.error().message(), message);
      EXPECT_EQ(from_held.error().message(), message);
      EXPECT_TRUE(direct.error().has_position()) << h.text;
      EXPECT_FALSE(from_held.error().has_position()) << h.text;
    }
  }
}

TEST(Source, HeldContentRefusesElementsAndKeysOutsideTheirContainer) {
  const auto value = json::parse(R"({"a":[1]})");
  ASSERT_TRUE(value.has_value());
  json::ValueSource src(*value);
  EXPECT_EQ(src.next_key().error().message(), "EOF while parsing an object");
  ASSERT_TRUE(src.begin_object().has_value());
  EXPECT_EQ(src.next_element().error().message(), "EOF while parsing a list");
  ASSERT_EQ(src.next_key().value(), std::optional<std::string_view>("a"));
  ASSERT_TRUE(src.begin_array().has_value());
  EXPECT_EQ(src.next_key().error().message(), "EOF while parsing an object");
  EXPECT_TRUE(src.next_element().value());
  EXPECT_EQ(src.read_number().value(), json::Number::of_unsigned(1));
  // Read past the last value: nothing is pending.
  EXPECT_EQ(src.read_bool().error().message(), "EOF while parsing a value");
}

// Whatever string is written reads back: each byte of an ill-formed UTF-8 sequence is written as
// U+FFFD, in keys and values alike, and well-formed text is kept byte for byte.
TEST(Writer, IllFormedUtf8IsWrittenAsReplacementCharacters) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string bytes;
    std::string written;  // the string's text between the quotes
  };
  const std::vector<Case> cases = {
      {"\xff", fffd},
      {"a\x80z", "a" + fffd + "z"},
      {"\xE2\x82", fffd + fffd},                        // cut short
      {"\xE2\x82\"", fffd + fffd + "\\\""},             // cut short by an escaped character
      {"\xC0\xAF", fffd + fffd},                        // overlong
      {"\xED\xA0\x80", fffd + fffd + fffd},             // a surrogate
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" + fffd, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" + fffd},
      {"\xC3\xA9\xC3", "\xC3\xA9" + fffd},
  };
  for (const auto& c : cases) {
    const std::string text = json::to_text(c.bytes);
    EXPECT_EQ(text, "\"" + c.written + "\"") << c.bytes;
    const auto back = json::from_text<std::string>(text);
    ASSERT_TRUE(back.has_value()) << text << ": " << back.error().text();
    EXPECT_EQ(*back, base::utf8::repaired(c.bytes)) << c.bytes;

    const json::Value object(json::Value::Object{{c.bytes, json::Value(c.bytes)}});
    const auto held = json::to_value(object);
    ASSERT_TRUE(held.has_value()) << c.bytes << ": " << held.error().text();
    EXPECT_EQ(held->as_object().at(0).first, *back);
    EXPECT_EQ(held->as_object().at(0).second, json::Value(*back));
  }
}

// The writer fills the string's room through a pointer of its own: however the room grows under a
// value (long texts, escapes and multi-byte characters across its edge), the string holds exactly
// what was there before and the text, once a value at the top is complete and when a writer
// stops inside one.
TEST(Writer, TheStringHoldsExactlyTheTextWritten) {
  std::vector<std::string> texts;
  for (std::size_t n : {0, 1, 15, 16, 17, 63, 64, 65, 200, 1000, 5000}) {
    std::string t;
    for (std::size_t i = 0; i < n; ++i) t += i % 7 == 3 ? '"' : i % 11 == 5 ? '\n' : i % 13 == 8 ? '\x01' : 'a';
    texts.push_back(t);
    texts.push_back(t + "\xC3\xA9\xFF");
  }
  std::string out = "before";
  ASSERT_TRUE(json::write_to(out, texts).has_value());
  ASSERT_TRUE(out.starts_with("before"));
  const auto back = json::from_text<std::vector<std::string>>(std::string_view(out).substr(6));
  ASSERT_TRUE(back.has_value()) << back.error().text();
  ASSERT_EQ(back->size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ((*back)[i], base::utf8::repaired(texts[i])) << i;

  std::string two;
  {
    json::Writer w(two);
    w.u64(1);
    EXPECT_EQ(two, "1");
    w.begin_object();
    w.key("k\"");
    w.string("a");
  }
  EXPECT_EQ(two, "1{\"k\\\"\":\"a\"");
}

// A value whose writer fails cannot become held content.
struct Unwritable {};

}  // namespace PRISK_UNIQUE_ID
}  // namespace

template <>
struct json::Codec<PRISK_UNIQUE_ID::Unwritable> {
  static void write(json::Writer& w, const PRISK_UNIQUE_ID::Unwritable&) {
    w.null();
    w.fail(json::Error::custom("no JSON form"));
  }
};

namespace {
namespace PRISK_UNIQUE_ID {

TEST(Writer, HeldContentOfAFailingWriterIsItsError) {
  const auto held = json::to_value(Unwritable{});
  ASSERT_FALSE(held.has_value());
  EXPECT_EQ(held.error().message(), "no JSON form");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
