#pragma once
// Browser build: the core's device output leads to Web Audio (see presplit/README.md).
#include "engine/audio/webaudio/WebAudioOutput.h"

namespace vx {
using SdlAudioOutput = WebAudioOutput;
}
