#pragma once
// The floor of the package benchmarks: libzip alone inflating every entry of an archive and
// deflating each again at level 6 into a new one, with nothing on top.
#include <zip.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

inline std::string libzip_round_trip(const std::string& bytes) {
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
  zip_t* in = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
  if (!in) std::abort();
  zip_int64_t n = zip_get_num_entries(in, 0);
  std::vector<std::pair<std::string, std::string>> entries;
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    zip_stat_index(in, static_cast<zip_uint64_t>(i), 0, &st);
    std::string data(st.size, '\0');
    zip_file_t* f = zip_fopen_index(in, static_cast<zip_uint64_t>(i), 0);
    if (!f || zip_fread(f, data.data(), data.size()) != static_cast<zip_int64_t>(data.size())) std::abort();
    zip_fclose(f);
    entries.emplace_back(zip_get_name(in, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW), std::move(data));
  }
  zip_discard(in);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &ze);
  zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &ze);
  zip_source_keep(out);
  for (const auto& [name, data] : entries) {
    zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
    zip_int64_t idx = zip_file_add(za, name.c_str(), s, ZIP_FL_ENC_UTF_8);
    zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE, 6);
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
