// The per-kind dispatch: the arm declared for the kind, or a refusal for a kind that has none.
#include <string>
#include <variant>

#include "prisk_core/doc/arms.hpp"

namespace prisk_core::doc {

Result<> PriskDocument::exec_inner(const PriskCommand& command, Changes& changes) {
  return std::visit(
      [&]<class K>(const K& kind) -> Result<> {
        if constexpr (requires { exec_arm(*this, kind, changes); }) return exec_arm(*this, kind, changes);
        else return std::unexpected(invalid(std::string(command::tag_of(command.kind())) + " is not supported"));
      },
      static_cast<const command::PriskCommandVariant&>(command));
}

}  // namespace prisk_core::doc
