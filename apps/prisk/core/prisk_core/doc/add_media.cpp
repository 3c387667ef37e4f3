// Bytes into the media store for a command, and the inverse that takes new bytes out again.
#include <utility>

#include "base/base64.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc {

Result<StoredMedia> PriskDocument::add_media(std::string content_type, std::string_view base64) {
  auto bytes = base::base64_decode(base64);
  if (!bytes) return std::unexpected(PriskError{PriskError::BadRequest{"invalid base64: " + bytes.error().message()}});
  return store_media(std::move(content_type), std::move(*bytes));
}

StoredMedia PriskDocument::store_media(std::string content_type, std::vector<std::uint8_t> bytes) {
  auto& store = presentation.media;
  const std::size_t held = store.size();
  const auto id = store.insert(std::move(content_type), std::move(bytes));
  return StoredMedia{id, store.size() > held};
}

PriskCommand undo_with_media(PriskCommand inverse, const StoredMedia& stored) {
  if (!stored.is_new) return inverse;
  std::vector<PriskCommand> steps;
  steps.reserve(2);
  steps.push_back(std::move(inverse));
  steps.emplace_back(command::RemoveMedia{stored.id});
  return command::Compound{std::move(steps)};
}

}  // namespace prisk_core::doc
