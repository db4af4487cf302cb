/*
 * Supplies the device without a GPU, whose frames just echo the requested size and area.
 */
#include "engine/render/null/NullDevice.h"

namespace vx {

std::unique_ptr<RenderDevice> RenderDevice::makeNull() {
    return std::make_unique<NullDevice>();
}

// Nothing is stored in the device, so no call affects a later one.
DeviceTarget NullDevice::beginFrame(int width, int height, const Rect& area) {
    DeviceTarget frame;
    frame.width = width;
    frame.height = height;
    frame.window = true;
    frame.area = area;
    return frame;
}

}  // namespace vx
