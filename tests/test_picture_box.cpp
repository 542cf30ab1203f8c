// A picture box loads from disk every time and never lets a bad file stop the game.
#include "bitmap_fixture.h"
#include "controls/picture_box.h"
#include "stderr_capture.h"
#include "view/bitmap_file.h"
#include "view/picture_folder.h"

#include <QBuffer>
#include <QDir>
#include <QtEndian>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// A box with a good picture and a back colour of its own, then a load that must fail: one
// line on standard error naming the file, and the back colour where the picture was.
void expectRefused(const QString& fileName)
{
    PictureFolder pictures;
    PictureBox box("c22");
    box.resize(75, 72);
    box.setBackColor(QColor(0, 0, 0));
    write("f2.bmp", bitmapBytes({75, 72}, Qt::red));
    QVERIFY(pictures.load(&box, "f2.bmp"));
    bool loaded = true;
    const QString err = stderrOf([&] { loaded = pictures.load(&box, fileName); });
    QVERIFY(!loaded);
    QCOMPARE(err.count('\n'), 1);
    QVERIFY2(err.contains(fileName), qPrintable(err));
    QVERIFY(box.picture().isNull());
    QCOMPARE(box.grab().toImage().pixelColor(37, 36), QColor(0, 0, 0));
    // The box goes on working.
    QVERIFY(pictures.load(&box, "f2.bmp"));
}

} // namespace

