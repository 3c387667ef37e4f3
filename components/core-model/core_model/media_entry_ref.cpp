/*
 * Writes the three keys in the order MediaEntry lists them, with the borrowed bytes turned into
 * base64 text, so a reader of MediaEntry accepts the result.
 */
#include "core_model/media_entry_ref.hpp"

#include "core_model/base64.hpp"

void json::Codec<core_model::media::MediaEntryRef>::write(json::Writer& w,
                                                          const core_model::media::MediaEntryRef& entry) {
  w.begin_object();
  w.key("id");
  json::write_value(w, entry.id);
  w.key("contentType");
  w.string(entry.content_type);
  w.key("data");
  w.string(core_model::media::base64_encode(entry.data));
  w.end_object();
}
