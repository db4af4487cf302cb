#pragma once
// The engine's services (the file system, the autorelease pool, the Director, ...) are made and
// torn down by the engine context (engine/director/EngineContext.h), which a host makes at start.
// Each service's instance() is a thin accessor of the one the context made; asking for one with
// no context is a fault of the program, told in one line before it stops.
namespace vx {

[[noreturn]] void noEngineContext(const char* service);

template <class T>
T& engineService(T* service, const char* name) {
    if (!service) noEngineContext(name);
    return *service;
}

}  // namespace vx
