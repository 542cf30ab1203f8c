#pragma once

// A copy of the game folder as the build leaves it, for a test to run the real program in.
#include <QDir>
#include <QFile>
#include <QString>

// The program, its sound back end, the 181 pictures (each at two sizes) and both sounds from
// `built`, copied into `root`/game, beside a private runtime folder `root`/run. False, saying
// why, when it fails.
inline bool copyGameFolder(const QString& built, const QString& root, QString* why)
{
    const QDir from(built), to(root);
    if (!to.mkpath("game") || !to.mkpath("run")) {
        *why = "cannot make the folders in " + root;
        return false;
    }
    QFile::setPermissions(to.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList files = from.entryList({"tessaro", "tessaro-sound.so", "*.bmp", "*.wav"}, QDir::Files);
    if (files.size() != 2 + 2 * 181 + 2) {
        *why = QStringLiteral("%1 holds %2 of the game's files, not 366").arg(built).arg(files.size());
        return false;
    }
    for (const QString& f : files)
        if (!QFile::copy(from.filePath(f), to.filePath("game/" + f))) {
            *why = "cannot copy " + f;
            return false;
        }
    return true;
}
