/*
 * Turns an error's variant into its two outward forms, a code picked by the alternative's index
 * and a text built by visiting the alternative, and wraps plain text or a model error as an
 * InvalidCommand. Both accessors only read the kind, so they can be called in any order.
 */
#include "prisk_core/doc/prisk_error.hpp"

#include <string>
#include <type_traits>

#include "base/choice_define.hpp"

namespace prisk_core::doc {

namespace {

// Merges several lambdas into one callable, so that std::visit picks the branch by the
// alternative's type.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace

// The kind's members, through a name the definitions can use for its constructors and destructor.
using Kind = PriskError::Kind;
BASE_CHOICE_DEFINE(Kind)

std::string_view PriskError::code() const {
  // Entries follow the order of the alternatives in Kind: a BadOffset has index 3 and so gives
  // "bad_offset".
  static constexpr std::string_view codes[] = {"unknown_slide",    "unknown_shape",   "unknown_media",
                                               "bad_offset",       "invalid_command", "bad_request",
                                               "invalid_document", "invalid_file",    "internal"};
  // Catches a missing or extra code but not two swapped ones: the order has to be kept by hand.
  static_assert(std::size(codes) == std::variant_size_v<Kind::variant>);
  return codes[kind.index()];
}

std::string PriskError::message() const {
  // There is no catch-all branch, so a kind added without its own lambda fails to compile here.
  return std::visit(Overloaded{
                        [](const UnknownSlide& e) { return "unknown slide " + std::to_string(e.id.value); },
                        [](const UnknownShape& e) { return "unknown shape " + std::to_string(e.id.value); },
                        [](const UnknownMedia& e) { return "unknown media " + std::to_string(e.id); },
                        [](const BadOffset& e) {
                          return "paragraph " + std::to_string(e.paragraph) + " range " + std::to_string(e.start) +
                                 ".." + std::to_string(e.end) + " out of range (length " + std::to_string(e.length) +
                                 ") in shape " + std::to_string(e.shape.value);
                        },
                        [](const InvalidCommand& e) { return "invalid command: " + e.text; },
                        [](const BadRequest& e) { return "bad request: " + e.text; },
                        [](const InvalidDocument& e) { return "invalid presentation: " + e.text; },
                        [](const InvalidFile& e) { return "cannot read .pptx: " + e.text; },
                        [](const Internal& e) { return "cannot write .pptx: " + e.text; },
                    },
                    kind);
}

PriskError invalid(std::string_view text) { return {PriskError::InvalidCommand{std::string(text)}}; }

PriskError from_model(const model_prisk::Error& error) {
  if (std::holds_alternative<model_prisk::Error::NoIdsLeft>(error.kind)) return invalid("no node ids left");
  return invalid(error.text());
}

}  // namespace prisk_core::doc
