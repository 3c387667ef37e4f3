#include "fmt_ooxml/deflated_source.hpp"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace fmt_ooxml::package {
namespace {

// Level 1 of libdeflate: on the parts of real decks its output is about 5 % larger than zlib's at
// level 6, and it compresses them about three times as fast.
constexpr int kLevel = 1;

struct Source {
  std::string_view data;
  libdeflate_compressor* compressor;
  std::string compressed;  // while libzip has the source open
  std::size_t read = 0;
  bool done = false;  // compressed once: the CRC and the compressed size are known
  std::uint32_t crc = 0;
  std::uint64_t compressed_size = 0;
  zip_error_t error;
};

zip_int64_t fail(Source& s, int code) {
  zip_error_set(&s.error, code, 0);
  return -1;
}

zip_int64_t callback(void* user, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
  Source& s = *static_cast<Source*>(user);
  switch (cmd) {
    case ZIP_SOURCE_OPEN: {
      const std::size_t bound = libdeflate_deflate_compress_bound(s.compressor, s.data.size());
      s.compressed.resize(bound);
      const std::size_t size =
          libdeflate_deflate_compress(s.compressor, s.data.data(), s.data.size(), s.compressed.data(), bound);
      if (size == 0) return fail(s, ZIP_ER_INTERNAL);
      s.compressed.resize(size);
      s.crc = static_cast<std::uint32_t>(libdeflate_crc32(0, s.data.data(), s.data.size()));
      s.compressed_size = size;
      s.done = true;
      s.read = 0;
      return 0;
    }
    case ZIP_SOURCE_READ: {
      const std::size_t n = std::min<std::size_t>(len, s.compressed.size() - s.read);
      if (n > 0) std::memcpy(data, s.compressed.data() + s.read, n);
      s.read += n;
      return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE: std::string().swap(s.compressed); return 0;
    case ZIP_SOURCE_STAT: {
      if (len < sizeof(zip_stat_t)) return fail(s, ZIP_ER_INVAL);
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
      st->size = s.data.size();
      st->comp_method = ZIP_CM_DEFLATE;
      st->encryption_method = ZIP_EM_NONE;
      if (s.done) {
        st->valid |= ZIP_STAT_CRC | ZIP_STAT_COMP_SIZE;
        st->crc = s.crc;
        st->comp_size = s.compressed_size;
      }
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: return zip_error_to_data(&s.error, data, len);
    case ZIP_SOURCE_FREE:
      zip_error_fini(&s.error);
      delete &s;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default: return fail(s, ZIP_ER_OPNOTSUPP);
  }
}

}  // namespace

Deflater::Deflater() : compressor_(libdeflate_alloc_compressor(kLevel)) {}
Deflater::~Deflater() { libdeflate_free_compressor(compressor_); }

zip_source_t* deflated_source(zip_t* za, std::string_view data, const Deflater& deflater) {
  auto source = std::make_unique<Source>();
  source->data = data;
  source->compressor = deflater.get();
  zip_error_init(&source->error);
  zip_source_t* src = zip_source_function(za, callback, source.get());
  if (!src) {
    zip_error_fini(&source->error);
    return nullptr;
  }
  source.release();  // freed by ZIP_SOURCE_FREE
  return src;
}

}  // namespace fmt_ooxml::package
