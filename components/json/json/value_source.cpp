/*
 * Replays a value tree held in memory through the pull calls that also serve text. cur_ points at
 * the one value waiting to be read; take clears it, and next_element or next_key sets it again
 * from the innermost container on stack_. The tree is pointed into, not copied, so it must outlive
 * this source and the string views read from it.
 */
#include "json/value_source.hpp"

#include "base/try.hpp"

namespace json {

Result<Type> ValueSource::peek() {
  if (!cur_) return std::unexpected(Error::eof_while_parsing_value());
  if (cur_->is_null()) return Type::Null;
  if (cur_->is_bool()) return Type::Bool;
  if (cur_->is_number()) return Type::Number;
  if (cur_->is_string()) return Type::String;
  if (cur_->is_array()) return Type::Array;
  return Type::Object;
}

// A second read without a next call in between finds nothing pending and fails as if the input had
// ended.
Result<const Value*> ValueSource::take() {
  if (!cur_) return std::unexpected(Error::eof_while_parsing_value());
  const Value* v = cur_;
  cur_ = nullptr;
  return v;
}

// Each read checks the pending value itself and takes expect_next, with its errors, only when it
// is of another kind (or there is none).

Result<void> ValueSource::read_null() {
  if (!cur_ || !cur_->is_null()) TRY(expect_next(Type::Null));
  TRY(take());
  return {};
}
Result<bool> ValueSource::read_bool() {
  if (!cur_ || !cur_->is_bool()) TRY(expect_next(Type::Bool));
  return TRY(take())->as_bool();
}
Result<Number> ValueSource::read_number() {
  if (!cur_ || !cur_->is_number()) TRY(expect_next(Type::Number));
  return TRY(take())->as_number();
}
Result<std::string_view> ValueSource::read_string() {
  if (!cur_ || !cur_->is_string()) TRY(expect_next(Type::String));
  return std::string_view(TRY(take())->as_string());
}

Result<void> ValueSource::begin_array() {
  if (!cur_ || !cur_->is_array()) TRY(expect_next(Type::Array));
  stack_.push_back({TRY(take()), 0});
  return {};
}

Result<bool> ValueSource::next_element() {
  // Outside an open array there is no element to give: the end of the input, as for text.
  if (stack_.empty() || !stack_.back().container->is_array()) return std::unexpected(Error::eof_while_parsing_list());
  Frame& f = stack_.back();
  const auto& items = f.container->as_array();
  if (f.index < items.size()) {
    // Replaces whatever was pending, so an element the caller left unread is passed over.
    cur_ = &items[f.index++];
    return true;
  }
  // The outer container is on top again, with its index already past the one just finished.
  stack_.pop_back();
  return false;
}

Result<void> ValueSource::begin_object() {
  if (!cur_ || !cur_->is_object()) TRY(expect_next(Type::Object));
  stack_.push_back({TRY(take()), 0});
  return {};
}

Result<std::optional<std::string_view>> ValueSource::next_key() {
  if (stack_.empty() || !stack_.back().container->is_object())
    return std::unexpected(Error::eof_while_parsing_object());
  Frame& f = stack_.back();
  const auto& members = f.container->as_object();
  if (f.index < members.size()) {
    const auto& m = members[f.index++];
    cur_ = &m.second;
    return std::optional<std::string_view>{m.first};
  }
  stack_.pop_back();
  return std::optional<std::string_view>{};
}

// Dropping the pointer passes over the whole subtree without walking it.
Result<void> ValueSource::skip() {
  TRY(take());
  return {};
}

// Copies the subtree, so the result is independent of the tree being read.
Result<Value> ValueSource::capture() { return *TRY(take()); }

}  // namespace json
