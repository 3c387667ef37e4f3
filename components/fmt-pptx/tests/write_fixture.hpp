#pragma once
// Helpers of the part-writer tests: a presentation holding a few media items, shapes of every
// kind in a line, and the XML a SlideWriter produced for a list of shapes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fmt_pptx/write/slide_writer.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx_testing {

using model_prisk::NodeId;
using model_prisk::shape::Shape;

inline core_model::media::MediaId add_media(model_prisk::presentation::Presentation& p, std::string content_type,
                                            std::string bytes) {
  return p.media.insert(std::move(content_type), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

inline Shape shape_of(std::uint64_t id, model_prisk::shape::ShapeKind kind) {
  Shape s;
  s.id = NodeId(id);
  s.transform = {.x = 10, .y = 20, .w = 300, .h = 200};
  s.kind = std::move(kind);
  return s;
}

// What one writer produced: the body without the declaration, its relationships, and the writer's
// bookkeeping.
struct Written {
  std::string xml;
  fmt_ooxml::relationships::Relationships rels;
  std::map<NodeId, fmt_pptx::anim::Target> targets;
  std::vector<fmt_pptx::anim::MediaTarget> media;
};

// Writes the shapes one after another inside one p:spTree root, as a part writer would.
inline std::expected<Written, fmt_pptx::Error> write_shapes(const model_prisk::presentation::Presentation& p,
                                                            fmt_pptx::write::MediaParts& parts,
                                                            const std::vector<Shape>& shapes) {
  auto writer = fmt_pptx::write::SlideWriter::create(p, {}, parts, shapes);
  writer.out.start("p:spTree");
  for (const auto& shape : shapes)
    if (auto done = writer.shape(shape); !done) return std::unexpected(done.error());
  writer.out.end("p:spTree");
  std::string xml = std::move(writer.out).finish();
  return Written{xml.substr(xml::kDeclaration.size()), std::move(writer.rels), std::move(writer.targets),
                 std::move(writer.media)};
}

// The parsed tree of a written body, for reading attributes by path.
inline xml::El tree(const std::string& xml) {
  auto parsed = xml::parse(xml, "/test.xml");
  EXPECT_TRUE(parsed) << xml;
  return parsed ? *parsed : xml::El{};
}

}  // namespace fmt_pptx_testing
