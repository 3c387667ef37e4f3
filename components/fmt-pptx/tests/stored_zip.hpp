#pragma once
// An archive of the given entries, every one Stored rather than deflated: the same contents in
// another container than the package writer's, as another program might zip them.
#include <zip.h>

#include <memory>
#include <span>
#include <string>

#include "fmt_ooxml/zip_archive.hpp"

namespace fmt_pptx_testing {

inline std::string stored_zip(std::span<const fmt_ooxml::package::ZipOut> entries) {
  struct Free {
    void operator()(zip_source_t* src) const { zip_source_free(src); }
  };
  std::unique_ptr<zip_source_t, Free> out(zip_source_buffer_create(nullptr, 0, 0, nullptr));
  zip_t* za = out ? zip_open_from_source(out.get(), ZIP_TRUNCATE, nullptr) : nullptr;
  if (!za) return {};
  zip_source_keep(out.get());
  for (const auto& entry : entries) {
    zip_source_t* data = zip_source_buffer(za, entry.data.data(), entry.data.size(), 0);
    zip_int64_t index = data ? zip_file_add(za, std::string(entry.name).c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0 || zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0) {
      if (index < 0 && data) zip_source_free(data);
      zip_discard(za);
      return {};
    }
  }
  if (zip_close(za) != 0) {
    zip_discard(za);
    return {};
  }
  std::string bytes;
  if (zip_source_open(out.get()) != 0) return {};
  zip_source_seek(out.get(), 0, SEEK_END);
  bytes.resize(static_cast<std::size_t>(zip_source_tell(out.get())));
  zip_source_seek(out.get(), 0, SEEK_SET);
  if (zip_source_read(out.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size())) bytes.clear();
  zip_source_close(out.get());
  return bytes;
}

}  // namespace fmt_pptx_testing
