/*
 * Points file descriptor 2 at a fresh temporary file while action runs, then restores it and
 * returns what was written, decoded as local 8-bit text.
 */
#pragma once

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>

// Captures what the process writes to standard error while `action` runs.
inline QString stderrOf(const std::function<void()>& action)
{
    // Flushed first, so that output buffered before the call does not end up in the capture.
    std::fflush(stderr);
    const int saved = dup(2);
    char path[] = "/tmp/tessaro-stderr-XXXXXX";
    const int fd = mkstemp(path);
    dup2(fd, 2);
    action();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    QFile f(QString::fromLatin1(path));
    f.open(QIODevice::ReadOnly);
    const QString text = QString::fromLocal8Bit(f.readAll());
    close(fd);
    unlink(path);
    return text;
}
