#pragma once
// A one-slide deck as another program writes it (a presentation part, one master with one layout,
// the slide's shape tree in the compact notation) and the way a user meets it: opened, saved,
// opened again and saved again.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "deck_fixture.hpp"
#include "fmt_pptx/read/read_pptx.hpp"
#include "fmt_pptx/write/write_pptx.hpp"

namespace fmt_pptx_testing {

struct OneSlide {
  std::string shapes;             // children of the slide's p:spTree after its group properties
  std::string presentation_rest;  // children of p:presentation after p:sldSz
  std::string slide_rest;         // children of p:sld after p:cSld
  std::string layout = "p:sldLayout{type=blank}/p:cSld/p:spTree/(p:nvGrpSpPr,p:grpSpPr)";
};

inline Deck one_slide_deck(const OneSlide& s) {
  Deck d;
  d.part("/ppt/presentation.xml", "presentation.main+xml",
         "p:presentation/(p:sldMasterIdLst/p:sldMasterId{id=2147483648,r:id=rId1},p:sldIdLst/"
         "p:sldId{id=256,r:id=rId2},p:sldSz{cx=12192000,cy=6858000}" +
             (s.presentation_rest.empty() ? "" : "," + s.presentation_rest) + ")");
  d.rel("/ppt/presentation.xml", "rId1", "slideMaster", "slideMasters/slideMaster1.xml");
  d.rel("/ppt/presentation.xml", "rId2", "slide", "slides/slide1.xml");
  d.part("/ppt/slideMasters/slideMaster1.xml", "slideMaster+xml",
         "p:sldMaster/(p:cSld/p:spTree/(p:nvGrpSpPr,p:grpSpPr),p:clrMap{bg1=lt1,tx1=dk1,bg2=lt2,tx2=dk2},"
         "p:sldLayoutIdLst/p:sldLayoutId{id=2147483649,r:id=rId1})");
  d.rel("/ppt/slideMasters/slideMaster1.xml", "rId1", "slideLayout", "../slideLayouts/slideLayout1.xml");
  d.part("/ppt/slideLayouts/slideLayout1.xml", "slideLayout+xml", s.layout);
  d.rel("/ppt/slideLayouts/slideLayout1.xml", "rId1", "slideMaster", "../slideMasters/slideMaster1.xml");
  d.part("/ppt/slides/slide1.xml", "slide+xml",
         "p:sld/(p:cSld/p:spTree/(p:nvGrpSpPr,p:grpSpPr" + (s.shapes.empty() ? "" : "," + s.shapes) + ")" +
             (s.slide_rest.empty() ? "" : "," + s.slide_rest) + ")");
  d.rel("/ppt/slides/slide1.xml", "rId1", "slideLayout", "../slideLayouts/slideLayout1.xml");
  return d;
}

// The warning lines of a read but the one naming the built-in layouts its design lacks, which the
// small decks of these tests, of one layout, all give.
inline std::vector<std::string> lines_but_layouts(const fmt_pptx::read::PptxRead& read) {
  std::vector<std::string> out;
  for (const auto& record : read.records)
    if (record.code != "pptx.layout.generated") out.push_back(record.line());
  return out;
}

// The file opened, saved, opened again and saved again. Each step that fails leaves the rest
// empty, with a test failure.
struct RoundTrip {
  std::optional<fmt_pptx::read::PptxRead> first;
  std::string saved;
  std::optional<fmt_pptx::read::PptxRead> second;
  std::string saved_again;
};

// Both saves happen at `saved_at`, as the engine gives it.
inline RoundTrip round_trip(const std::string& bytes, std::string saved_at = "") {
  RoundTrip r;
  auto first = fmt_pptx::read::read_with_context(bytes);
  EXPECT_TRUE(first) << (first ? "" : first.error().text());
  if (!first) return r;
  r.first = std::move(*first);
  r.first->context.saved_at = saved_at;
  auto saved = fmt_pptx::write::write_with_context(r.first->presentation, r.first->context);
  EXPECT_TRUE(saved) << (saved ? "" : saved.error().text());
  if (!saved) return r;
  r.saved = std::move(*saved);
  auto second = fmt_pptx::read::read_with_context(r.saved);
  EXPECT_TRUE(second) << (second ? "" : second.error().text());
  if (!second) return r;
  r.second = std::move(*second);
  r.second->context.saved_at = saved_at;
  auto again = fmt_pptx::write::write_with_context(r.second->presentation, r.second->context);
  EXPECT_TRUE(again) << (again ? "" : again.error().text());
  if (again) r.saved_again = std::move(*again);
  return r;
}

// The bytes of one part of a written file; empty when the file or the part is missing.
inline std::string part_of(const std::string& file, std::string_view name) {
  auto package = fmt_ooxml::package::Package::open(file);
  if (!package) return {};
  const auto* part = package->part(pn(name));
  return part ? part->data : std::string{};
}

}  // namespace fmt_pptx_testing
