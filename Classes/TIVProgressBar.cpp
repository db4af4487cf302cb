/*
 * Configures a timer with a single state and hands it over with the reference that new gave it.
 */
#include "TIVProgressBar.h"

#include "TIVProgressTimerMulti.h"

TIVProgressTimerMulti* TIVProgressBar::addProgressBar(const std::string& file, float from, float to,
                                                      float percent, vx::Point position) {
    auto* bar = new TIVProgressTimerMulti();
    bar->setPosition(position);
    // Comes before setPercentage because it makes [from, to] the current range that call checks.
    bar->addState(from, to, file, 255);
    bar->setType(vx::ProgressTimerType::Bar);
    bar->setRotation(180);
    bar->setBarChangeRate(vx::Vec2(1, 0));
    bar->setMidpoint(vx::Vec2(1, 1));
    bar->setPercentage(percent);
    return bar;
}
