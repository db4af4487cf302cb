#pragma once
// The canned entrance, exit and emphasis effects of TIVActionEffects::TIVEntryAction. Scenes pass
// the numbers, so the order is fixed.
enum ActionEffects : int {
    EntryFromTop,          // 0
    EntryFromBottom,       // 1
    EntryFromLeft,         // 2
    EntryFromRightBounce,  // 3
    ExitToTop,             // 4
    ExitToBottom,          // 5
    ExitToLeft,            // 6
    ExitToRight,           // 7
    EntryPulse,            // 8
    EntryShake,            // 9
    EntryBreathe,          // 10
};
