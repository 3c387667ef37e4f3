#include "fmt_ooxml/zip_archive.hpp"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "base/exact.hpp"
#include "base/try.hpp"
#include "base/utf8.hpp"
#include "fmt_ooxml/deflated_source.hpp"

namespace fmt_ooxml::package {
namespace {

// Code page 437 above ASCII, by byte value from 0x80.
constexpr char16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

std::unexpected<error::Error> zip_error(std::string description) {
  return std::unexpected(error::Error{error::Error::Zip{std::move(description)}});
}

std::unexpected<error::Error> io_error(std::string description) {
  return std::unexpected(error::Error{error::Error::Io{std::move(description)}});
}

std::string describe(zip_error_t* error) { return zip_error_strerror(error); }

// 00:00:00 on 1980-01-01 local time, the one date of every written entry. libzip keeps an entry's
// date as a time and writes it as local DOS date and time, so this converts back to exactly that
// date; computed once per archive, since every conversion rereads the time zone.
std::time_t fixed_entry_time() {
  std::tm tm{};
  tm.tm_isdst = -1;  // as libzip's own conversion: the C library decides whether DST applies
  tm.tm_year = 80;
  tm.tm_mon = 0;
  tm.tm_mday = 1;
  return std::mktime(&tm);
}

struct ArchiveCloser {
  void operator()(zip_t* za) const { zip_discard(za); }
};
struct FileCloser {
  void operator()(zip_file_t* zf) const { zip_fclose(zf); }
};
struct SourceFree {
  void operator()(zip_source_t* src) const { zip_source_free(src); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Opens an archive held in memory for reading. The consistency check compares each local header
// with the central directory and refuses a directory that names one entry twice.
enum class Check : unsigned char { Consistency, DirectoryOnly };

// Stray bytes after the end record (a download padded, a copy tool's trailer) are no part of the
// archive: other readers ignore them, while the consistency check refuses the whole file. When no
// end record's comment reaches the last byte, the archive ends with the last "PK\5\6" record whose
// comment fits in what follows it, searched for where a reader looks (a comment of at most 64 KiB)
// plus as much trailing room again; without one the bytes stay whole and the open fails as before.
std::string_view without_trailing_bytes(std::string_view bytes) {
  constexpr std::size_t kEndRecord = 22;
  constexpr std::size_t kSearch = kEndRecord + 0xFFFF + 0x10000;
  if (bytes.size() < kEndRecord) return bytes;
  const std::size_t lowest = bytes.size() > kSearch ? bytes.size() - kSearch : 0;
  std::size_t cut = bytes.size();
  for (std::size_t at = bytes.size() - kEndRecord + 1; at-- > lowest;) {
    if (bytes.substr(at, 4) != std::string_view("PK\x05\x06", 4)) continue;
    const auto comment = static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 20])) |
                         static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 21])) << 8;
    const std::size_t end = at + kEndRecord + comment;
    if (end == bytes.size()) return bytes;
    if (end < bytes.size() && cut == bytes.size()) cut = end;
  }
  return bytes.substr(0, cut);
}

std::expected<Archive, error::Error> open_archive(std::string_view bytes, Check check) {
  bytes = without_trailing_bytes(bytes);
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
  if (!src) {
    std::string description = describe(&ze);
    zip_error_fini(&ze);
    return zip_error(description);
  }
  Archive za(zip_open_from_source(src, check == Check::Consistency ? ZIP_RDONLY | ZIP_CHECKCONS : ZIP_RDONLY, &ze));
  if (!za) {
    std::string description =
        zip_error_code_zip(&ze) == ZIP_ER_EXISTS ? "the central directory names one entry twice" : describe(&ze);
    zip_error_fini(&ze);
    zip_source_free(src);
    return zip_error(description);
  }
  zip_error_fini(&ze);
  return za;
}

// An entry's stat, refused when it is encrypted or compressed by a method other than Stored and
// Deflate.
std::expected<zip_stat_t, error::Error> readable_stat(zip_t* za, zip_uint64_t index, std::string_view name) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(za, index, 0, &st) != 0) return zip_error(describe(zip_get_error(za)));
  if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
    return zip_error("entry " + std::string(name) + " is encrypted: a password would be needed");
  if ((st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
    return zip_error("entry " + std::string(name) + " uses compression method " + std::to_string(st.comp_method) +
                     "; only Stored and Deflate are read");
  return st;
}

std::string mib(std::uint64_t bytes) {
  return bytes % (1u << 20) == 0 ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes) + " bytes";
}

