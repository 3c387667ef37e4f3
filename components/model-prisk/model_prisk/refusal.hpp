#pragma once
// Refusal: why a model operation (a check, a table edit) did not go through, or nothing when it
// did. It is an optional message, so callers test and read it as one; the type itself is
// [[nodiscard]], so a call that ignores a refusal does not compile. A message that is a value (a
// name, a path) stays a plain std::optional<std::string>.
#include <optional>
#include <string>
#include <utility>

namespace model_prisk {

class [[nodiscard]] Refusal : public std::optional<std::string> {
 public:
  using std::optional<std::string>::optional;
  Refusal(std::optional<std::string> reason) : std::optional<std::string>(std::move(reason)) {}
};

}  // namespace model_prisk
