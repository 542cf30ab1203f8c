// A picture box loads from disk every time and never lets a bad file stop the game.
#include "controls/picture_box.h"
#include "view/bitmap_file.h"

#include <QBuffer>
#include <QDir>
#include <QtEndian>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

QByteArray bitmapBytes(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Captures what the process writes to standard error while it runs.
QString stderrOf(const std::function<void()>& action)
{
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

    void loadsFromDiskEveryTime()
    {
        PictureBox box("c11");
        box.resize(75, 72);
        write("f1.bmp", bitmapBytes({75, 72}, Qt::red));
        QVERIFY(box.loadPicture("f1.bmp"));
        QCOMPARE(box.picture().pixelColor(10, 10), QColor(Qt::red));
        write("f1.bmp", bitmapBytes({75, 72}, Qt::blue));
        QVERIFY(box.loadPicture("f1.bmp"));
        QCOMPARE(box.picture().pixelColor(10, 10), QColor(Qt::blue));
        QCOMPARE(box.pictureName(), QString("f1.bmp"));
        QCOMPARE(box.size(), QSize(75, 72)); // clipped, not resized
    }

    void fitsItsPictureWhenAskedTo()
    {
        PictureBox box("demortarrow");
        box.setSizing(PictureBox::Sizing::Fit);
        box.resize(10, 10);
        write("dl1.bmp", bitmapBytes({60, 30}, Qt::green));
        QVERIFY(box.loadPicture("dl1.bmp"));
        QCOMPARE(box.size(), QSize(60, 30));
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
        const QImage ours = bitmap_file::decode(bytes);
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
        PictureBox box("c22");
        box.resize(75, 72);
        box.setBackColor(QColor(0, 0, 0));
        write("f2.bmp", bitmapBytes({75, 72}, Qt::red));
        QVERIFY(box.loadPicture("f2.bmp"));
        bool loaded = true;
        const QString err = stderrOf([&] { loaded = box.loadPicture("bad.bmp"); });
        QVERIFY(!loaded);
        QCOMPARE(err.count('\n'), 1);
        QVERIFY(err.contains("bad.bmp"));
        QVERIFY(box.picture().isNull());
        QCOMPARE(box.grab().toImage().pixelColor(37, 36), QColor(0, 0, 0));
        // The box goes on working.
        QVERIFY(box.loadPicture("f2.bmp"));
    }
};

QTEST_MAIN(TestPictureBox)
#include "test_picture_box.moc"
