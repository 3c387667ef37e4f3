// The JSON reader and writer of HfDateAuto, HfDateFixed, HfDate, compiled once here.
#include "model_prisk/master/hf_date.hpp"

#include "base/choice_define.hpp"

namespace model_prisk::master {

BASE_CHOICE_DEFINE(HfDate)

}  // namespace model_prisk::master

JSON_CODEC_DEFINE(model_prisk::master::HfDateAuto)
JSON_CODEC_DEFINE(model_prisk::master::HfDateFixed)
JSON_CODEC_DEFINE(model_prisk::master::HfDate)
