#pragma once
// The archive entries of a package, in the order writing it gives them: the content types, the
// package relationships, each part followed by its relationships, then relationships whose source
// is not a part. `Package::write` zips exactly this list, so an archive's contents can be compared
// with a package's without zipping the package.
#include <deque>
#include <expected>
#include <span>
#include <string>
#include <vector>

#include "fmt_ooxml/error.hpp"
#include "fmt_ooxml/package.hpp"
#include "fmt_ooxml/zip_archive.hpp"

namespace fmt_ooxml::package {

class PackageEntries {
 public:
  // Fails when two entries would share a name (ignoring ASCII case).
  static std::expected<PackageEntries, error::Error> of(const Package& package);

  // Each entry's name and bytes. A part's bytes are the package's own: the package must outlive
  // the list.
  std::span<const ZipOut> entries() const { return entries_; }

  PackageEntries(PackageEntries&&) = default;
  PackageEntries& operator=(PackageEntries&&) = default;
  PackageEntries(const PackageEntries&) = delete;
  PackageEntries& operator=(const PackageEntries&) = delete;

 private:
  PackageEntries() = default;

  // The entry names and the generated parts (content types, relationships); a deque keeps their
  // addresses, which `entries_` points at, through growth and moves.
  std::deque<std::string> generated_;
  std::vector<ZipOut> entries_;
};

}  // namespace fmt_ooxml::package
