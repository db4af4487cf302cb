#pragma once
// Where a touch is in its life: the one phase every host reports and every dispatcher delivers.
namespace vx {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace vx