class TestPictureBox : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_oldDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_oldDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
    }
    void cleanupTestCase() { QDir::setCurrent(m_oldDir); }

    // With marks shown, a picture of faces is read from its marked twin in marks/ the same way,
    // and from itself, without a word, where the twin is missing or cannot be used; with marks
    // off, or for a picture with no twin, not one marked file is read.
    void marksReadTheMarkedTwinFirst_data()
    {
        QTest::addColumn<bool>("marks");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("twin"); // empty: no marks/NAME
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QString>("shown");
        const QByteArray blue = bitmapBytes({75, 72}, Qt::blue);
        QTest::newRow("off") << false << "f4.bmp" << blue << QStringList{"f4.bmp"} << "f4.bmp";
        QTest::newRow("on") << true << "f4.bmp" << blue << QStringList{"marks/f4.bmp"} << "marks/f4.bmp";
        QTest::newRow("on, no twin") << true << "f4.bmp" << QByteArray()
                                     << QStringList{"marks/f4.bmp", "f4.bmp"} << "f4.bmp";
        QTest::newRow("on, a twin that is no bitmap") << true << "f4.bmp" << QByteArray("not a bitmap")
                                                      << QStringList{"marks/f4.bmp", "f4.bmp"} << "f4.bmp";
        QTest::newRow("on, a blank") << true << "dd0.bmp" << blue << QStringList{"dd0.bmp"} << "dd0.bmp";
    }
    void marksReadTheMarkedTwinFirst()
    {
        QFETCH(bool, marks);
        QFETCH(QString, name);
        QFETCH(QByteArray, twin);
        QFETCH(QStringList, reads);
        QFETCH(QString, shown);
        QDir("marks").removeRecursively();
        QVERIFY(QDir().mkdir("marks"));
        write(name, bitmapBytes({75, 72}, Qt::red));
        if (!twin.isEmpty())
            write("marks/" + name, twin);
        PictureFolder pictures;
        PictureBox box("c11");
        box.resize(75, 72);
        pictures.setMarksShown(marks);
        pictures.reload(&box);
        QStringList read;
        QObject::connect(&pictures, &PictureFolder::fileRead, [&read](const PictureBox*, const QString& file) { read << file; });
        bool loaded = false;
        const QString err = stderrOf([&] { loaded = pictures.load(&box, name); });
        QVERIFY(loaded);
        QCOMPARE(read, reads);
        QCOMPARE(box.pictureName(), shown);
        QCOMPARE(box.requestedName(), name);
        QCOMPARE(box.picture().pixelColor(10, 10), shown.startsWith("marks/") ? QColor(Qt::blue) : QColor(Qt::red));
        QCOMPARE(err, QString());
    }

    // Switched, a box shows its picture again at once, marked or plain; a stored picture stays.
    void switchingMarksReloadsAtOnce()
    {
        QDir("marks").removeRecursively();
        QVERIFY(QDir().mkdir("marks"));
        write("f4.bmp", bitmapBytes({75, 72}, Qt::red));
        write("marks/f4.bmp", bitmapBytes({75, 72}, Qt::blue));
        PictureFolder pictures;
        PictureBox box("c11");
        box.resize(75, 72);
        QVERIFY(pictures.load(&box, "f4.bmp"));
        pictures.setMarksShown(true);
        pictures.reload(&box);
        QCOMPARE(box.picture().pixelColor(10, 10), QColor(Qt::blue));
        pictures.setMarksShown(false);
        pictures.reload(&box);
        QCOMPARE(box.picture().pixelColor(10, 10), QColor(Qt::red));
        box.setPicture(QImage());
        int reads = 0;
        QObject::connect(&pictures, &PictureFolder::fileRead, [&reads](const PictureBox*, const QString&) { ++reads; });
        pictures.setMarksShown(true);
        pictures.reload(&box);
        QCOMPARE(reads, 0);
    }

    void loadsFromDiskEveryTime()
    {
        PictureFolder pictures;
        PictureBox box("c11");
        box.resize(75, 72);
        write("f1.bmp", bitmapBytes({75, 72}, Qt::red));
        QVERIFY(pictures.load(&box, "f1.bmp"));
        QCOMPARE(box.picture().pixelColor(10, 10), QColor(Qt::red));
        write("f1.bmp", bitmapBytes({75, 72}, Qt::blue));
        QVERIFY(pictures.load(&box, "f1.bmp"));
        QCOMPARE(box.picture().pixelColor(10, 10), QColor(Qt::blue));
        QCOMPARE(box.pictureName(), QString("f1.bmp"));
        QCOMPARE(box.size(), QSize(75, 72)); // clipped, not resized
    }

    // Its place is the size it had when it was made to fit; a larger picture is clipped there
    // instead of spreading over the controls beside it.
    void fitsItsPictureWithinItsPlace()
    {
        PictureFolder pictures;
        PictureBox box("demortarrow");
        box.resize(60, 30);
        box.setSizing(PictureBox::Sizing::Fit);
        const QSize sizes[] = {{40, 20}, {60, 30}, {200, 25}, {50, 100}, {40, 20}};
        const QSize boxes[] = {{40, 20}, {60, 30}, {60, 25}, {50, 30}, {40, 20}};
        for (int i = 0; i < 5; ++i) {
            write("dl1.bmp", bitmapBytes(sizes[i], Qt::green));
            QVERIFY(pictures.load(&box, "dl1.bmp"));
            QCOMPARE(box.size(), boxes[i]);
        }
    }

    // Every pixel where the general reader puts it, whatever the row order and depth.
    void decodesLikeTheImageReader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QImage pattern(7, 5, QImage::Format_RGB32); // odd width: rows carry padding
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                pattern.setPixel(x, y, qRgb(x * 36, y * 60, (x * y * 13) % 256));
        QByteArray bottomUp;
        QBuffer buffer(&bottomUp);
        buffer.open(QIODevice::WriteOnly);
        pattern.save(&buffer, "BMP");
        QTest::newRow("24-bit, bottom-up") << bottomUp;

        // The same picture as 32 bits a pixel, rows stored top-down (negative height).
        QByteArray topDown = bottomUp.left(54);
        qToLittleEndian<quint32>(54 + 7 * 5 * 4, topDown.data() + 2);
        qToLittleEndian<qint32>(-5, topDown.data() + 22);
        qToLittleEndian<quint16>(32, topDown.data() + 28);
        qToLittleEndian<quint32>(7 * 5 * 4, topDown.data() + 34);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                const QRgb c = pattern.pixel(x, y);
                topDown.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0));
            }
        QTest::newRow("32-bit, top-down") << topDown;
    }
    void decodesLikeTheImageReader()
    {
        QFETCH(QByteArray, bytes);
        const QImage ours = bitmap_file::decode(bytes, bitmap_file::largestPicture());
        const QImage theirs = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(ours.size(), QSize(7, 5));
        QCOMPARE(ours, theirs);
        QCOMPARE(QColor(ours.pixel(6, 4)), QColor(216, 240, (6 * 4 * 13) % 256));
    }

    // Only a bitmap laid out as an image is held in memory is shown from its own bytes; any
    // other, or one whose pixels its bytes do not hold, is left to the decoder.
    void readsInPlaceOnlyWhatItCanShowAsItIs_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("inPlace");
        // 3 by 2 pixels, 32 bits each with 0xff in the fourth byte, top row first, from byte 56.
        auto bitmap = [](int pixelOffset, qint32 height) {
            QByteArray b(pixelOffset, '\0');
            b[0] = 'B';
            b[1] = 'M';
            qToLittleEndian<quint32>(pixelOffset + 24, b.data() + 2);
            qToLittleEndian<quint32>(pixelOffset, b.data() + 10);
            qToLittleEndian<quint32>(40, b.data() + 14);
            qToLittleEndian<qint32>(3, b.data() + 18);
            qToLittleEndian<qint32>(height, b.data() + 22);
            qToLittleEndian<quint16>(1, b.data() + 26);
            qToLittleEndian<quint16>(32, b.data() + 28);
            for (int i = 0; i < 6; ++i)
                b.append("\x10\x20\x30\xff", 4);
            return b;
        };
        QTest::newRow("top-down, 32-bit") << bitmap(56, -2) << true;
        QTest::newRow("bottom-up") << bitmap(56, 2) << false;
        QTest::newRow("pixels off a four-byte boundary") << bitmap(57, -2) << false;
        QTest::newRow("pixels cut short") << bitmap(56, -2).chopped(4) << false;
        QTest::newRow("24-bit") << bitmapBytes({3, 2}, Qt::red) << false;
    }
    void readsInPlaceOnlyWhatItCanShowAsItIs()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, inPlace);
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        const QImage image = bitmap_file::inPlace(data, bytes.size());
        QCOMPARE(!image.isNull(), inPlace);
        if (inPlace) {
            QCOMPARE(image.constBits(), data + 56);
            QCOMPARE(image.pixel(2, 1), qRgb(0x30, 0x20, 0x10));
        }
    }

    void aBadFileLeavesTheBackColour_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        const QByteArray good = bitmapBytes({75, 72}, Qt::red);
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("truncated pixels") << good.left(good.size() - 100) << true;
        QTest::newRow("truncated header") << good.left(20) << true;
        QTest::newRow("not a bitmap") << QByteArray("GIF89a not a bitmap at all, just text") << true;
        QByteArray huge = good;
        qToLittleEndian<qint32>(100000, huge.data() + 18); // width far beyond any picture
        QTest::newRow("absurd size") << huge << true;
    }
    void aBadFileLeavesTheBackColour()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFile::remove("bad.bmp");
        if (exists)
            write("bad.bmp", bytes);
        expectRefused("bad.bmp");
    }

    // Well-formed pictures that no box of the game could show: each would take seconds and
    // hundreds of megabytes to decode on every turn.
    void aPictureLargerThanTheWindowIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("4096 by 4096, run-length") << runLengthBitmap(4096, 4096);
        QTest::newRow("2049 by 2049, run-length") << runLengthBitmap(2049, 2049);
        QTest::newRow("one column wider than the window") << runLengthBitmap(793, 573);
        QTest::newRow("one row higher than the window") << runLengthBitmap(792, 574);
        QTest::newRow("longer than any picture of the window's size")
            << runLengthBitmap(792, 573) + QByteArray(int(bitmap_file::largestFile(bitmap_file::largestPicture())), '\0');
    }
    void aPictureLargerThanTheWindowIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(bitmap_file::largestPicture(), QSize(792, 573));
        write("huge.bmp", bytes);
        expectRefused("huge.bmp");
    }

    void aPictureAsLargeAsTheWindowIsShown()
    {
        write("whole.bmp", runLengthBitmap(792, 573));
        PictureFolder pictures;
        PictureBox box("c11");
        box.resize(75, 72);
        QVERIFY(pictures.load(&box, "whole.bmp"));
        QCOMPARE(box.picture().size(), QSize(792, 573));
        QCOMPARE(box.picture().pixelColor(300, 0), QColor(Qt::blue));
        QCOMPARE(box.picture().pixelColor(300, 1), QColor(Qt::red));
        // Pictures drawn for a screen of twice the pixels may be twice the size.
        QCOMPARE(bitmap_file::decode(runLengthBitmap(1584, 1146), bitmap_file::largestPicture(2)).size(),
                 QSize(1584, 1146));
    }

    // Whatever stands under a picture's name, the load returns at once: a pipe is not waited
    // on, a device is not read without end, a folder is not a picture.
    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"pipe", "folder", "link to /dev/zero", "link to /dev/urandom", "link to a pipe",
                                 "link to a folder"})
            QTest::newRow(kind) << QString(kind);
    }
    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        QTemporaryDir here(QDir::currentPath() + "/special-XXXXXX");
        const QString name = QDir(QDir::currentPath()).relativeFilePath(here.filePath("odd.bmp"));
        const QString aside = here.filePath("aside");
        if (kind == "pipe")
            QCOMPARE(::mkfifo(qPrintable(name), 0644), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(name));
        else if (kind == "link to a pipe")
            QVERIFY(::mkfifo(qPrintable(aside), 0644) == 0 && QFile::link(aside, name));
        else if (kind == "link to a folder")
            QVERIFY(QDir().mkdir(aside) && QFile::link(aside, name));
        else
            QVERIFY(QFile::link(kind.mid(8), name));
        expectRefused(name);
    }
};

QTEST_MAIN(TestPictureBox)
#include "test_picture_box.moc"
