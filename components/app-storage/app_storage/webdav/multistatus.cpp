/*
 * Reads a multistatus document as a stream of tags, without building a tree. parse_multistatus
 * feeds reader events to Parser, which keeps a stack of open element names and the text of the
 * current element. Properties gather in a group, pass to the current response when their propstat
 * closes with success, and the response joins the result when it closes in turn. An XML error
 * discards the responses read so far.
 */
#include "app_storage/webdav/multistatus.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "xml/pull_reader.hpp"

namespace app_common::webdav {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view t) {
  while (!t.empty() && is_space(t.front())) t.remove_prefix(1);
  while (!t.empty() && is_space(t.back())) t.remove_suffix(1);
  return t;
}

// "HTTP/1.1 200 OK" succeeds: at least two words, the second beginning with "2".
bool is_success_status(std::string_view status) {
  std::size_t i = 0;
  auto word = [&]() {
    while (i < status.size() && is_space(status[i])) ++i;
    const std::size_t start = i;
    while (i < status.size() && !is_space(status[i])) ++i;
    return status.substr(start, i - start);
  };
  (void)word();
  // With fewer than two words this view is empty, so the status does not count as success.
  return word().starts_with('2');
}

// A finite decimal number, with an optional sign.
std::optional<double> decimal(std::string_view t) {
  if (t.starts_with('+')) {
    t.remove_prefix(1);
    // from_chars takes a leading minus but no plus. Once the plus is removed, "+-5" would
    // otherwise read as -5.
    if (t.starts_with('-')) return std::nullopt;
  }
  double v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The end test refuses trailing text such as "12 kB". from_chars also accepts "inf" and "nan",
  // which isfinite turns away.
  if (ec != std::errc{} || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The properties of one propstat element.
struct Group {
  std::optional<std::string> display_name, last_modified, etag;
  std::optional<double> size;
  bool collection = false;
  bool success = true;
};

template <class T> void keep_first(std::optional<T>& kept, std::optional<T>& offered) {
  if (!kept) kept = std::move(offered);
}

class Parser {
 public:
  void start(std::string_view name) {
    // Must run before the push, while the top of the stack is still this element's parent.
    mark_collection(name);
    if (name == "propstat") group_ = Group{};
    if (name == "response") response_ = DavResponse{};
    open_.push_back(name);
    text_.clear();
  }

  // No end event follows an empty tag, so it is not pushed. An empty displayname element therefore
  // never reaches end() and sets nothing.
  void empty(std::string_view name) { mark_collection(name); }

  void end() {
    // Needs an open element: each call must pair with an earlier start.
    const std::string_view e = open_.back();
    open_.pop_back();
    const std::string_view p = open_.empty() ? std::string_view{} : open_.back();
    const std::string t(trim(text_));
    text_.clear();
    if (e == "href" && p == "response" && response_) {
      response_->href = t;
    } else if (e == "status" && p == "propstat") {
      group_.success = is_success_status(t);
    } else if (p == "prop" && (e == "getetag" || e == "displayname" || e == "getlastmodified")) {
      // Empty text leaves an earlier value in place; within one group the last non-empty value
      // wins.
      if (!t.empty())
        (e == "getetag" ? group_.etag : e == "displayname" ? group_.display_name : group_.last_modified) = t;
    } else if (e == "getcontentlength" && p == "prop") {
      // Text that is no number clears the size, also one set earlier in the same group.
      group_.size = decimal(t);
    } else if (e == "propstat") {
      if (response_ && group_.success) merge();
      group_ = Group{};
    } else if (e == "response" && response_) {
      if (!response_->href.empty()) result_.push_back(std::move(*response_));
      response_.reset();
    }
  }

  std::string& text() { return text_; }
  std::vector<DavResponse> result() && { return std::move(result_); }

 private:
  void mark_collection(std::string_view name) {
    // Counts only directly inside resourcetype, so an element of that name elsewhere does not make
    // a folder.
    if (name == "collection" && !open_.empty() && open_.back() == "resourcetype") group_.collection = true;
  }

  void merge() {
    // One successful group is enough to mark a collection. For the other properties the earliest
    // group that has a value wins.
    response_->collection = response_->collection || group_.collection;
    keep_first(response_->size, group_.size);
    keep_first(response_->display_name, group_.display_name);
    keep_first(response_->last_modified, group_.last_modified);
    keep_first(response_->etag, group_.etag);
  }

  // Views, not copies: a name given to start must stay valid until its end.
  std::vector<std::string_view> open_;
  std::string text_;
  std::optional<DavResponse> response_;
  Group group_;
  std::vector<DavResponse> result_;
};

}  // namespace

std::expected<std::vector<DavResponse>, connector::ConnectorError> parse_multistatus(std::string_view text) {
  xml::PullReader reader(text);
  Parser parser;
  while (true) {
    auto event = reader.next();
    if (!event)
      return std::unexpected(connector::connector_error(connector::ConnectorErrorKind::Invalid,
                                                        "bad PROPFIND reply: " + event.error().text()));
    switch (event->kind) {
      case xml::EventKind::End: return std::move(parser).result();
      case xml::EventKind::StartTag: parser.start(event->local_name()); break;
      case xml::EventKind::EmptyTag: parser.empty(event->local_name()); break;
      case xml::EventKind::EndTag: parser.end(); break;
      default: xml::append_text(parser.text(), *event); break;
    }
  }
}

}  // namespace app_common::webdav
