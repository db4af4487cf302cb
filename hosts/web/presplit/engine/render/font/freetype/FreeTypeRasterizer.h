#pragma once
// Browser build: the core's font backend leads to stb_truetype (see presplit/README.md).
#include "engine/render/font/stbtruetype/StbTrueTypeRasterizer.h"

namespace vx {
using FreeTypeRasterizer = StbTrueTypeRasterizer;
}
