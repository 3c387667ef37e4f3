#pragma once
// The ZIP container under a package, through libzip, entirely in memory. Reading takes every entry
// by index with its raw name, refuses what a package may not use (encryption, methods other than
// Stored and Deflate, multi-disk archives, inconsistent directories) and inflates in chunks within
// the limits, checking each entry's CRC; stray bytes after the end record are no part of the
// archive. Writing gives equal bytes for equal entries: Deflate (libdeflate's fastest level, see
// deflated_source.hpp; or Stored where the caller says the bytes are compressed already), one fixed
// date, one fixed mode, no extra fields.
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fmt_ooxml/error.hpp"
#include "fmt_ooxml/limits.hpp"

namespace fmt_ooxml::package {

struct ZipEntry {
  std::string name;  // the raw name as UTF-8: kept when it is UTF-8, else read as code page 437
  std::string data;  // inflated
};

// Every file entry in central-directory order; directory entries (a name ending in "/" or "\")
// are skipped.
std::expected<std::vector<ZipEntry>, error::Error> read_zip(std::string_view bytes, const Limits& limits);

// How an entry is written: deflated, or stored as it is (for data that deflating cannot shrink).
enum class Compression : unsigned char { Deflate, Store };

struct ZipOut {
  std::string_view name;
  std::string_view data;  // must stay valid until `write_zip` returns
  Compression compression = Compression::Deflate;
};

std::expected<std::string, error::Error> write_zip(std::span<const ZipOut> entries);

// Whether `bytes` is an archive of exactly `entries`: as many entries (directories count), in
// this order, of these names and, inflated, these bytes. Compression, dates and the rest of the
// container do not matter, nor do local headers (only the central directory is read). Entries the
// reader would refuse (encrypted, other methods, a bad CRC) are not equal. Names and sizes are
// compared before anything is inflated, and nothing is inflated past its expected size.
bool zip_holds(std::string_view bytes, std::span<const ZipOut> entries);

// The name of raw entry-name bytes: themselves when they are UTF-8, else each byte read as its
// code page 437 character.
std::string entry_name_from_raw(std::string_view raw);

}  // namespace fmt_ooxml::package
