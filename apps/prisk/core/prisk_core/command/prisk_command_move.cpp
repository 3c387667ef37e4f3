// Moving a PriskCommand, and making one from one kind's command moved in: the move of every kind.
#include <array>
#include <utility>

#include "prisk_core/command/prisk_command.hpp"

namespace prisk_core::command {

PriskCommand::PriskCommand(PriskCommand&& other) noexcept = default;

namespace {

// emplace constructs the kind straight in the variant's storage, which costs far less to compile
// than a variant made from an index.
template <std::size_t I>
void move_one(PriskCommandVariant& command, detail::MoveKind from) {
  auto* source = static_cast<std::variant_alternative_t<I, PriskCommandVariant>*>(from.source);
  command.emplace<I>(std::move(*source));
}

template <std::size_t... I>
constexpr auto move_table(std::index_sequence<I...>) {
  return std::array<void (*)(PriskCommandVariant&, detail::MoveKind), sizeof...(I)>{&move_one<I>...};
}

constexpr auto move_kinds = move_table(std::make_index_sequence<kind_count>{});

}  // namespace

PriskCommand::PriskCommand(detail::MoveKind from) { move_kinds[from.index](*this, from); }

}  // namespace prisk_core::command
