#pragma once
// Tristate<T>: one member of a partial-update record, where absent, null and a value mean three
// different things: leave the property as it is, remove the target's own setting (so that an
// inherited value applies again), or set it. Read from JSON: null is the null state, any other value
// is read as T; a member left out keeps the absent state, which is the default.
#include <cstdint>
#include <optional>
#include <utility>

#include "json/json.hpp"

namespace prisk_core::command {

template <class T>
class Tristate {
 public:
  Tristate() = default;
  static Tristate null() { return Tristate(State::Null, std::nullopt); }
  static Tristate of(T value) { return Tristate(State::Value, std::move(value)); }

  bool is_absent() const { return state_ == State::Absent; }
  bool is_null() const { return state_ == State::Null; }
  // The value; none when absent or null.
  const std::optional<T>& value() const { return value_; }

  // Lays this member over a property that can be unset.
  void apply_to(std::optional<T>& target) const {
    if (state_ != State::Absent) target = value_;
  }

  bool operator==(const Tristate&) const = default;

 private:
  enum class State : std::uint8_t { Absent, Null, Value };
  Tristate(State state, std::optional<T> value) : state_(state), value_(std::move(value)) {}
  State state_ = State::Absent;
  std::optional<T> value_;
};

}  // namespace prisk_core::command

// Only ever read: absence is the record's default for the member, so the reader sees null or a value.
template <class T>
struct json::Codec<prisk_core::command::Tristate<T>> {
  static json::Result<prisk_core::command::Tristate<T>> read(json::Source& src) {
    using Tri = prisk_core::command::Tristate<T>;
    if (TRY(src.peek()) == json::Type::Null) {
      TRY(src.read_null());
      return Tri::null();
    }
    return Tri::of(TRY(json::read_value<T>(src)));
  }
};
