#pragma once
// Browser build: the core's plist backend leads to the page's DOMParser (see presplit/README.md).
#include "engine/platform/domparser/DomPlistParser.h"

namespace vx {
using PugixmlPlistParser = DomPlistParser;
}
