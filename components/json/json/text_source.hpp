#pragma once
// The text tokenizer: reads UTF-8 JSON text straight into typed readers, one value at a time.
#include <string>
#include <string_view>

#include "json/source.hpp"

namespace json {

class TextSource final : public Source {
 public:
  // `max_depth`: how many arrays and objects may nest; one more fails with "recursion limit exceeded".
  explicit TextSource(std::string_view text, std::size_t max_depth = 128) : s_(text), max_depth_(max_depth) {}

  bool buffered() const override { return held_ > 0; }
  Result<Type> peek() override;
  Result<void> read_null() override;
  Result<bool> read_bool() override;
  Result<Number> read_number() override;
  Result<std::string_view> read_string() override;
  Result<Number> number_for(std::string_view expected) override;
  Result<std::string_view> string_for(std::string_view expected) override;
  Result<void> begin_array() override;
  Result<bool> next_element() override;
  Result<void> begin_object() override;
  Result<std::optional<std::string_view>> next_key() override;
  Result<void> skip() override;
  Result<Value> capture() override;
  Error locate(Error e) const override;
  Error fail_at_next(Error e) const override { return peek_error(std::move(e)); }
  std::optional<Mark> mark() const override {
    if (!one_pass_) return std::nullopt;
    return Mark{.offset = i_, .depth = depth_, .held = held_, .first = first_};
  }
  void rewind(const Mark& m) override {
    i_ = m.offset;
    depth_ = m.depth;
    held_ = m.held;
    first_ = m.first;
  }
  void hold(bool on) override { on ? ++held_ : --held_; }

  // After the top-level value: nothing but white space may follow ("trailing characters").
  Result<void> finish();

 private:
  bool at_end() const { return i_ >= s_.size(); }
  // Compact text has no white space between tokens: one test settles the common case here.
  void skip_ws() {
    if (i_ < s_.size() && static_cast<unsigned char>(s_[i_]) > ' ') return;
    skip_spaces();
  }
  void skip_spaces();
  // An error at the next, unconsumed character (it counts as read for the position).
  Error peek_error(Error e) const;
  Error error_at(Error e, std::size_t consumed) const;
  Result<void> ident(std::string_view rest);
  Result<std::string_view> string_body();
  Result<char32_t> hex4();
  Result<void> enter();

  std::string_view s_;
  std::size_t i_ = 0;
  std::size_t depth_ = 0;
  std::size_t max_depth_;
  bool first_ = false;    // the next next_element/next_key is the first of its container
  std::size_t held_ = 0;  // open hold(true) calls
  std::string scratch_;
};

// Reads a complete text into buffered content (nothing but white space after the value).
Result<Value> parse(std::string_view text, std::size_t max_depth = 128);

}  // namespace json
