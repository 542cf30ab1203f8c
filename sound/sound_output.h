#pragma once

#include <QtGlobal>

// One decoded sound on its way to the audio server: what a sound device needs of the audio
// system. The sound back end makes them; it decodes with libsndfile and plays through the
// PulseAudio server with libpulse, and lives in a library of its own that the program loads
// when the first device opens (sound/sound_back_end.h).
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // The decoded sound in bytes, the bytes of one sample frame, and the bytes of one second.
    virtual qint64 size() const = 0;
    virtual int frameBytes() const = 0;
    virtual qint64 bytesPerSecond() const = 0;

    // Where the stream reads next; moved only while stopped.
    virtual qint64 at() const = 0;
    virtual void moveTo(qint64 at) = 0;

    // Streams from `at` on and returns at once; false when no audio server could be reached at
    // once. The stream to the server is made on the first start, and on the first after the
    // server went away, looking for the server anew; it is kept for the next ones.
    virtual bool start() = 0;
    // Hands the server no more of the sound; what it already holds, a fraction of a second,
    // still plays. The stream waits, open, for the next start.
    virtual void stop() = 0;
    // Closes the stream, dropping what the server holds; the next start makes a new one. For
    // a stream that stopped taking the sound.
    virtual void cutOff() = 0;
    // Bytes handed to the audio server but not yet played.
    virtual qint64 queued() const = 0;
    // The server has stopped taking the sound: it went away, or the stream was cut off.
    virtual bool stopped() const = 0;
};

// The back end's entry points. The first: the wave file decoded (a local path, as the file
// system spells it), to be played on the audio server's default output whenever a server is
// there; null for a file that cannot be read or played, which it names on standard error.
extern "C" SoundOutput* tessaro_open_sound_output(const char* localFileName);
// The second: every stream closed, the connection to the server ended and its thread stopped,
// so that nothing of the audio system runs on while the program ends; outputs still alive play
// no more. Called once the event loop has stopped; done at the latest when the application
// object goes.
extern "C" void tessaro_release_sound_streams();
