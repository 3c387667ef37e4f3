#pragma once
// MediaStore: every media item of a presentation (pictures, clips, poster frames, sounds, embedded
// workbooks), each held once under a MediaId. Content already present (same content type, same
// bytes) is not stored again: inserting it gives back the id it has.
//
// Ids are stable: nothing renumbers, and an id names the same content until remove or
// insert_with_id changes it. insert hands out ids from 1 upward and does not reuse an id freed by
// remove while there are ids left above every stored one. Past the top of the id space (a stored
// id of 4294967295, from a file or a restore, gets there at once) it hands out the smallest id not
// in use rather than one that is, so insert never replaces a stored item.
//
// The store is a plain value: a copy shares the immutable bytes of its items but nothing it can
// change. Two stores are equal when they hold the same content under the same ids with the same
// index and next id. No operation fails; an id that is not stored gives nothing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core_model/media.hpp"
#include "core_model/media_entry.hpp"
#include "core_model/media_id.hpp"
#include "core_model/shared_bytes.hpp"
#include "json/json.hpp"

namespace core_model::media {

class MediaStore {
 public:
  using Items = std::map<MediaId, Media>;
  using Index = std::unordered_map<std::uint64_t, std::vector<MediaId>>;

  MediaStore() = default;
  static MediaStore create() { return MediaStore(); }

  // The id of equal content when there is one (the store is then unchanged); otherwise stores the
  // content under a new id. Takes over both buffers.
  MediaId insert(std::string content_type, SharedBytes data);

  // Stores the item under `id`, replacing what the id held, without de-duplicating: equal content
  // under another id stays, and a later insert of it returns the id listed first. Puts a removed
  // item back under its old id when a removal is undone.
  void insert_with_id(MediaId id, Media item);

  // The item under `id`, or null.
  const Media* get(MediaId id) const;

  // Takes the item out and hands it over; none when `id` is not stored. The next id stays.
  std::optional<Media> remove(MediaId id);

  // Every item with its id, in ascending id order.
  const Items& iter() const { return media_; }

  // The store of a list form: entries in any order, gaps and id 0 allowed; an id given twice keeps
  // its later entry. Afterwards the next id is one past the largest id.
  static MediaStore from_entries(std::vector<MediaEntry> entries);

  // The id the next insert of new content takes (1 when 0).
  std::uint32_t next_id() const { return next_id_; }
  // Content hash to the ids holding content of that hash, in the order they were listed.
  const Index& by_hash() const { return by_hash_; }

  std::size_t size() const { return media_.size(); }
  bool empty() const { return media_.empty(); }

  bool operator==(const MediaStore&) const = default;

 private:
  MediaId take_new_id();
  void unlist(MediaId id, const Media& item);

  Items media_;
  Index by_hash_;
  std::uint32_t next_id_ = 0;
};

}  // namespace core_model::media

// A JSON array of entries {"id","contentType","data"} in ascending id order, written whole from the
// stored bytes; read as entries in any order through from_entries. A failed read builds no store.
template <>
struct json::Codec<core_model::media::MediaStore> {
  static json::Result<core_model::media::MediaStore> read(json::Source& src);
  static void write(json::Writer& w, const core_model::media::MediaStore& store);
};
