// The Keys window: its frame, the slide drawn at run time, and the slide show it plays.
#include "window_fixture.h"

#include "shell/keys_slide.h"
#include "shell/keys_window.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtMath>

namespace {

const QRgb Page = qRgb(255, 255, 235);
const QRgb Olive = qRgb(128, 128, 0);
const QRgb Edge = qRgb(153, 51, 102);

// Pixels in rows [top, bottom), from column `left` on, that are not plain page.
int inkedPixels(const QImage& slide, int top, int bottom, int left = 0)
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < slide.width(); ++x)
            n += slide.pixel(x, y) != Page;
    return n;
}

// Where the texts land on the slide once `shown` builds have been revealed.
KeysSlideText slideText(int shown)
{
    QImage slide(KeysSlideSize, QImage::Format_RGB32);
    QPainter p(&slide);
    return paintKeysSlide(p, KeysSlideSize, shown);
}

void clickSlide(KeysWindow& window)
{
    const QPoint at = window.keyyshow->mapTo(&window, window.keyyshow->slideRect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

// Help, then the Keys button, as the player clicks them; the Keys window they open.
KeysWindow* openKeys(MainWindow& game)
{
    for (const char* button : {"help", "step"})
        clickOn(named(&game, button));
    return loadedWindow<KeysWindow>("stepyshow");
}

} // namespace

class TestHelpKeys : public QObject {
    Q_OBJECT
private slots:

    void windowFrame();
    void slidePicture();
    void buildsStayClearOfTheClickBox();
    void slideShow_data();
    void slideShow();
    void closingUnloadsAndTheNextClickReloads();
    void goesWithTheMainWindow();
};

void TestHelpKeys::windowFrame()
{
    KeysWindow w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Keys"));
    QVERIFY(!w.isEnabled()); // until it is shown
    QCOMPARE(w.minimumSize(), QSize(482, 379));
    QCOMPARE(w.maximumSize(), QSize(482, 379));
    const Qt::WindowFlags f = w.windowFlags();
    QVERIFY(f.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!f.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!f.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(w.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(255, 255, 235));
    QCOMPARE(w.keyyshow->geometry(), QRect(8, 0, 489, 373));
    QCOMPARE(w.keyyshow->backColor(), QColor(255, 255, 235));
}

void TestHelpKeys::slidePicture()
{
    const QImage slide = drawKeysSlide(KeysSlideSize, 0);
    QCOMPARE(slide.size(), QSize(480, 360));
    // The olive box spans 42 % to 63 % of the width and 90 % to 97 % of the height,
    // edged all round; the page shows just outside it.
    const int mid = 336;
    QCOMPARE(slide.pixel(201, mid), Page);
    QCOMPARE(slide.pixel(202, mid), Edge);
    QCOMPARE(slide.pixel(206, mid), Olive);
    QCOMPARE(slide.pixel(301, mid), Edge);
    QCOMPARE(slide.pixel(302, mid), Page);
    QCOMPARE(slide.pixel(206, 323), Page);
    QCOMPARE(slide.pixel(206, 324), Edge);
    QCOMPARE(slide.pixel(206, 348), Edge);
    QCOMPARE(slide.pixel(206, 349), Page);
    // "Click" is written in black across the middle of the box.
    int black = 0;
    for (int y = 326; y < 347; ++y)
        for (int x = 204; x < 300; ++x)
            black += qGray(slide.pixel(x, y)) < 40;
    QVERIFY(black > 30);
    // Nothing else stands on the page before the first click.
    QCOMPARE(inkedPixels(slide, 0, 320), 0);
}

void TestHelpKeys::buildsStayClearOfTheClickBox()
{
    // Every build fits above the box and inside the part of the slide the window shows
    // (the slide sits 8 pixels in, in a client area 482 pixels wide). A build adds to the slide,
    // or clears it and stands where the first build stood, with nothing below it.
    const QRectF firstBuild = slideText(1).builds;
    int previous = 0;
    for (int shown = 1; shown <= keysBuilds().size(); ++shown) {
        const QImage slide = drawKeysSlide(KeysSlideSize, shown);
        const int inked = inkedPixels(slide, 0, 320);
        if (keysBuilds()[shown - 1].clearsSlide) {
            const QRectF build = slideText(shown).builds;
            QCOMPARE(build.topLeft(), firstBuild.topLeft());
            QCOMPARE(inkedPixels(slide, qCeil(build.bottom()) + 1, 320), 0);
        } else {
            QVERIFY2(inked > previous, "each build adds to the slide");
        }
        previous = inked;
        QCOMPARE(inkedPixels(slide, 310, 323), 0);
        QCOMPARE(inkedPixels(slide, 0, 320, 482 - 8 - 4), 0);
    }
}

void TestHelpKeys::slideShow_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("ended");

    const int builds = int(keysBuilds().size());
    QTest::newRow("played on load") << 0 << true << 0 << 0;
    QTest::newRow("first build") << 1 << true << 1 << 0;
    QTest::newRow("every build") << builds << true << builds << 0;
    QTest::newRow("one more ends the show, keys kept") << builds + 1 << false << builds << 1;
    QTest::newRow("a click after the end plays again") << builds + 2 << true << 0 << 1;
    QTest::newRow("second run reveals again") << builds + 3 << true << 1 << 1;
}

void TestHelpKeys::slideShow()
{
    QFETCH(int, clicks);
    QFETCH(bool, playing);
    QFETCH(int, shown);
    QFETCH(int, ended);

    KeysWindow w;
    w.setEnabled(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy endings(w.keyyshow, &KeysShow::showEnded);
    for (int i = 0; i < clicks; ++i)
        clickSlide(w);
    QCOMPARE(w.keyyshow->isPlaying(), playing);
    QCOMPARE(w.keyyshow->shownBuilds(), shown);
    QCOMPARE(endings.count(), ended);
}

void TestHelpKeys::closingUnloadsAndTheNextClickReloads()
{
    MainWindow game;
    showWindow(game);
    QPointer<KeysWindow> keys = openKeys(game);
    QVERIFY(keys);
    QVERIFY(QTest::qWaitForWindowExposed(keys));
    clickSlide(*keys);
    clickSlide(*keys);
    QCOMPARE(keys->keyyshow->shownBuilds(), 2);

    QVERIFY(keys->close());
    QTRY_VERIFY(keys.isNull());
    QVERIFY(named(&game, "help")->isVisible());

    keys = openKeys(game);
    QVERIFY(keys);
    QVERIFY(keys->isVisible());
    QVERIFY(keys->isEnabled());
    // Loaded afresh: the show starts over.
    QVERIFY(keys->keyyshow->isPlaying());
    QCOMPARE(keys->keyyshow->shownBuilds(), 0);
}

void TestHelpKeys::goesWithTheMainWindow()
{
    auto* game = new MainWindow;
    showWindow(*game);
    const QPointer<KeysWindow> keys = openKeys(*game);
    QVERIFY(keys);
    delete game;
    QVERIFY(keys.isNull());
}

QTEST_MAIN(TestHelpKeys)
#include "test_help_keys.moc"
