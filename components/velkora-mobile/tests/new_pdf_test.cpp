// A print counts only when it left a new PDF at the path: an old file there is no success.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "velkora_mobile/print_to_pdf.hpp"

namespace velkora_mobile::pdf {
namespace {

namespace fs = std::filesystem;

void put(const fs::path& p, std::string_view bytes) { std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes; }

TEST(NewPdf, OnlyAChangedNonEmptyPdfCounts) {
  char tmpl[] = "/tmp/velkora-mobile-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const fs::path dir = tmpl;
  const fs::path out = dir / "out.pdf";

  FileState before = file_state(out);
  EXPECT_FALSE(is_new_pdf(before, out)) << "nothing was written";

  put(out, "%PDF-1.7 old");
  before = file_state(out);
  EXPECT_FALSE(is_new_pdf(before, out)) << "the old file is still there";

  // Replaced by a new file (a new inode, as the printer writes it) of the same size.
  fs::remove(out);
  put(out, "%PDF-1.7 new");
  EXPECT_TRUE(is_new_pdf(before, out));

  struct Case {
    std::string_view bytes;
    bool counts;
  };
  for (const Case c : {Case{"", false}, Case{"%PDF", false}, Case{"<html>", false}, Case{"%PDF-", true}}) {
    before = file_state(out);
    fs::remove(out);
    put(out, c.bytes);
    EXPECT_EQ(is_new_pdf(before, out), c.counts) << c.bytes;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace velkora_mobile::pdf
