#pragma once
// PriskError: the engine's one error. Every refused command, open, save or request that comes from
// the document is one of nine kinds, each with a fixed wire code and an English message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "base/choice.hpp"
#include "model_prisk/error.hpp"
#include "model_prisk/node_id.hpp"

namespace prisk_core::doc {

struct PriskError {
  struct UnknownSlide {
    model_prisk::NodeId id;
    bool operator==(const UnknownSlide&) const = default;
  };
  struct UnknownShape {
    model_prisk::NodeId id;
    bool operator==(const UnknownShape&) const = default;
  };
  struct UnknownMedia {
    std::uint32_t id = 0;
    bool operator==(const UnknownMedia&) const = default;
  };
  struct BadOffset {
    std::uint32_t paragraph = 0;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    std::size_t length = 0;
    model_prisk::NodeId shape;
    bool operator==(const BadOffset&) const = default;
  };
  struct InvalidCommand {
    std::string text;
    bool operator==(const InvalidCommand&) const = default;
  };
  struct BadRequest {
    std::string text;
    bool operator==(const BadRequest&) const = default;
  };
  struct InvalidDocument {
    std::string text;
    bool operator==(const InvalidDocument&) const = default;
  };
  struct InvalidFile {
    std::string text;
    bool operator==(const InvalidFile&) const = default;
  };
  struct Internal {
    std::string text;
    bool operator==(const Internal&) const = default;
  };

  struct Kind : std::variant<UnknownSlide, UnknownShape, UnknownMedia, BadOffset, InvalidCommand, BadRequest,
                             InvalidDocument, InvalidFile, Internal> {
    using variant::variant;
    BASE_CHOICE(Kind);
  };
  Kind kind;

  bool operator==(const PriskError&) const = default;

  // The wire code ("unknown_slide", …, "internal").
  std::string_view code() const;
  // The display text ("unknown shape 7", "invalid command: …").
  std::string message() const;
};

// The usual way a command fails a check.
PriskError invalid(std::string_view text);

// A model refusal as the command's error: running out of ids is "no node ids left", everything
// else an invalid command carrying the model's text.
PriskError from_model(const model_prisk::Error& error);

}  // namespace prisk_core::doc
