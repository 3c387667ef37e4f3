// The JSON reader and writer of HeaderFooter, compiled once here.
#include "model_prisk/master/header_footer.hpp"

JSON_CODEC_DEFINE(model_prisk::master::HeaderFooter)
