#pragma once
// Choices: value types that derive from a std::variant (`struct Fill : std::variant<None, Solid>`).
//
// At -O0 every file that copies, moves, destroys or compares a variant instantiates that operation
// for every alternative again, and a model's choices reach deep payloads (text, tables, charts,
// whole shapes). Two things make a file do so even when it only builds a choice:
// - implicit special members are inline, so each file that copies or destroys the type compiles
//   them;
// - a constructor of the derived type, the inherited converting one included, must be able to
//   destroy its base if it fails, so any inline constructor makes the file instantiate the
//   destruction of every alternative.
// BASE_CHOICE(Type) in the type's body declares the default, copy and move constructors, both
// assignments, the destructor and ==, and a constructor from one alternative (copied or moved in,
// implicitly, as the variant's own would be) that only delegates: it hands the alternative's
// position and address to the type's .cpp. There BASE_CHOICE_DEFINE(Type) (base/choice_define.hpp)
// compiles them all once, the alternatives emplaced through a table.
//
// A choice may keep `using variant::variant;` for in_place and converting uses; for an exact
// alternative the constructor declared here wins (a derived class's constructor beats an inherited
// one with the same parameter types). A variant of trivially copyable alternatives only gains
// nothing: it has no machinery to compile.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace base::choice {

// One alternative handed to the library to be copied, or moved, into a choice.
struct CopyFrom {
  std::size_t index;
  const void* source;
};
struct MoveFrom {
  std::size_t index;
  void* source;
};

namespace detail {

template <class V, class A, std::size_t... I>
consteval std::size_t index_of(std::index_sequence<I...>) {
  std::size_t index = sizeof...(I);
  std::size_t found = 0;
  ((std::is_same_v<A, std::variant_alternative_t<I, V>> ? (index = I, ++found) : 0), ...);
  return found == 1 ? index : sizeof...(I);
}

}  // namespace detail

// A's position among V's alternatives; V's size when A is not exactly one of them, once.
template <class V, class A>
inline constexpr std::size_t index_of = detail::index_of<V, A>(std::make_index_sequence<std::variant_size_v<V>>{});

template <class A, class V>
concept alternative_of = index_of<V, A> < std::variant_size_v<V>;

template <class V, class A>
CopyFrom source_of(const A& alternative) {
  return {index_of<V, A>, std::addressof(alternative)};
}
template <class V, class A>
  requires(!std::is_reference_v<A> && !std::is_const_v<A>)
MoveFrom source_of(A&& alternative) {
  return {index_of<V, A>, std::addressof(alternative)};
}

}  // namespace base::choice

// In the body of `struct Type : std::variant<...>`; the members are defined by BASE_CHOICE_DEFINE.
#define BASE_CHOICE(Type)       \
  BASE_CHOICE_UNCOMPARED(Type); \
  bool operator==(const Type& other) const

// The same without ==, for a choice whose alternatives are not compared (BASE_CHOICE_DEFINE_UNCOMPARED).
#define BASE_CHOICE_UNCOMPARED(Type)                                                                \
  template <class A>                                                                                \
    requires ::base::choice::alternative_of<std::remove_cvref_t<A>, variant>                        \
  Type(A&& alternative) : Type(::base::choice::source_of<variant>(std::forward<A>(alternative))) {} \
  explicit Type(::base::choice::CopyFrom from);                                                     \
  explicit Type(::base::choice::MoveFrom from);                                                     \
  Type();                                                                                           \
  Type(const Type& other);                                                                          \
  Type(Type&& other) noexcept;                                                                      \
  Type& operator=(const Type& other);                                                               \
  Type& operator=(Type&& other) noexcept;                                                           \
  ~Type()
