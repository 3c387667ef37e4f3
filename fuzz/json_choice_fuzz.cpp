// Internally tagged choices read in one pass against the same read capturing every choice first:
// over arbitrary text, directly and from held content, both ways must give the same value or the
// same error text (message and position). The types cover what a member of a choice can hold:
// records in object and array form, nested choices of every tagging, a member named like the tag,
// units, enums, pairs, and choices that contain themselves. The text read is also checked against
// the same text read through the readers compiled for any source, every read made the full way.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "json/json.hpp"

namespace fz {

enum class Mode : std::uint8_t { Fast, Slow };
struct Nothing {
  bool operator==(const Nothing&) const = default;
};
struct Point {
  std::int32_t x = 0;
  std::optional<std::uint8_t> y;
  bool operator==(const Point&) const = default;
};
struct Leaf {
  std::string name;
  std::vector<double> values;
  Mode mode = Mode::Fast;
  bool operator==(const Leaf&) const = default;
};
struct Inner : std::variant<Leaf, Point, Nothing> {  // tagged by "kind", no array form
  using variant::variant;
};
struct Colour : std::variant<Nothing, std::string, Point> {  // {"kind","value"}
  using variant::variant;
};
struct Cell : std::variant<double, std::string, Nothing> {  // untagged
  using variant::variant;
};
struct Typed {  // a member named like its choice's tag
  std::string type;
  std::int64_t n = 0;
  bool operator==(const Typed&) const = default;
};
struct Paint {
  Colour colour;
  Cell cell;
  Mode mode = Mode::Slow;
  std::optional<std::pair<std::int8_t, bool>> span;
  bool operator==(const Paint&) const = default;
};
struct Outer;
struct Group {
  std::vector<Outer> items;
  std::optional<Inner> inner;
  bool operator==(const Group&) const = default;
};
struct Outer : std::variant<Nothing, Point, Group, Typed, Paint> {  // tagged by "type"
  using variant::variant;
};

}  // namespace fz

template <>
struct json::Enum<fz::Mode> {
  static constexpr std::string_view name = "Mode";
  static constexpr std::array<std::pair<fz::Mode, std::string_view>, 2> names{
      {{fz::Mode::Fast, "fast"}, {fz::Mode::Slow, "slow"}}};
};
JSON_CODEC(fz::Mode);
template <>
struct json::Record<fz::Point> {
  static constexpr std::string_view name = "Point";
  static constexpr auto members = json::Members{json::required("x", &fz::Point::x), json::optional("y", &fz::Point::y)};
};
JSON_CODEC(fz::Point);
template <>
struct json::Record<fz::Leaf> {
  static constexpr std::string_view name = "Leaf";
  static constexpr auto members =
      json::Members{json::required("name", &fz::Leaf::name), json::defaulted("values", &fz::Leaf::values),
                    json::defaulted("mode", &fz::Leaf::mode)};
};
JSON_CODEC(fz::Leaf);
template <>
struct json::Choice<fz::Inner> {
  static constexpr std::string_view name = "Inner";
  static constexpr auto tagging = json::internally_tagged{"kind", json::internally_tagged::ArrayForm::Refused};
  static constexpr std::array<std::string_view, 3> variants{"leaf", "point", "none"};
};
JSON_CODEC(fz::Inner);
template <>
struct json::Choice<fz::Colour> {
  static constexpr std::string_view name = "Colour";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 3> variants{"auto", "rgb", "point"};
};
JSON_CODEC(fz::Colour);
template <>
struct json::Choice<fz::Cell> {
  static constexpr std::string_view name = "Cell";
  static constexpr auto tagging = json::untagged{};
  static constexpr std::array<std::string_view, 3> variants{"number", "text", "blank"};
};
JSON_CODEC(fz::Cell);
template <>
struct json::Record<fz::Typed> {
  static constexpr std::string_view name = "Typed";
  static constexpr auto members =
      json::Members{json::defaulted("type", &fz::Typed::type), json::required("n", &fz::Typed::n)};
};
JSON_CODEC(fz::Typed);
template <>
struct json::Record<fz::Paint> {
  static constexpr std::string_view name = "Paint";
  static constexpr auto members =
      json::Members{json::required("colour", &fz::Paint::colour), json::defaulted("cell", &fz::Paint::cell),
                    json::defaulted("mode", &fz::Paint::mode), json::optional("span", &fz::Paint::span)};
};
JSON_CODEC(fz::Paint);
template <>
struct json::Record<fz::Group> {
  static constexpr std::string_view name = "Group";
  static constexpr auto members =
      json::Members{json::defaulted("items", &fz::Group::items), json::optional("inner", &fz::Group::inner)};
};
JSON_CODEC(fz::Group);
template <>
struct json::Choice<fz::Outer> {
  static constexpr std::string_view name = "Outer";
  static constexpr auto tagging = json::internally_tagged{"type"};
  static constexpr std::array<std::string_view, 5> variants{"none", "point", "group", "typed", "paint"};
};
JSON_CODEC(fz::Outer);

JSON_CODEC_DEFINE(fz::Mode)
JSON_CODEC_DEFINE(fz::Point)
JSON_CODEC_DEFINE(fz::Leaf)
JSON_CODEC_DEFINE(fz::Inner)
JSON_CODEC_DEFINE(fz::Colour)
JSON_CODEC_DEFINE(fz::Cell)
JSON_CODEC_DEFINE(fz::Typed)
JSON_CODEC_DEFINE(fz::Paint)
JSON_CODEC_DEFINE(fz::Group)
JSON_CODEC_DEFINE(fz::Outer)

namespace {

constexpr std::size_t kDepth = 24;

// As from_text, every choice captured first.
template <class T> json::Result<T> read_captured(std::string_view text) {
  json::TextSource src(text, kDepth);
  src.capture_choices();
  auto v = json::read_value<T>(src);
  if (!v) return std::unexpected(src.locate(std::move(v).error()));
  TRY(src.finish());
  return v;
}

// As from_text, through the readers compiled for any source, every read the full way.
template <class T> json::Result<T> read_as_any_source(std::string_view text) {
  json::TextSource src(text, kDepth);
  src.full_reads_only();
  auto v = json::read_value<T>(static_cast<json::Source&>(src));
  if (!v) return std::unexpected(src.locate(std::move(v).error()));
  TRY(src.finish());
  return v;
}

template <class T> json::Result<T> read_held(const json::Value& held, bool one_pass) {
  json::ValueSource src(held);
  if (!one_pass) src.capture_choices();
  return json::read_value<T>(src);
}

template <class T> void expect_same(const json::Result<T>& a, const json::Result<T>& b) {
  if (a.has_value() != b.has_value()) std::abort();
  if (a ? !(*a == *b) : a.error().text() != b.error().text()) std::abort();
}

template <class T> void check(std::string_view text, const json::Result<json::Value>& held) {
  expect_same(json::from_text<T>(text, kDepth), read_captured<T>(text));
  expect_same(json::from_text<T>(text, kDepth), read_as_any_source<T>(text));
  if (held) expect_same(read_held<T>(*held, true), read_held<T>(*held, false));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto held = json::parse(text, kDepth);
  check<fz::Outer>(text, held);
  check<std::vector<fz::Outer>>(text, held);
  check<fz::Group>(text, held);
  return 0;
}
