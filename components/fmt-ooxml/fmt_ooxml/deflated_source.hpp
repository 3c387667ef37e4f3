#pragma once
// An entry's bytes handed to libzip already deflated. libzip's own deflate (zlib, one stream per
// entry) cost most of a save; libdeflate compresses a whole buffer at once, several times faster at
// the same ratio. The source reports the Deflate method, the size and, once it has compressed, the
// CRC-32, so libzip copies the compressed bytes as they are. It compresses when libzip opens it and
// drops the compressed bytes when libzip closes it, so only one large entry's compressed copy is
// held at a time. Small entries are kept, so that an entry of the same bytes as one before it (the
// relationships of every layout of a master, of most slides) is not compressed again: compressing
// a small entry costs mostly a fixed setting up of the compressor, whatever its size.
#include <zip.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

struct libdeflate_compressor;

namespace fmt_ooxml::package {

// The compressor that every deflated entry of one archive shares (libzip reads its sources one
// after another). None when it cannot be allocated.
class Deflater {
 public:
  Deflater();
  ~Deflater();
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  explicit operator bool() const { return compressor_ != nullptr; }

  struct Deflated {
    std::string bytes;
    std::uint32_t crc = 0;
  };
  // `data` deflated into `out`, or the small entry of the same bytes deflated before, kept here.
  // None when the compressor fails.
  const Deflated* deflate(std::string_view data, Deflated& out);

 private:
  libdeflate_compressor* compressor_;
  std::unordered_map<std::string_view, Deflated> small_;  // keys view the entries' own bytes
};

// A libzip source of `data` deflated by `deflater`, for `za`; both must outlive the archive's
// close. Null on failure, with the error in `za`.
zip_source_t* deflated_source(zip_t* za, std::string_view data, Deflater& deflater);

}  // namespace fmt_ooxml::package
