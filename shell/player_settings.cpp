#include "shell/player_settings.h"

#include "files/regular_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace player_settings {

namespace {

// A settings file of the game's holds a line or two; anything larger is not one of ours, and
// reading it whole could take the memory and the minutes of a start-up.
constexpr std::size_t MostBytes = 64 * 1024;

void complain(const char* doing, const QString& why)
{
    std::fprintf(stderr, "tessaro: %s the settings in %s: %s\n", doing, qPrintable(fileName()), qPrintable(why));
}

QString reasonFor(const tessaro::FileRead& read)
{
    using Outcome = tessaro::FileRead::Outcome;
    switch (read.outcome) {
    case Outcome::notAFile:
        return QStringLiteral("not a regular file");
    case Outcome::tooLarge:
        return QStringLiteral("larger than 64 KiB");
    default:
        return QString::fromLocal8Bit(std::strerror(read.error));
    }
}

// The value of `key` in the [General] part of what QSettings writes in its INI format.
std::optional<QString> iniValue(const QByteArray& bytes, const QString& key)
{
    bool general = true; // keys before any section header belong to [General]
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            general = line.compare(QStringLiteral("[General]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (general && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

// Why the file may not be written, or nothing: it is absent, or a regular file of ours, or a
// link that ends at one. A link to nothing would have the write make a file wherever it points.
std::optional<QString> refusal(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT ? std::nullopt : std::optional(QString::fromLocal8Bit(std::strerror(errno)));
    const bool link = S_ISLNK(st.st_mode);
    if (link && ::stat(path.constData(), &st) != 0)
        return QStringLiteral("a link to nothing that can be written");
    if (!S_ISREG(st.st_mode))
        return link ? QStringLiteral("a link to something other than a regular file")
                    : QStringLiteral("not a regular file");
    if (std::size_t(st.st_size) > MostBytes)
        return QStringLiteral("larger than 64 KiB");
    return std::nullopt;
}

} // namespace

QString fileName()
{
    // Qt takes a relative XDG_CONFIG_HOME as it stands, which puts the file under the working
    // directory: the game folder.
    QString base = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/tessaro/tessaro.conf");
}

bool flag(const QString& key, bool fallback)
{
    // The open never waits (a pipe's would hold the program before its first window).
    const tessaro::FileRead read = tessaro::readRegularFile(QFile::encodeName(fileName()).toStdString(), MostBytes,
                                                            tessaro::PastTheLimit::refuse);
    if (read.outcome == tessaro::FileRead::Outcome::missing)
        return fallback; // most players: never switched anything
    if (read.outcome != tessaro::FileRead::Outcome::read) {
        complain("cannot read", reasonFor(read));
        return fallback;
    }
    const std::optional<QString> value = iniValue(QByteArray::fromStdString(read.bytes), key);
    if (!value)
        return fallback;
    // As QSettings reads a switch back.
    return !value->isEmpty() && *value != QStringLiteral("0") && value->compare(QStringLiteral("false"), Qt::CaseInsensitive) != 0;
}

bool setFlag(const QString& key, bool value)
{
    const QString file = fileName();
    if (const std::optional<QString> why = refusal(file)) {
        complain("will not write", *why);
        return false;
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        complain("cannot write", QStringLiteral("the write failed"));
        return false;
    }
    return true;
}

} // namespace player_settings
