// A sound device's five commands, played through the private audio server.
#include "sound/sound_back_end.h"
#include "sound/sound_device.h"
#include "test_sound_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// How a row's sound file is made.
enum Fixture { Bytes, Missing, Fifo, Directory, LinkToDevZero, Oversized };

// A 16-bit PCM wave file as bytes, its header saying whatever rate and channel count it is given.
QByteArray waveBytes(quint32 rate, quint16 channels, quint32 frames)
{
    // Two bytes per 16-bit sample, so for example 6615 mono frames give 13230 data bytes.
    const quint32 dataBytes = frames * channels * 2;
    QByteArray b;
    // Both helpers append little-endian, low byte first, as the RIFF layout requires.
    const auto u32 = [&b](quint32 v) { for (int i = 0; i < 4; ++i) b.append(char(v >> (8 * i))); };
    const auto u16 = [&b](quint16 v) { b.append(char(v)); b.append(char(v >> 8)); };
    b.append("RIFF");
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk and
    // 8 of the data chunk's header make the 36, plus the samples.
    u32(36 + dataBytes);
    b.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    // Byte rate and then block align, both derived from the same rate and channel count, so a
    // header with an odd rate stays self-consistent.
    u32(rate * channels * 2);
    u16(quint16(channels * 2));
    u16(16);
    b.append("data");
    u32(dataBytes);
    // Fills the data with a ramp that climbs in 64 steps to 18900 and repeats, enough to be heard.
    for (quint32 i = 0; i < dataBytes / 2; ++i)
        u16(quint16(i % 64 * 300));
    return b;
}

