#include "sound/sound_back_end.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include <cstdio>

// Defined when the back end is linked in; otherwise null, and the library is loaded instead.
extern "C" SoundOutput* tessaro_open_sound_output(const char* localFileName) __attribute__((weak));

namespace sound_back_end {

namespace {

using OpenOutput = SoundOutput* (*)(const char*);

OpenOutput load()
{
    if (tessaro_open_sound_output)
        return tessaro_open_sound_output;
    // Never unloaded: outputs and their sinks live as long as the program.
    QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(FileName));
    const auto found = reinterpret_cast<OpenOutput>(library.resolve("tessaro_open_sound_output"));
    if (!found)
        std::fprintf(stderr, "tessaro: no sound: %s\n", qPrintable(library.errorString()));
    return found;
}

} // namespace

std::unique_ptr<SoundOutput> open(const QString& fileName)
{
    static const OpenOutput openOutput = load();
    if (!openOutput)
        return nullptr;
    return std::unique_ptr<SoundOutput>(openOutput(QFile::encodeName(fileName).constData()));
}

} // namespace sound_back_end
