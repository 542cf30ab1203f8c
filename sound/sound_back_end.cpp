#include "sound/sound_back_end.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include <algorithm>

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
    // Never unloaded: outputs and their sinks live as long as the program.
    QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(FileName));
#ifndef __SANITIZE_ADDRESS__ // which refuses to load a library so
    // Binding the back end's twenty-odd libraries is most of what opening the first device
    // costs: each of their symbols looked up among the program's own libraries first and then
    // among theirs. Looked up among theirs first, it costs a third less. The program defines
    // nothing they use (its code reaches library data through the GOT, so it holds no copies
    // of library variables), so, short of a library preloaded to stand in for others, every
    // symbol binds where it would have bound anyway. A preloaded library (another allocator,
    // a tracer) must stand in for the back end's functions too, so then it loads as usual.
    if (!preloadMayStandIn(QString::fromLocal8Bit(qgetenv("LD_PRELOAD")),
                           QFile::exists(QStringLiteral("/etc/ld.so.preload"))))
        library.setLoadHints(QLibrary::DeepBindHint);
#endif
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

bool preloadMayStandIn(const QString& ldPreload, bool preloadFileExists)
{
    if (preloadFileExists)
        return true;
    // Valgrind's core preload replaces no function; its tools' preloads (memcheck's allocator) do.
    const QStringList libraries = QString(ldPreload).replace(QLatin1Char(' '), QLatin1Char(':')).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return std::any_of(libraries.cbegin(), libraries.cend(), [](const QString& library) {
        return !library.section(QLatin1Char('/'), -1).startsWith(QLatin1String("vgpreload_core-"));
    });
}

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
