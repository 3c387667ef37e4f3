#include "model_prisk/link/hyperlink.hpp"

#include "base/white_space.hpp"

namespace model_prisk::link {

bool Hyperlink::is_valid() const {
  const LinkTarget::variant& t = target;
  const auto* url = std::get_if<std::string>(&t);
  // The stored text keeps its white space; only the test looks past it.
  return url == nullptr || !base::trim(*url).empty();
}

}  // namespace model_prisk::link

JSON_CODEC_DEFINE(model_prisk::link::Hyperlink)
