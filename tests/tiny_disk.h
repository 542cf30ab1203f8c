/*
 * Mounts an 8k tmpfs on a fresh temporary folder when constructed and detaches it when destroyed,
 * so a test can write the best-scores file onto a disk whose room and write access it controls.
 * fill() uses up the free space with a file named filler, unfill() deletes that file, and
 * remountReadOnly() switches the same mount to read-only. The mount fails without root and mount
 * rights, so tests check mounted() first through NEED_MOUNT, and every other member assumes it
 * succeeded.
 */
#pragma once

// A memory file system of two pages, mounted on a fresh folder: a disk that fills up or turns
// read-only on demand. Needs root.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <sys/mount.h>

class TinyDisk {
public:
    TinyDisk()
    {
        // Mounting is tried only once the folder exists; a failed mount leaves m_mounted false,
        // which makes NEED_MOUNT skip the test.
        if (m_dir.isValid())
            m_mounted = ::mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                                "size=8k,mode=0755") == 0;
    }
    ~TinyDisk()
    {
        // MNT_DETACH unmounts even while a file on the disk is still open; m_dir is destroyed
        // after this body, so the folder is removed only after the unmount.
        if (m_mounted)
            ::umount2(m_dir.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString dirPath() const { return m_dir.path(); }
    std::filesystem::path path() const { return std::filesystem::path(m_dir.path().toStdString()); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    QByteArray bytes() const
    {
        QFile f(filePath("bestscores"));
        // A missing or unreadable bestscores file gives an empty array, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Takes every free byte; the next new file cannot grow.
    void fill() const
    {
        QFile f(filePath("filler"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'x');
        // Each write goes straight to the file system, so the first write shorter than a page, or
        // -1, shows that the disk is full and ends the loop.
        while (f.write(page) == page.size()) {
        }
        f.close();
        QVERIFY(f.size() > 0);
    }
    void unfill() const { QVERIFY(QFile::remove(filePath("filler"))); }
    bool remountReadOnly() const
    {
        // A remount needs no source or type; the size option is passed again along with the
        // read-only flag.
        return ::mount(nullptr, m_dir.path().toLocal8Bit().constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=8k") == 0;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

#define NEED_MOUNT(disk)                                                                        \
    if (!(disk).mounted())                                                                      \
        QSKIP("cannot mount a small tmpfs here (needs root and mount rights)");
