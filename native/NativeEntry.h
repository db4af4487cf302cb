#pragma once
// The renderer initialisation entry: every host calls nativeInit when its GL surface is created,
// with the surface size in pixels.
//  - First call (no GL view attached to the Director yet): installs the game's engine additions,
//    sizes the GL view, creates the application object and runs it, which launches the game.
//  - Later calls (the GL context was recreated): GL state is rebuilt, "event_come_to_foreground"
//    is posted with no object and the Director's GL defaults are reset; no scene is rebuilt and
//    the game is not launched again.

void nativeInit(int width, int height);

// Tears the game down (Director reset, application object and GL view released, engine additions
// removed), so a host can exit cleanly and a test can launch again.
void nativeShutdown();
