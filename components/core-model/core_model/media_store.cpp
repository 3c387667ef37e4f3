/*
 * Keeps two structures in step: the items by id, and lists of ids by content hash. An insert
 * searches the hash lists first and takes a new id only when no equal content is found. Removal
 * and replacement both go through unlist, so a listed id is also a stored one. Reading JSON
 * replays the entries through insert_with_id, which rebuilds the index and the next id.
 */
#include "core_model/media_store.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "core_model/content_hash.hpp"

namespace core_model::media {

namespace {

constexpr std::uint32_t kTopId = std::numeric_limits<std::uint32_t>::max();

std::uint64_t hash_of(const Media& item) { return content_hash(item.content_type, item.data.span()); }

// One past `id`, staying at the top of the id space.
std::uint32_t after(MediaId id) { return id.value == kTopId ? kTopId : id.value + 1; }

}  // namespace

MediaId MediaStore::insert(std::string content_type, SharedBytes data) {
  const std::uint64_t h = content_hash(content_type, data.span());
  if (auto listed = by_hash_.find(h); listed != by_hash_.end()) {
    // Different content can share a hash, so type and bytes decide.
    for (MediaId id : listed->second) {
      const Media& held = media_.at(id);
      if (held.content_type == content_type && held.data == data) return id;
    }
  }
  const MediaId id = take_new_id();
  media_.emplace(id, Media{std::move(content_type), std::move(data)});
  by_hash_[h].push_back(id);
  return id;
}

MediaId MediaStore::take_new_id() {
  const std::uint32_t candidate = next_id_ == 0 ? 1 : next_id_;
  // after() stays at the top id, so a candidate there may be free or already taken; only the
  // lookup tells.
  if (candidate != kTopId || !media_.contains(MediaId(kTopId))) {
    next_id_ = after(MediaId(candidate));
    return MediaId(candidate);
  }
  // The top id is taken, so nothing lies above every stored id: take the smallest free id from 1.
  // One exists: every stored item holds memory, and four billion of them do not fit.
  std::uint32_t free_id = 1;
  // Relies on the map's ascending order: with ids 0, 1, 2 and 4, 0 is skipped, 1 and 2 raise
  // free_id to 3, and 4 ends the search.
  for (const auto& [id, item] : media_) {
    if (id.value < free_id) continue;  // id 0
    if (id.value != free_id) break;
    ++free_id;
  }
  return MediaId(free_id);
}

void MediaStore::insert_with_id(MediaId id, Media item) {
  // Without this, emplace would keep the old item while the index listed the id under the new
  // hash.
  remove(id);
  const std::uint64_t h = hash_of(item);
  // Never lowers the next id: if it is 3, storing id 7 makes it 8, but storing id 2 leaves it.
  next_id_ = std::max(next_id_, after(id));
  media_.emplace(id, std::move(item));
  by_hash_[h].push_back(id);
}

const Media* MediaStore::get(MediaId id) const {
  auto it = media_.find(id);
  return it == media_.end() ? nullptr : &it->second;
}

std::optional<Media> MediaStore::remove(MediaId id) {
  auto node = media_.extract(id);
  if (!node) return std::nullopt;
  // The hash is recomputed from the content, so this must precede the move below.
  unlist(id, node.mapped());
  return std::move(node.mapped());
}

void MediaStore::unlist(MediaId id, const Media& item) {
  auto listed = by_hash_.find(hash_of(item));
  if (listed == by_hash_.end()) return;
  std::erase(listed->second, id);
  if (listed->second.empty()) by_hash_.erase(listed);
}

MediaStore MediaStore::from_entries(std::vector<MediaEntry> entries) {
  MediaStore store;
  for (MediaEntry& entry : entries)
    store.insert_with_id(entry.id, Media{std::move(entry.content_type), std::move(entry.data)});
  return store;
}

}  // namespace core_model::media

json::Result<core_model::media::MediaStore> json::Codec<core_model::media::MediaStore>::read(json::Source& src) {
  using namespace core_model::media;
  return MediaStore::from_entries(TRY(json::read_value<std::vector<MediaEntry>>(src)));
}

void json::Codec<core_model::media::MediaStore>::write(json::Writer& w, const core_model::media::MediaStore& store) {
  using namespace core_model::media;
  w.begin_array();
  for (const auto& [id, item] : store.iter()) json::write_value(w, MediaEntry{id, item.content_type, item.data});
  w.end_array();
}
