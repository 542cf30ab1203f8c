// A sound device's five commands, played through the private audio server.
#include "sound/sound_device.h"
#include "test_sound_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestSoundDevice : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_startDir;
    static constexpr qint64 ShortFrames = 6615;  // 0.3 s at 22 050 Hz

private slots:
    void initTestCase()
    {
        SKIP_WITHOUT_AUDIO_SERVER();
        QVERIFY(m_dir.isValid());
        // Devices name their files bare, so they are found in the working folder.
        m_startDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QVERIFY(writeTone("short.wav", 0.3));
        QVERIFY(writeTone("long.wav", 1.5));
        QVERIFY(writeTone("stereo.wav", 0.3, 44100, 2));
    }

    void cleanupTestCase() { QDir::setCurrent(m_startDir); }

    void openedDeviceIsStillAtTheStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("frames");
        QTest::newRow("mono 22 050 Hz") << "short.wav" << ShortFrames;
        QTest::newRow("stereo 44 100 Hz") << "stereo.wav" << qint64(13230);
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
        QVERIFY(finished.wait(3000));
        QVERIFY(!d.isPlaying());
        QCOMPARE(d.position(), ShortFrames);

        // Without prev there is nothing left to play.
        d.play();
        QVERIFY(!d.isPlaying());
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
        QTRY_VERIFY_WITH_TIMEOUT(d.position() > 0, 3000);
        QTest::qWait(200);
        d.stop();
        QVERIFY(!d.isPlaying());
        const qint64 stoppedAt = d.position();
        QVERIFY2(stoppedAt > 0 && stoppedAt < d.length(), qPrintable(QString::number(stoppedAt)));
        QTest::qWait(200);
        QCOMPARE(d.position(), stoppedAt);

        d.play();
        QVERIFY(d.isPlaying());
        qint64 last = d.position();
        QVERIFY(last >= stoppedAt);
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
        d.observer = [&heard](const char* word) { heard << word; };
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

    void unusableFileLeavesTheDeviceClosed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");  // written to the file unless null
        QTest::newRow("missing") << "absent.wav" << QByteArray();
        QTest::newRow("empty") << "empty.wav" << QByteArray("");
        QTest::newRow("not a sound") << "text.wav" << QByteArray("RIFF? no, just some words\n");
        QTest::newRow("truncated header") << "cut.wav" << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
    }
    void unusableFileLeavesTheDeviceClosed()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        if (!content.isNull()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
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
        QVERIFY(QDir::setCurrent(other.path()));
        SoundDevice d("short.wav");
        d.open();
        QVERIFY(!d.isOpen());
        QVERIFY(QDir::setCurrent(m_dir.path()));
        d.open();
        QVERIFY(d.isOpen());
    }
};

QTEST_GUILESS_MAIN(TestSoundDevice)
#include "test_sound_device.moc"
