#include "fmt_ooxml/part_name.hpp"

#include <vector>

#include "base/ascii.hpp"

namespace fmt_ooxml::part_name {
namespace {

bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && equal_ignoring_ascii_case(text.substr(text.size() - suffix.size()), suffix);
}

std::unexpected<error::Error> invalid(std::string_view text, Reason reason) {
  return std::unexpected(error::Error{error::Error::InvalidPartName{std::string(text), reason}});
}

std::optional<Reason> check(std::string_view text) {
  if (text.empty() || text[0] != '/') return Reason::MustStartWithSlash;
  if (text == "/") return Reason::MustNotBeRoot;
  if (text.back() == '/') return Reason::MustNotEndWithSlash;
  std::size_t start = 1;
  for (;;) {
    std::size_t slash = text.find('/', start);
    std::string_view segment = text.substr(start, slash == std::string_view::npos ? text.npos : slash - start);
    if (segment == "." || segment == "..") return Reason::DotSegment;
    if (segment.empty()) return Reason::EmptySegment;
    if (slash == std::string_view::npos) return std::nullopt;
    start = slash + 1;
  }
}

}  // namespace

std::string_view reason_text(Reason reason) {
  switch (reason) {
    case Reason::MustStartWithSlash: return "must start with '/'";
    case Reason::MustNotBeRoot: return "must not be the root";
    case Reason::MustNotEndWithSlash: return "must not end with '/'";
    case Reason::DotSegment: return "'.' or '..' segment";
    case Reason::EmptySegment: return "empty segment";
    case Reason::EscapesRoot: return "target escapes the package root";
  }
  return {};
}

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) { return base::ascii::equal_folded(a, b); }

std::strong_ordering compare_ignoring_ascii_case(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(base::ascii::lower(a[i]));
    auto y = static_cast<unsigned char>(base::ascii::lower(b[i]));
    if (x != y) return x <=> y;
  }
  return a.size() <=> b.size();
}

std::expected<PartName, error::Error> PartName::create(std::string text) {
  if (auto reason = check(text)) return invalid(text, *reason);
  return PartName(std::move(text));
}

std::optional<std::string_view> PartName::extension() const {
  std::string_view last = std::string_view(text_).substr(text_.rfind('/') + 1);
  auto dot = last.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return last.substr(dot + 1);
}

std::string PartName::rels_part_name() const {
  auto slash = text_.rfind('/');
  return text_.substr(0, slash + 1) + "_rels/" + text_.substr(slash + 1) + ".rels";
}

std::variant<std::monostate, PackageSource, PartName> PartName::rels_source() const {
  auto slash = text_.rfind('/');
  std::string_view dir = std::string_view(text_).substr(0, slash);
  std::string_view last = std::string_view(text_).substr(slash + 1);
  if (last.size() > 5 && ends_with_ignoring_case(last, ".rels") &&
      ends_with_ignoring_case(std::string(dir) + "/", "_rels/")) {
    std::string source = std::string(dir.substr(0, dir.size() - 5)) + std::string(last.substr(0, last.size() - 5));
    auto name = create(std::move(source));
    if (!name) return std::monostate{};
    return *std::move(name);
  }
  if (equal_ignoring_ascii_case(text_, "/_rels/.rels")) return PackageSource{};
  return std::monostate{};
}

std::expected<PartName, error::Error> PartName::resolve(std::string_view target) const {
  return resolve_from(std::string_view(text_).substr(0, text_.rfind('/') + 1), target);
}

std::expected<PartName, error::Error> resolve_from(std::string_view base, std::string_view target) {
  std::string path = target.starts_with('/') ? std::string(target) : std::string(base) + std::string(target);
  std::vector<std::string_view> stack;
  std::string_view rest = path;
  for (;;) {
    auto slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    if (segment == "..") {
      if (stack.empty()) return invalid(target, Reason::EscapesRoot);
      stack.pop_back();
    } else if (!segment.empty() && segment != ".") {
      stack.push_back(segment);
    }
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  if (path.ends_with('/')) return invalid(target, Reason::MustNotEndWithSlash);
  std::string joined;
  for (std::string_view segment : stack) {
    joined.push_back('/');
    joined += segment;
  }
  if (joined.empty()) joined = "/";  // every segment removed: refused as the root
  return PartName::create(std::move(joined));
}

std::size_t hash_ignoring_ascii_case(std::string_view text) {
  // FNV-1a over the lowered bytes.
  std::size_t h = 1469598103934665603ull;
  for (char c : text) {
    h ^= static_cast<unsigned char>(base::ascii::lower(c));
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace fmt_ooxml::part_name
