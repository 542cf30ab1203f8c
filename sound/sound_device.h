#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <memory>

class QTimer;
class SoundOutput;

// One wave-audio playback device bound to one wave file, driven by five commands.
// A closed device ignores every command but open. The sound is decoded once, on open, into
// memory, so the play position is the device's own and play starts without delay.
class SoundDevice : public QObject {
    Q_OBJECT
public:
    // fileName is a bare name, looked up in the working directory when the device opens.
    explicit SoundDevice(const QString& fileName, QObject* parent = nullptr);
    ~SoundDevice() override;

    // Decodes the file and claims the default audio output; the device is then open, still
    // and at the start. With no output device or no readable file it stays closed.
    void open();
    // Ends playback and lets go of the sound; the device is closed.
    void close();
    // Plays from the current position and returns at once; at the end of the sound playback
    // stops by itself and the position stays at the end.
    void play();
    // Back to the start; playback in progress ends.
    void prev();
    // Ends playback; the position stays where it was.
    void stop();

    QString fileName() const { return m_fileName; }
    bool isOpen() const { return m_open; }
    bool isPlaying() const { return m_playing; }
    // Play position and length in sample frames; 0 while closed.
    qint64 position() const;
    qint64 length() const;

signals:
    // Every command word as it is given, closed device or not ("open", "close", "play",
    // "prev", "stop").
    void commanded(const char* command);
    // Playback ended by itself at the end of the sound.
    void finished();

private:
    void tell(const char* command);
    // Bytes of the sound that the audio server has played by now.
    qint64 heardBytes() const;
    // Ends playback where the stream has got to: the server plays what it already holds.
    void halt();
    void watchPlayback();

    QString m_fileName;
    bool m_open = false;
    bool m_playing = false;
    qint64 m_playedFrom = 0;
    QElapsedTimer m_clock;
    // The decoded sound and its stream to the audio server, made on open and let go on close.
    std::unique_ptr<SoundOutput> m_output;
    QTimer* m_watch = nullptr;
};
