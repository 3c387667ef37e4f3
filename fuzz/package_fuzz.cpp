// Opening a package from arbitrary bytes must never crash or allocate past its limits; a package
// that opens must write, open again with the same parts and relationships, and write the same
// bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fmt_ooxml/package.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fmt_ooxml::package::Package;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fmt_ooxml::package::Limits limits;
  limits.max_total_size = std::uint64_t{64} << 20;  // keeps each run small; the rules are the same
  limits.max_entry_size = std::uint64_t{16} << 20;
  auto package = Package::open(bytes, limits);
  if (!package) return 0;
  auto written = package->write();
  if (!written) std::abort();
  auto again = Package::open(*written, limits);
  if (!again) std::abort();
  if (!(again->parts() == package->parts()) || !(again->part_relationships() == package->part_relationships()))
    std::abort();
  auto twice = again->write();
  if (!twice || *twice != *written) std::abort();
  return 0;
}
