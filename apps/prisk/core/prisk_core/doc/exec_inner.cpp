// The per-kind dispatch: the arm of the kind.
#include <tuple>
#include <variant>

#include "prisk_core/doc/arms.hpp"

namespace prisk_core::doc {

// The null pointer only carries the tuple's type so that F can be deduced; nothing reads through
// it.
static_assert(
    []<class... F>(std::tuple<F...>*) { return (armed(F{}) && ...); }(static_cast<command::Families*>(nullptr)),
    "every kind has its arm");

Result<> PriskDocument::exec_inner(const PriskCommand& command, Changes& changes) {
  // Overload resolution on the held alternative picks the arm.
  return std::visit([&](const auto& kind) { return exec_arm(*this, kind, changes); },
                    static_cast<const command::PriskCommandVariant&>(command));
}

}  // namespace prisk_core::doc
