// Copying a PriskCommand, and making one from a copy of one kind's command: the copy of every kind.
#include <array>
#include <utility>

#include "prisk_core/command/prisk_command.hpp"

namespace prisk_core::command {

PriskCommand::PriskCommand(const PriskCommand& other) = default;

namespace {

// emplace constructs the kind straight in the variant's storage, which costs far less to compile
// than a variant made from an index.
template <std::size_t I>
void copy_one(PriskCommandVariant& command, detail::CopyKind from) {
  auto* source = static_cast<const std::variant_alternative_t<I, PriskCommandVariant>*>(from.source);
  command.emplace<I>(*source);
}

template <std::size_t... I>
constexpr auto copy_table(std::index_sequence<I...>) {
  return std::array<void (*)(PriskCommandVariant&, detail::CopyKind), sizeof...(I)>{&copy_one<I>...};
}

constexpr auto copy_kinds = copy_table(std::make_index_sequence<kind_count>{});

}  // namespace

PriskCommand::PriskCommand(detail::CopyKind from) { copy_kinds[from.index](*this, from); }

}  // namespace prisk_core::command
