#pragma once
// The backends the browser build plugs into the engine core: stb_image pictures, stb_image's
// inflate, the page's DOMParser for property lists, stb_truetype text and the browser's own sound
// decoding. The page's host and its test driver make their engine context with these before the
// game launches; the audio output (Web Audio, once the page may sound) and the WebGL context are
// set up by the host.
#include "engine/director/EngineContext.h"

vx::EngineBackends webBackends();
