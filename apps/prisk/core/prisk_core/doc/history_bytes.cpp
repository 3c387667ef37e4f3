#include "prisk_core/doc/history_bytes.hpp"

#include "json/json.hpp"
#include "prisk_core/command/design_commands.hpp"
#include "prisk_core/command/slide_commands.hpp"

namespace prisk_core::doc {

namespace {

template <class T>
std::size_t text_size(const T& value) {
  return json::to_text(value).size();
}

std::size_t held(const command::PriskCommand& command) {
  using command::Kind;
  switch (command.kind()) {
    case Kind::SetNotes: {
      const auto& notes = std::get<command::SetNotes>(command).notes;
      return notes ? notes->size() : 0;
    }
    case Kind::RestoreSlides: {
      std::size_t n = 0;
      for (const auto& [position, slide] : std::get<command::RestoreSlides>(command).slides) n += text_size(slide);
      return n;
    }
    case Kind::RestoreSlideContent: {
      std::size_t n = 0;
      for (const auto& slide : std::get<command::RestoreSlideContent>(command).slides) n += text_size(slide);
      return n;
    }
    case Kind::RestoreDesign: {
      const auto& c = std::get<command::RestoreDesign>(command);
      std::size_t n = text_size(c.master);
      for (const auto& layout : c.layouts) n += text_size(layout);
      if (c.designs)
        for (const auto& design : *c.designs) n += text_size(design);
      return n;
    }
    case Kind::Compound: {
      std::size_t n = 0;
      for (const auto& step : std::get<command::Compound>(command).commands) n += history_bytes(step);
      return n;
    }
    default: return 0;
  }
}

}  // namespace

std::size_t history_bytes(const command::PriskCommand& command) {
  return sizeof(command::PriskCommand) + held(command);
}

}  // namespace prisk_core::doc
