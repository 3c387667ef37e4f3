#pragma once
// Buffered content read through the pull interface. Errors carry no position.
#include <vector>

#include "json/source.hpp"

namespace json {

class ValueSource final : public Source {
 public:
  explicit ValueSource(const Value& root) : cur_(&root) {}

  bool buffered() const override { return true; }
  Result<Type> peek() override;
  Result<void> read_null() override;
  Result<bool> read_bool() override;
  Result<Number> read_number() override;
  Result<std::string_view> read_string() override;
  Result<void> begin_array() override;
  Result<bool> next_element() override;
  Result<void> begin_object() override;
  Result<std::optional<std::string_view>> next_key() override;
  Result<void> skip() override;
  Result<Value> capture() override;
  Error locate(Error e) const override { return e; }
  std::optional<Mark> mark() const override {
    if (!one_pass_) return std::nullopt;
    return Mark{.offset = stack_.size(), .current = cur_};
  }
  // Containers entered since the mark are left; those below it are as they were, since nothing
  // below is read before the marked value is.
  void rewind(const Mark& m) override {
    stack_.resize(m.offset, Frame{});
    cur_ = m.current;
  }

  // The value that the next read would consume (null when none is pending).
  const Value* current() const { return cur_; }

 private:
  struct Frame {
    const Value* container = nullptr;
    std::size_t index = 0;
  };
  Result<const Value*> take();
  const Value* cur_;
  std::vector<Frame> stack_;
};

}  // namespace json
