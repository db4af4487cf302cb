#pragma once
// How a native host's process gives memory back.

namespace vx::host {

// Large blocks (GL textures in a software renderer, decoded pictures, atlas cuts) are mapped on
// their own and unmapped when freed. glibc otherwise raises its threshold for that to the largest
// block freed so far (up to 32 MB), after which blocks of a picture's size come from a heap that
// only grows: with GL, the headless driver stood at 238 MB after a few rounds of the game instead
// of 164 MB. Call it first thing in main(); elsewhere than glibc it does nothing.
void keepLargeBlocksMapped();

}  // namespace vx::host
