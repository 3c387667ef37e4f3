#include "model_prisk/connector/connector.hpp"

namespace model_prisk::connector {

std::string Connector::prst() const { return kind.prst(bends); }

}  // namespace model_prisk::connector
