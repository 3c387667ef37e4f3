#include "fmt_ooxml/deflated_source.hpp"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace fmt_ooxml::package {
namespace {

// Deflate at level 6, as every entry this writer deflates: libdeflate compresses a whole part at
// that level in a fraction of the time zlib takes through libzip's streaming.
constexpr int kLevel = 6;
// Entries up to this size are kept for the entries of the same bytes after them.
constexpr std::size_t kSmall = 16 * 1024;

struct Source {
  std::string_view data;
  Deflater* deflater;
  Deflater::Deflated own;                        // a large entry's, while libzip has the source open
  const Deflater::Deflated* deflated = nullptr;  // `own` or a kept small entry's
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
    case ZIP_SOURCE_OPEN:
      s.deflated = s.deflater->deflate(s.data, s.own);
      if (!s.deflated) return fail(s, ZIP_ER_INTERNAL);
      s.crc = s.deflated->crc;
      s.compressed_size = s.deflated->bytes.size();
      s.done = true;
      s.read = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      const std::string& bytes = s.deflated->bytes;
      const std::size_t n = std::min<std::size_t>(len, bytes.size() - s.read);
      if (n > 0) std::memcpy(data, bytes.data() + s.read, n);
      s.read += n;
      return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
      s.deflated = nullptr;
      s.own = {};
      return 0;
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

const Deflater::Deflated* Deflater::deflate(std::string_view data, Deflated& out) {
  const bool small = data.size() <= kSmall;
  if (small)
    if (auto it = small_.find(data); it != small_.end()) return &it->second;
  const std::size_t bound = libdeflate_deflate_compress_bound(compressor_, data.size());
  out.bytes.resize(bound);
  const std::size_t size = libdeflate_deflate_compress(compressor_, data.data(), data.size(), out.bytes.data(), bound);
  if (size == 0) return nullptr;
  out.bytes.resize(size);
  out.crc = static_cast<std::uint32_t>(libdeflate_crc32(0, data.data(), data.size()));
  if (!small) return &out;
  return &small_.emplace(data, std::move(out)).first->second;
}

zip_source_t* deflated_source(zip_t* za, std::string_view data, Deflater& deflater) {
  auto source = std::make_unique<Source>();
  source->data = data;
  source->deflater = &deflater;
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
