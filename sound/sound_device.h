#pragma once

#include <QString>

// Placeholder until the audio back end lands: a device that never opens.
class SoundDevice {
public:
    explicit SoundDevice(const QString& fileName) : m_fileName(fileName) {}
    void open() {}
    void close() {}
    void play() {}
    void prev() {}
    void stop() {}

private:
    QString m_fileName;
};
