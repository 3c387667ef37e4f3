#pragma once
// A shape tree (p:spTree, or a p:grpSp's children) into model shapes in document order: auto
// shapes, groups, connectors, pictures and clips, tables and charts, diagrams as the group of shapes
// drawn for them and objects as their picture. Positions are mapped from
// the tree's frame into the model's; what cannot be mapped is dropped with a warning, never
// failing the read. Shapes keep their file ids; the caller gives out node ids.
#include <optional>
#include <vector>

#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/read/child_frame.hpp"
#include "fmt_pptx/read/reader.hpp"
#include "fmt_pptx/read/slide_ctx.hpp"
#include "model_prisk/shape/shape.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

std::vector<model_prisk::shape::Shape> read_tree(Reader& reader, const xml::El& tree, const ChildFrame& frame,
                                                 const SlideCtx& ctx);

// A part's own tree, read within the content limits: past the shapes a part may draw, the rest
// are dropped with a warning naming the part.
std::vector<model_prisk::shape::Shape> read_part_tree(Reader& reader, const xml::El& tree, const SlideCtx& ctx);

// One p:sp, without its click action and flags (read_tree adds them).
std::optional<model_prisk::shape::Shape> read_sp(Reader& reader, const xml::El& sp, const ChildFrame& frame,
                                                 const SlideCtx& ctx);

// The shapes of a master's or layout's tree other than its top-level placeholders, with node ids,
// resolved links and connector ends mapped to node ids.
std::vector<model_prisk::shape::Shape> read_part_shapes(Reader& reader, const fmt_ooxml::part_name::PartName& part,
                                                        const xml::El& sp_tree);

}  // namespace fmt_pptx::read
