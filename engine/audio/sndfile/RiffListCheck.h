#pragma once
// The LIST chunks of a WAV file, walked as libsndfile 1.2.0 walks them before it is given the
// file. An entry whose size is near 2^32 makes libsndfile's bound check wrap round in 32 bits and
// "skip" the entry by a jump of -1 byte, so sf_open reads the same bytes for ever: a damaged WAV
// would freeze the game when first played.
#include <string>

namespace vx {

// False (with the reason in `why`) when the file is a RIFF WAVE file with a LIST entry claiming
// more bytes than the whole file holds. True for anything else.
bool riffListsSound(const std::string& path, std::string* why);

}  // namespace vx
