/*
 * Defines the JSON codecs for the change record and its envelope.
 */
#include "prisk_core/patch/prisk_patch.hpp"

JSON_CODEC_DEFINE(prisk_core::patch::PriskPatch)
JSON_CODEC_DEFINE(app_common::host::Envelope<prisk_core::patch::PriskPatch>)
