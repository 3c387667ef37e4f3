// Writes the editor's new presentation as a PPTX file, for the self-test's launch files.
#include <cstdio>
#include <fstream>

#include "fmt_pptx/write/write_pptx.hpp"
#include "model_prisk/presentation/presentation.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <file.pptx>\n", argv[0]);
    return 2;
  }
  auto bytes = fmt_pptx::write::write_with_context(model_prisk::presentation::Presentation::create(), {});
  if (!bytes) {
    std::fprintf(stderr, "the deck could not be written\n");
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << *bytes;
  return out.flush() ? 0 : 1;
}
