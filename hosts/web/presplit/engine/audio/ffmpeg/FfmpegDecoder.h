#pragma once
// Browser build: the core's decoder name leads to the browser's decoder (see presplit/README.md).
#include "engine/audio/webaudio/WebAudioDecoder.h"

namespace vx {
using FfmpegDecoder = WebAudioDecoder;
}
