#include "sound/sound_back_end.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include <cstdio>

// Defined when the back end is linked in; otherwise null, and the library is loaded instead.
extern "C" SoundOutput* tessaro_open_sound_output(const char* localFileName) __attribute__((weak));
extern "C" void tessaro_release_sound_streams() __attribute__((weak));

namespace sound_back_end {

namespace {

struct EntryPoints {
    SoundOutput* (*openOutput)(const char*) = nullptr;
    void (*releaseStreams)() = nullptr;
};

EntryPoints load()
{
    if (tessaro_open_sound_output)
        return {tessaro_open_sound_output, tessaro_release_sound_streams};
    // Never unloaded: outputs and their streams live as long as the program.
    QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(FileName));
    EntryPoints found;
    found.openOutput = reinterpret_cast<decltype(found.openOutput)>(library.resolve("tessaro_open_sound_output"));
    found.releaseStreams = reinterpret_cast<decltype(found.releaseStreams)>(library.resolve("tessaro_release_sound_streams"));
    if (!found.openOutput || !found.releaseStreams) {
        std::fprintf(stderr, "tessaro: no sound: %s\n", qPrintable(library.errorString()));
        return {};
    }
    return found;
}

// Set when the first device opens: until then the program has no audio libraries at all.
const EntryPoints* s_loaded = nullptr;

const EntryPoints& entryPoints()
{
    static const EntryPoints points = load();
    s_loaded = &points;
    return points;
}

} // namespace

std::unique_ptr<SoundOutput> open(const QString& fileName)
{
    const EntryPoints& back = entryPoints();
    if (!back.openOutput)
        return nullptr;
    return std::unique_ptr<SoundOutput>(back.openOutput(QFile::encodeName(fileName).constData()));
}

void releaseStreams()
{
    if (s_loaded && s_loaded->releaseStreams)
        s_loaded->releaseStreams();
}

} // namespace sound_back_end
