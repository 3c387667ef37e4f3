#pragma once
// The members BASE_CHOICE (base/choice.hpp) declares, compiled once in the choice's .cpp:
//   BASE_CHOICE_DEFINE(Fill)
// inside the type's namespace (for a nested type, through an alias of the same name), or
// BASE_CHOICE_DEFINE_UNCOMPARED for one declared by BASE_CHOICE_UNCOMPARED. A choice too large for
// one file splits them: BASE_CHOICE_DEFINE_COPY, BASE_CHOICE_DEFINE_MOVE, BASE_CHOICE_DEFINE_REST
// and BASE_CHOICE_DEFINE_EQUALITY, each in a file of its own.
#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <variant>

#include "base/choice.hpp"

namespace base::choice {

namespace detail {

// emplace constructs the alternative straight in the variant's storage, which costs far less to
// compile than a variant made from an index.
template <class V, std::size_t I>
void copy_one(V& target, CopyFrom from) {
  target.template emplace<I>(*static_cast<const std::variant_alternative_t<I, V>*>(from.source));
}
template <class V, std::size_t I>
void move_one(V& target, MoveFrom from) {
  target.template emplace<I>(std::move(*static_cast<std::variant_alternative_t<I, V>*>(from.source)));
}

template <class V, std::size_t... I>
constexpr auto copy_table(std::index_sequence<I...>) {
  return std::array<void (*)(V&, CopyFrom), sizeof...(I)>{&copy_one<V, I>...};
}
template <class V, std::size_t... I>
constexpr auto move_table(std::index_sequence<I...>) {
  return std::array<void (*)(V&, MoveFrom), sizeof...(I)>{&move_one<V, I>...};
}

}  // namespace detail

template <class V>
void copy_into(V& target, CopyFrom from) {
  static constexpr auto table = detail::copy_table<V>(std::make_index_sequence<std::variant_size_v<V>>{});
  table[from.index](target, from);
}
template <class V>
void move_into(V& target, MoveFrom from) {
  static constexpr auto table = detail::move_table<V>(std::make_index_sequence<std::variant_size_v<V>>{});
  table[from.index](target, from);
}

}  // namespace base::choice

// The copies: the choice's own and one from a copied alternative.
#define BASE_CHOICE_DEFINE_COPY(Type) \
  Type::Type(const Type&) = default;  \
  Type::Type(::base::choice::CopyFrom from) { ::base::choice::copy_into<variant>(*this, from); }

// The moves: the choice's own and one from a moved alternative.
#define BASE_CHOICE_DEFINE_MOVE(Type)    \
  Type::Type(Type&&) noexcept = default; \
  Type::Type(::base::choice::MoveFrom from) { ::base::choice::move_into<variant>(*this, from); }

// Default construction, destruction, and the assignments, built from the destructor and the
// constructors so that they instantiate nothing more.
#define BASE_CHOICE_DEFINE_REST(Type)            \
  Type::Type() = default;                        \
  Type::~Type() = default;                       \
  Type& Type::operator=(Type&& other) noexcept { \
    if (this != &other) {                        \
      std::destroy_at(this);                     \
      std::construct_at(this, std::move(other)); \
    }                                            \
    return *this;                                \
  }                                              \
  Type& Type::operator=(const Type& other) {     \
    if (this != &other) *this = Type(other);     \
    return *this;                                \
  }

#define BASE_CHOICE_DEFINE_EQUALITY(Type) bool Type::operator==(const Type&) const = default;

#define BASE_CHOICE_DEFINE_UNCOMPARED(Type) \
  BASE_CHOICE_DEFINE_COPY(Type)             \
  BASE_CHOICE_DEFINE_MOVE(Type)             \
  BASE_CHOICE_DEFINE_REST(Type)

#define BASE_CHOICE_DEFINE(Type)      \
  BASE_CHOICE_DEFINE_UNCOMPARED(Type) \
  BASE_CHOICE_DEFINE_EQUALITY(Type)
