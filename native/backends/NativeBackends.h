#pragma once
// The backends a native build plugs into the engine core: stb_image pictures, stb_rect_pack atlas
// packing, pugixml property lists, zlib inflate, FreeType text and FFmpeg sound decoding. The
// desktop window, the headless driver and the Java host's library call this once at start-up,
// before the game launches; the tests and benchmarks do the same. The audio output and the GL
// context stay each host's own choice (the desktop's SDL device and window context, the headless
// driver's EGL context).
void installNativeBackends();
