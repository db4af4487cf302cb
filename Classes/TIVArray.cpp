/*
 * Puts an engine array behind the toolkit's own method names.
 */
#include "TIVArray.h"

#include <cstdarg>

TIVArray::TIVArray() = default;
TIVArray::~TIVArray() = default;

TIVArray* TIVArray::setObjects(vx::Ref* first, ...) {
    if (!first) return nullptr;
    auto* array = new TIVArray();
    array->autorelease();
    array->addObject(first);
    va_list rest;
    // Reading starts after first and stops at a null, so the caller must end the list with one or
    // the loop runs on past the arguments.
    va_start(rest, first);
    while (vx::Ref* object = va_arg(rest, vx::Ref*)) array->addObject(object);
    va_end(rest);
    return array;
}

void TIVArray::setObject(vx::Ref* object) {
    addObject(object);
}

unsigned int TIVArray::fetchObjectCount() {
    return static_cast<unsigned int>(count());
}

vx::Ref* TIVArray::fetchObject(unsigned int index) {
    return objectAtIndex(index);
}