// A FLAC file of seconds of tone whose header claims the given number of frames; 0 is
// "unknown" in that format.
QByteArray flacClaiming(double seconds, quint64 claimedFrames)
{
    // The folder and the written file are removed when this returns, after their bytes have been
    // read into memory.
    QTemporaryDir dir;
    const QString path = dir.filePath("tone.flac");
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    // An empty result makes its row fail the content check in unusableFileLeavesTheDeviceClosed
    // instead of quietly testing an empty file.
    if (!file)
        return {};
    // At 8000 Hz, 0.3 s gives 2400 frames and 11 s gives 88000.
    std::vector<short> samples(size_t(seconds * info.samplerate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = short(8000 * std::sin(double(i) * 0.3));
    sf_writef_short(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray b = f.readAll();
    // "fLaC", the stream-info block's header, then its total sample count: the low 36 bits of
    // the 8 bytes from offset 18.
    quint64 packed = qFromBigEndian<quint64>(b.constData() + 18);
    // Keeps the upper 28 bits (the rate, channel and sample-size fields) and swaps in the low 36,
    // so 2^36 - 1 sets all of them on a file that holds 2400 frames.
    packed = (packed & ~((quint64(1) << 36) - 1)) | (claimedFrames & ((quint64(1) << 36) - 1));
    qToBigEndian(packed, b.data() + 18);
    return b;
}

} // namespace

// Runs SoundDevice against the files written into m_dir, which is made the working folder for the
// whole run.
class TestSoundDevice : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Restored in cleanupTestCase so the run leaves the working folder as it found it.
    QString m_startDir;
    // 0.3 s times 22050 Hz, the same frame count as the short.wav row.
    static constexpr qint64 ShortFrames = 6615;  // 0.3 s at 22 050 Hz

private slots:
    void initTestCase()
    {
        SKIP_WITHOUT_AUDIO_SERVER();
        QVERIFY(m_dir.isValid());
        // Devices name their files bare, so they are found in the working folder.
        m_startDir = QDir::currentPath();
        // The tones below are then written under bare names into the temporary folder, where the
        // devices look for them.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QVERIFY(writeTone("short.wav", 0.3));
        QVERIFY(writeTone("long.wav", 1.5));
        QVERIFY(writeTone("stereo.wav", 0.3, 44100, 2));
        QVERIFY(writeTone("fast.wav", 0.1, 192000, 2));
        // 9.5 s at 8000 Hz is 76000 frames; fast.wav's 0.1 s at 192000 Hz is 19200.
        QVERIFY(writeTone("slow.wav", 9.5, 8000));
    }

    void cleanupTestCase() { QDir::setCurrent(m_startDir); }

    void openedDeviceIsStillAtTheStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("frames");
        // Lengths are in frames, seconds times rate, whatever the channel count: stereo 0.3 s at
        // 44100 Hz is 13230.
        QTest::newRow("mono 22 050 Hz") << "short.wav" << ShortFrames;
        QTest::newRow("stereo 44 100 Hz") << "stereo.wav" << qint64(13230);
        QTest::newRow("stereo 192 000 Hz") << "fast.wav" << qint64(19200);
        QTest::newRow("mono 8 000 Hz, 9.5 s") << "slow.wav" << qint64(76000);
    }
    void openedDeviceIsStillAtTheStart()
    {
        QFETCH(QString, file);
        QFETCH(qint64, frames);
        SoundDevice d(file);
        QVERIFY(!d.isOpen());
        d.open();
        QVERIFY(d.isOpen());
        QVERIFY(!d.isPlaying());
        QCOMPARE(d.position(), 0);
        QCOMPARE(d.length(), frames);
    }

    void playRunsToTheEndAndStaysThere()
    {
        SoundDevice d("short.wav");
        QSignalSpy finished(&d, &SoundDevice::finished);
        d.open();
        d.play();
        QVERIFY(d.isPlaying());
        // Three seconds leaves ample room over the 0.3 s sound and the server's latency.
        QVERIFY(finished.wait(3000));
        QVERIFY(!d.isPlaying());
        QCOMPARE(d.position(), ShortFrames);

        // Without prev there is nothing left to play.
        d.play();
        QVERIFY(!d.isPlaying());
        // Gives a stray second finished signal time to arrive before it is counted.
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(d.position(), ShortFrames);

        d.prev();
        QCOMPARE(d.position(), 0);
        d.play();
        QVERIFY(d.isPlaying());
        QVERIFY(finished.wait(3000));
        QCOMPARE(d.position(), ShortFrames);
    }

    void stopKeepsThePlaceAndPlayGoesOnFromIt()
    {
        SoundDevice d("long.wav");
        QSignalSpy finished(&d, &SoundDevice::finished);
        d.open();
        d.play();
        // Waits until sound is actually flowing, so the stop lands inside the 1.5 s file rather
        // than before it starts.
        QTRY_VERIFY_WITH_TIMEOUT(d.position() > 0, 3000);
        QTest::qWait(200);
        d.stop();
        QVERIFY(!d.isPlaying());
        const qint64 stoppedAt = d.position();
        QVERIFY2(stoppedAt > 0 && stoppedAt < d.length(), qPrintable(QString::number(stoppedAt)));
        QTest::qWait(200);
        // The position must not creep on after stop while the server drains what it held.
        QCOMPARE(d.position(), stoppedAt);

        d.play();
        QVERIFY(d.isPlaying());
        qint64 last = d.position();
        QVERIFY(last >= stoppedAt);
        // Polls every 20 ms to the end, checking the position never goes backwards after resuming.
        while (d.isPlaying()) {
            QTest::qWait(20);
            QVERIFY(d.position() >= last);
            last = d.position();
        }
        QCOMPARE(finished.count(), 1);
        QCOMPARE(d.position(), d.length());
    }

    void prevRewindsAndEndsPlayback()
    {
        SoundDevice d("long.wav");
        QSignalSpy finished(&d, &SoundDevice::finished);
        d.open();
        d.play();
        QTRY_VERIFY_WITH_TIMEOUT(d.position() > 0, 3000);
        d.prev();
        QVERIFY(!d.isPlaying());
        QCOMPARE(d.position(), 0);
        QTest::qWait(200);
        QCOMPARE(d.position(), 0);
        // Unlike a play that runs out, prev stops without a finished signal.
        QCOMPARE(finished.count(), 0);
    }

    void stopAndPrevOnAStillDevice()
    {
        SoundDevice d("short.wav");
        d.open();
        d.stop();
        QVERIFY(!d.isPlaying());
        QCOMPARE(d.position(), 0);
        d.prev();
        d.play();
        QVERIFY(d.isPlaying());
    }

    // The game keeps sending commands while muted; a closed device lets them pass.
    void closedDeviceIgnoresAllButOpen()
    {
        SoundDevice d("long.wav");
        QStringList heard;
        // Every command is reported, even those a closed device ignores, which is why all eleven
        // appear below.
        QObject::connect(&d, &SoundDevice::commanded, [&heard](const char* word) { heard << word; });
        QSignalSpy finished(&d, &SoundDevice::finished);

        d.play();
        d.prev();
        d.stop();
        d.close();
        QVERIFY(!d.isOpen());
        QVERIFY(!d.isPlaying());

        d.open();
        d.play();
        QTRY_VERIFY_WITH_TIMEOUT(d.position() > 0, 3000);
        d.close();
        QVERIFY(!d.isOpen());
        QVERIFY(!d.isPlaying());
        d.play();
        d.prev();
        d.stop();
        QVERIFY(!d.isPlaying());
        // Closing rewinds as well as stopping.
        QCOMPARE(d.position(), 0);
        QTest::qWait(100);
        QCOMPARE(finished.count(), 0);

        // Opened again, it starts from the beginning.
        d.open();
        QVERIFY(d.isOpen());
        QCOMPARE(d.position(), 0);
        QCOMPARE(heard, QStringList({"play", "prev", "stop", "close", "open", "play", "close", "play",
                                     "prev", "stop", "open"}));
    }

    // However many plays were cut off by the next one, quickly, the last one is played.
    void aPlayAfterManyCutOffPlaysIsPlayed()
    {
        SoundDevice d("long.wav");
        QSignalSpy finished(&d, &SoundDevice::finished);
        d.open();
        // Each play is cut off 20 ms later by the next prev and stop, long before the 1.5 s sound
        // could end.
        for (int i = 0; i < 30; ++i) {
            d.prev();
            d.stop();
            d.play();
            QTest::qWait(20);
        }
        d.prev();
        d.play();
        // A stream that takes nothing leaves the position at the start until the device's
        // watch gives up on it, a second after the sound's own length.
        QTRY_VERIFY_WITH_TIMEOUT(d.position() > 0, 2000);
        QVERIFY(finished.wait(3000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(d.position(), d.length());
    }

    // A stream that is cut off and started again, time after time, still takes the sound and
    // plays it to the end.
    void aStreamCutOffManyTimesStillPlays()
    {
        // Drives the back end directly, without SoundDevice's own watch over the stream.
        const std::unique_ptr<SoundOutput> output = sound_back_end::open("short.wav");
        QVERIFY(output);
        for (int i = 0; i < 30; ++i) {
            output->moveTo(0);
            QVERIFY(output->start());
            QTest::qWait(20);
            output->cutOff();
        }
        output->moveTo(0);
        QVERIFY(output->start());
        // The whole file has been handed over, and then the server's queue drains to nothing.
        QTRY_VERIFY_WITH_TIMEOUT(output->at() == output->size(), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(output->queued(), 0, 2000);
    }

    void unusableFileLeavesTheDeviceClosed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("fixture");
        QTest::addColumn<QByteArray>("content");  // the file's bytes, for Bytes
        // Row helpers: made rows build their file in the switch below and carry empty content.
        const auto bytes = [](const char* row, const char* file, const QByteArray& content) {
            QTest::newRow(row) << file << int(Bytes) << content;
        };
        const auto made = [](const char* row, const char* file, Fixture fixture) {
            QTest::newRow(row) << file << int(fixture) << QByteArray();
        };
        made("missing", "absent.wav", Missing);
        bytes("empty", "empty.wav", QByteArray(""));
        bytes("not a sound", "text.wav", QByteArray("RIFF? no, just some words\n"));
        // The explicit length keeps the zero bytes; it stops after "WAVEfmt ", before any format
        // field.
        bytes("truncated header", "cut.wav", QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
        bytes("claims 2^36 - 1 frames", "huge.wav", flacClaiming(0.3, (quint64(1) << 36) - 1));
        // 88000 frames at 8000 Hz is 11 s.
        bytes("11 s long", "long11.wav", waveBytes(8000, 1, 88000));
        bytes("11 s long, length not in the header", "unknown.wav", flacClaiming(11, 0));
        bytes("1 Hz", "rate1.wav", waveBytes(1, 1, 1));
        bytes("40 Hz", "rate40.wav", waveBytes(40, 1, 12));
        // 90000 frames at 300000 Hz is 0.3 s, so only the rate is out of range.
        bytes("300 000 Hz", "rate300k.wav", waveBytes(300000, 1, 90000));
        // 0.3 s at 22050 Hz like short.wav, but with eight channels.
        bytes("8 channels", "eight.wav", waveBytes(22050, 8, 6615));
        made("FIFO", "fifo.wav", Fifo);
        made("directory", "folder.wav", Directory);
        made("link to /dev/zero", "zero.wav", LinkToDevZero);
        made("larger than 16 MiB", "big.wav", Oversized);
    }
    void unusableFileLeavesTheDeviceClosed()
    {
        QFETCH(QString, file);
        QFETCH(int, fixture);
        QFETCH(QByteArray, content);
        const QByteArray path = QFile::encodeName(file);
        switch (Fixture(fixture)) {
        case Bytes: {
            // Only the empty row may carry no bytes; anything else empty means flacClaiming
            // failed.
            QVERIFY(!content.isEmpty() || file == "empty.wav");
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(content), content.size());
            break;
        }
        case Missing:
            break;
        case Fifo:
            // Opened for reading, a FIFO with no writer would hold the game up for good.
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
            break;
        case Directory:
            QVERIFY(QDir().mkdir(file));
            break;
        case LinkToDevZero:
            QCOMPARE(symlink("/dev/zero", path.constData()), 0);
            break;
        case Oversized: {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(waveBytes(22050, 1, 6615));
            // Pads a valid 0.3 s wave file out to 17 MiB, so only its size is out of range.
            QVERIFY(f.resize(17 * 1024 * 1024));
            break;
        }
        }
        // After a failed open every command must leave the device still and at the start.
        SoundDevice d(file);
        d.open();
        QVERIFY(!d.isOpen());
        d.play();
        d.prev();
        d.stop();
        d.close();
        QVERIFY(!d.isPlaying());
        QCOMPARE(d.position(), 0);
    }

    void fileIsLookedUpInTheWorkingFolderWhenOpened()
    {
        QTemporaryDir other;
        // The empty folder makes the first open fail; the same device then opens once the folder
        // holds the file, so the name is resolved at each open, not at construction.
        QVERIFY(QDir::setCurrent(other.path()));
        SoundDevice d("short.wav");
        d.open();
        QVERIFY(!d.isOpen());
        QVERIFY(QDir::setCurrent(m_dir.path()));
        d.open();
        QVERIFY(d.isOpen());
    }
};

// A QCoreApplication is enough, since no widget is shown.
QTEST_GUILESS_MAIN(TestSoundDevice)
#include "test_sound_device.moc"
