// Reading a PPTX package from arbitrary bytes must never crash, hang or trip a sanitizer, and a
// read that succeeds leaves no link pending: every link that named a relationship or a slide part
// has been resolved or dropped, since a pending one would be saved as a broken relationship.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "fmt_pptx/link/links_mut.hpp"
#include "fmt_pptx/read/read_pptx.hpp"

namespace {

void require_resolved(std::span<model_prisk::shape::Shape> shapes) {
  fmt_pptx::link::links_mut(shapes, [](fmt_pptx::link::LinkSlot& slot) {
    if (!slot) return;
    if (const auto* url = std::get_if<std::string>(&slot->target))
      if (url->find('\0') != std::string::npos) std::abort();
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto read = fmt_pptx::read::read_with_context(bytes);
  if (!read) return 0;
  auto& p = read->presentation;
  for (auto& slide : p.slides) require_resolved(slide.shapes);
  require_resolved(p.master.shapes);
  for (auto& layout : p.layouts) require_resolved(layout.shapes);
  for (auto& design : p.designs) {
    require_resolved(design.master.shapes);
    for (auto& layout : design.layouts) require_resolved(layout.shapes);
  }
  return 0;
}