// Whether an entry holds markup (an XML part or relationships) by its name; everything else is
// binary (pictures, media, embedded files).
bool is_markup(std::string_view name) {
  const auto ends_with = [&](std::string_view suffix) {
    return name.size() >= suffix.size() &&
           std::ranges::equal(name.substr(name.size() - suffix.size()), suffix,
                              [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
  };
  return ends_with(".xml") || ends_with(".rels") || ends_with(".vml");
}

// What the entries inflated so far hold, by kind, against the limits of the kind.
struct Held {
  std::uint64_t total = 0;
  std::uint64_t markup = 0;
  std::uint64_t binary = 0;
};

// Inflates one entry in chunks, refusing it as soon as it crosses a limit. `held` is what the
// entries before it inflated to; `archive_size` the size of the whole archive.
std::expected<std::string, error::Error> inflate(zip_t* za, zip_uint64_t index, const zip_stat_t& st,
                                                 const std::string& name, const Limits& limits, Held& held,
                                                 std::uint64_t archive_size) {
  std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(za, index, 0));
  if (!file) return io_error("cannot read " + name + ": " + describe(zip_get_error(za)));
  const bool markup = is_markup(name);
  std::uint64_t& kind = markup ? held.markup : held.binary;
  const base::u128 kind_limit =
      markup ? base::u128{limits.max_markup_size} : base::u128{limits.binary_size_floor} + base::u128{archive_size};
  std::string data;
  // The declared size is only a hint: a lying header meets the same limits while inflating.
  data.reserve(static_cast<std::size_t>(std::min<std::uint64_t>({st.size, limits.max_entry_size, 64u << 20})));
  char chunk[64 * 1024];
  for (;;) {
    // While the reserved room lasts, inflate straight into the entry's buffer (no second copy);
    // past it (a header that understated the size, or the final read that finds the end) through
    // the chunk.
    const std::size_t at = data.size();
    const std::size_t room = data.capacity() - at;
    zip_int64_t got = 0;
    if (room > 0) {
      data.resize_and_overwrite(data.capacity(), [&](char* p, std::size_t) {
        got = zip_fread(file.get(), p + at, room);
        return at + static_cast<std::size_t>(std::max<zip_int64_t>(got, 0));
      });
    } else {
      got = zip_fread(file.get(), chunk, sizeof chunk);
      if (got > 0) data.append(chunk, static_cast<std::size_t>(got));
    }
    if (got < 0) return io_error("cannot read " + name + ": " + zip_file_strerror(file.get()));
    if (got == 0) return data;
    auto n = static_cast<std::uint64_t>(got);
    if (at + n > limits.max_entry_size)
      return zip_error("entry " + name + " inflates past the limit of " + mib(limits.max_entry_size));
    if (held.total + n > limits.max_total_size)
      return zip_error("entries inflate past the total limit of " + mib(limits.max_total_size));
    held.total += n;
    kind += n;
    if (base::u128{kind} > kind_limit)
      return zip_error(markup ? "the XML parts inflate past the limit of " + mib(limits.max_markup_size)
                              : "the pictures, media and embedded files inflate past the limit of " +
                                    mib(limits.binary_size_floor) + " plus the size of the file");
    if (data.size() > limits.ratio_from_size &&
        base::u128{data.size()} > base::u128{limits.max_ratio} * base::u128{st.comp_size})
      return zip_error("entry " + name + " inflates more than " + std::to_string(limits.max_ratio) +
                       " times its compressed size");
  }
}

}  // namespace

std::string entry_name_from_raw(std::string_view raw) {
  if (base::utf8::is_valid(raw)) return std::string(raw);
  std::string out;
  for (char c : raw) {
    auto b = static_cast<unsigned char>(c);
    base::utf8::append(out, b < 0x80 ? char32_t{b} : char32_t{kCp437High[b - 0x80]});
  }
  return out;
}

std::expected<std::vector<ZipEntry>, error::Error> read_zip(std::string_view bytes, const Limits& limits) {
  Archive za = TRY(open_archive(bytes, Check::Consistency));
  zip_int64_t count = zip_get_num_entries(za.get(), 0);
  if (count < 0) return zip_error(describe(zip_get_error(za.get())));
  if (static_cast<std::uint64_t>(count) > limits.max_entries)
    return zip_error("archive has " + std::to_string(count) + " entries, more than the limit of " +
                     std::to_string(limits.max_entries));
  std::vector<ZipEntry> entries;
  Held held;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    const char* raw = zip_get_name(za.get(), i, ZIP_FL_ENC_RAW);
    if (!raw) return zip_error(describe(zip_get_error(za.get())));
    std::string name = entry_name_from_raw(raw);
    zip_stat_t st = TRY(readable_stat(za.get(), i, name));
    if (!name.empty() && (name.back() == '/' || name.back() == '\\')) continue;  // a directory
    std::string data = TRY(inflate(za.get(), i, st, name, limits, held, bytes.size()));
    entries.push_back({std::move(name), std::move(data)});
  }
  return entries;
}

