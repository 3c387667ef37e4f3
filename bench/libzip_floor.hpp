#pragma once
// The floor of the package benchmarks: libzip alone inflating every entry of an archive and
// writing each again into a new one in memory, with nothing on top: every entry deflated at
// level 6, or each entry as it was (stored entries stored, deflated ones deflated at level 6).
#include <zip.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

enum class FloorMethods : unsigned char { DeflateAll, KeepEach };

inline std::string libzip_round_trip(const std::string& bytes, FloorMethods methods = FloorMethods::DeflateAll) {
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
  zip_t* in = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
  if (!in) std::abort();
  zip_int64_t n = zip_get_num_entries(in, 0);
  struct Entry {
    std::string name;
    std::string data;
    bool stored;
  };
  std::vector<Entry> entries;
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    zip_stat_index(in, static_cast<zip_uint64_t>(i), 0, &st);
    std::string data(st.size, '\0');
    zip_file_t* f = zip_fopen_index(in, static_cast<zip_uint64_t>(i), 0);
    if (!f || zip_fread(f, data.data(), data.size()) != static_cast<zip_int64_t>(data.size())) std::abort();
    zip_fclose(f);
    const bool stored =
        methods == FloorMethods::KeepEach && (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE;
    entries.push_back({zip_get_name(in, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW), std::move(data), stored});
  }
  zip_discard(in);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &ze);
  zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &ze);
  zip_source_keep(out);
  for (const auto& [name, data, stored] : entries) {
    zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
    zip_int64_t idx = zip_file_add(za, name.c_str(), s, ZIP_FL_ENC_UTF_8);
    zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                             stored ? 0 : 6);
  }
  if (zip_close(za) != 0) std::abort();
  zip_source_open(out);
  zip_source_seek(out, 0, SEEK_END);
  std::string result(static_cast<std::size_t>(zip_source_tell(out)), '\0');
  zip_source_seek(out, 0, SEEK_SET);
  zip_source_read(out, result.data(), result.size());
  zip_source_close(out);
  zip_source_free(out);
  return result;
}
