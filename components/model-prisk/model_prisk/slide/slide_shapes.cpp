#include "model_prisk/slide/find_in.hpp"
#include "model_prisk/slide/slide.hpp"

namespace model_prisk::slide {

const shape::Shape* Slide::find_shape(NodeId shape) const { return find_in(shapes, shape); }

shape::Shape* Slide::find_shape_mut(NodeId shape) { return find_in_mut(shapes, shape); }

std::vector<shape::Shape>* Slide::container_mut(NodeId shape) { return container_of(shapes, shape); }

}  // namespace model_prisk::slide
