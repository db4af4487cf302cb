/*
 * Registers through the inherited shareTouches step and leaves the touch handlers to the base
 * classes.
 */
#include "TIVMenuPanel.h"

TIVMenuPanel::~TIVMenuPanel() = default;

void TIVMenuPanel::registerWithTouchDispatcher() {
    shareTouches();
}
