#pragma once
// An entry's bytes handed to libzip already deflated. libzip's own deflate (zlib, one stream per
// entry) cost most of a save; libdeflate compresses a whole buffer at once, several times faster at
// the same ratio. The source reports the Deflate method, the size and, once it has compressed, the
// CRC-32, so libzip copies the compressed bytes as they are. It compresses when libzip opens it and
// drops the compressed bytes when libzip closes it, so only one entry's compressed copy is held at a
// time.
#include <zip.h>

#include <string_view>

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
  libdeflate_compressor* get() const { return compressor_; }

 private:
  libdeflate_compressor* compressor_;
};

// A libzip source of `data` deflated by `deflater`, for `za`; both must outlive the archive's
// close. Null on failure, with the error in `za`.
zip_source_t* deflated_source(zip_t* za, std::string_view data, const Deflater& deflater);

}  // namespace fmt_ooxml::package
