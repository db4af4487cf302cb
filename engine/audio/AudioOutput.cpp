/*
 * Maps an output kind to its short name, with "null" for unlisted values.
 */
#include "engine/audio/AudioOutput.h"

namespace vx {

const char* audioOutputKindName(AudioOutputKind kind) {
    switch (kind) {
        case AudioOutputKind::Null:
            return "null";
        case AudioOutputKind::Sdl:
            return "sdl";
    }
    return "null";
}

}  // namespace vx
