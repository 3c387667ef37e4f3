#pragma once
// Shapes made from the descriptions the page sends ("addShape" and the commands that place
// pictures, clips and charts): the frame check every placing command makes, the build of a whole
// description with its ids, and the normalisation of a shape's content.
#include "model_prisk/shape/shape.hpp"
#include "prisk_core/command/new_shape.hpp"
#include "prisk_core/doc/changes.hpp"
#include "prisk_core/doc/ids.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc {

// A frame a shape may take: no negative size, a finite rotation, and a position and size that a
// PPTX file can hold (coordinates from -27273042329600 to 27273042316900 EMU, sizes up to the
// latter), so that what is saved is a file other programs read and that reads back the same.
// Zero sizes and flips are free.
Result<void> check_transform(const model_prisk::shape::Transform& transform);

// Groups nesting `depth` levels, as deep as a document may hold them (so that it reads back from
// its own JSON text), or the refusal.
Result<void> check_group_depth(std::size_t depth);

// The shape a description stands for: its frame checked, its id resolved (a group before its
// members), its content checked against the document (media, tables, chart data, the temporary
// ids a connector's ends name), named and normalised. Nothing of the document changes but the id
// counter and the id map of `changes`.
Result<model_prisk::shape::Shape> build_shape(PriskDocument& document, const command::NewShape& description, Ids& ids,
                                              Changes& changes);

// Gives table grids, text bodies and the members of groups their normal form; other kinds stay.
void normalize_shape(model_prisk::shape::Shape& shape);

}  // namespace prisk_core::doc