bool zip_holds(std::string_view bytes, std::span<const ZipOut> entries) {
  // Without the consistency check: it converts every local header's date once more (a time zone
  // lookup each), and the contents compared are read through the central directory either way.
  auto za = open_archive(bytes, Check::DirectoryOnly);
  if (!za) return false;
  zip_t* archive = za->get();
  if (zip_get_num_entries(archive, 0) != static_cast<zip_int64_t>(entries.size())) return false;
  for (zip_uint64_t i = 0; i < entries.size(); ++i) {
    const char* raw = zip_get_name(archive, i, ZIP_FL_ENC_RAW);
    if (!raw || entry_name_from_raw(raw) != entries[i].name) return false;
    auto st = readable_stat(archive, i, entries[i].name);
    if (!st || !(st->valid & ZIP_STAT_SIZE) || st->size != entries[i].data.size()) return false;
  }
  char chunk[64 * 1024];
  for (zip_uint64_t i = 0; i < entries.size(); ++i) {
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, i, 0));
    if (!file) return false;
    std::string_view want = entries[i].data;
    // One byte past the expected end, so that a longer stream is seen; reading to the end checks
    // the CRC.
    for (;;) {
      std::size_t ask = std::min(sizeof chunk, want.size() + 1);
      zip_int64_t got = zip_fread(file.get(), chunk, ask);
      if (got < 0) return false;
      if (got == 0) break;
      auto n = static_cast<std::size_t>(got);
      if (n > want.size() || std::string_view(chunk, n) != want.substr(0, n)) return false;
      want.remove_prefix(n);
    }
    if (!want.empty()) return false;
  }
  return true;
}

std::expected<std::string, error::Error> write_zip(std::span<const ZipOut> entries) {
  zip_error_t ze;
  zip_error_init(&ze);
  std::unique_ptr<zip_source_t, SourceFree> out(zip_source_buffer_create(nullptr, 0, 0, &ze));
  if (!out) {
    std::string description = describe(&ze);
    zip_error_fini(&ze);
    return zip_error(description);
  }
  zip_t* za = zip_open_from_source(out.get(), ZIP_TRUNCATE, &ze);
  if (!za) {
    std::string description = describe(&ze);
    zip_error_fini(&ze);
    return zip_error(description);
  }
  zip_error_fini(&ze);
  zip_source_keep(out.get());  // the archive's bytes stay in `out` after zip_close
  const std::time_t entry_time = fixed_entry_time();
  Deflater deflater;
  if (!deflater) {
    zip_discard(za);
    return zip_error("cannot allocate the compressor");
  }
  for (const ZipOut& entry : entries) {
    if (entry.data.size() > 0xFFFFFFFFu) {
      zip_discard(za);
      return zip_error("entry " + std::string(entry.name) + " is larger than 4 GiB");
    }
    const bool stored = entry.compression == Compression::Store;
    zip_source_t* data = stored ? zip_source_buffer(za, entry.data.data(), entry.data.size(), 0)
                                : deflated_source(za, entry.data, deflater);
    zip_int64_t index = data ? zip_file_add(za, std::string(entry.name).c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (data) zip_source_free(data);
      std::string description = describe(zip_get_error(za));
      zip_discard(za);
      return zip_error(description);
    }
    auto i = static_cast<zip_uint64_t>(index);
    // A deflated source is copied as it is: its method is the entry's, so libzip compresses nothing.
    if (zip_set_file_compression(za, i, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0 ||
        zip_file_set_mtime(za, i, entry_time, 0) != 0 ||
        zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0) {
      std::string description = describe(zip_get_error(za));
      zip_discard(za);
      return zip_error(description);
    }
  }
  if (zip_close(za) != 0) {
    std::string description = describe(zip_get_error(za));
    zip_discard(za);
    return io_error(description);
  }
  zip_source_t* src = out.get();
  if (zip_source_open(src) != 0) return io_error(describe(zip_source_error(src)));
  std::string bytes;
  if (zip_source_seek(src, 0, SEEK_END) == 0) {
    zip_int64_t size = zip_source_tell(src);
    if (size >= 0 && zip_source_seek(src, 0, SEEK_SET) == 0) {
      bytes.resize(static_cast<std::size_t>(size));
      zip_int64_t got = bytes.empty() ? 0 : zip_source_read(src, bytes.data(), bytes.size());
      if (got == size) {
        zip_source_close(src);
        return bytes;
      }
    }
  }
  std::string description = describe(zip_source_error(src));
  zip_source_close(src);
  return io_error(description);
}

}  // namespace fmt_ooxml::package
