#pragma once
// The three header packets of an Ogg Vorbis stream, checked with libvorbis before libsndfile is
// given the file. libsndfile 1.2.0 leaves the vorbis_info of headers it refuses behind (about
// 6 KB each time), so a damaged Ogg would leak again on every open; here every outcome frees.
#include <string>

namespace vx {

// False (with the reason in `why`) when the file is an Ogg stream whose first logical stream is
// Vorbis and its identification, comment or setup header does not decode. True for anything else:
// files that are not Ogg, Ogg streams of other codecs, and sound Vorbis headers.
bool oggVorbisHeadersDecode(const std::string& path, std::string* why);

}  // namespace vx
