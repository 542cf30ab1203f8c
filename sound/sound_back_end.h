#pragma once

#include "sound/sound_output.h"

#include <QString>

#include <memory>

// The audio libraries (libpulse, libsndfile with its codecs) are bound only by the sound back
// end, a library beside the program that is loaded when the first sound device opens. The
// welcome window thus appears without them, and without the back end the game stays silent
// and working. A program that has the back end linked in (the tests) uses it directly.
namespace sound_back_end {

// The back end's file name, looked up in the program's own folder, never the working one.
inline constexpr const char* FileName = "tessaro-sound.so";

// A sound output for the wave file, or null (no back end, no readable file).
std::unique_ptr<SoundOutput> open(const QString& fileName);

// Closes every stream and the connection to the audio server; for the program's end, once its
// event loop has stopped. Nothing to do if no device ever opened.
void releaseStreams();

} // namespace sound_back_end
