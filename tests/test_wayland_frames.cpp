// Under Wayland the toolkit's title bar offers maximise on every window. The game puts back the
// windows whose frames offer none, and only those.
#include "controls/wayland_frames.h"
#include "scores/best_times_windows.h"
#include "shell/keys_window.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// `bestTimes` is what the name entry reports to.
std::unique_ptr<QWidget> makeWindow(const QString& name, BestTimesWindows& bestTimes)
{
    if (name == "Thegame")
        return std::make_unique<MainWindow>();
    if (name == "stepyshow")
        return std::make_unique<KeysWindow>();
    if (name == "congrat")
        return std::make_unique<NameEntryWindow>(bestTimes);
    return std::make_unique<BestTimesWindow>();
}

// The states a window was told of by the window system, in order.
class StateLog : public QObject {
public:
    QList<Qt::WindowStates> states;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            states << static_cast<QWidget*>(watched)->windowState();
        return false;
    }
};

} // namespace

class TestWaylandFrames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { refuseUnofferedMaximise(*qApp); }

    void maximisedOnlyWhereOffered_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("offered");
        QTest::newRow("main window, fixed, close box only") << "Thegame" << false;
        QTest::newRow("Keys, fixed, close box only") << "stepyshow" << false;
        QTest::newRow("name entry, resizable, close box only") << "congrat" << false;
        QTest::newRow("Best Times, resizable, the usual buttons") << "besttime" << true;
    }
    void maximisedOnlyWhereOffered()
    {
        QFETCH(QString, window);
        QFETCH(bool, offered);
        QWidget owner;
        BestTimesWindows bestTimes(&owner);
        const std::unique_ptr<QWidget> w = makeWindow(window, bestTimes);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QSize size = w->size();
        StateLog log;
        w->installEventFilter(&log);

        // What the title bar's maximise button does.
        w->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(log.states.contains(Qt::WindowMaximized));
        if (offered) {
            QTest::qWait(50);
            QVERIFY(w->isMaximized());
        } else {
            QTRY_VERIFY(!w->isMaximized());
            QCOMPARE(w->size(), size);
        }
    }

    // A shell that keeps every window maximised wins the second time, so that the two do not
    // take turns for ever.
    void aMaximiseStraightBackStays()
    {
        KeysWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        StateLog log;
        w.installEventFilter(&log);
        w.windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(log.states.contains(Qt::WindowMaximized));
        QTRY_VERIFY(!w.isMaximized());

        w.windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(w.isMaximized());
        QTest::qWait(50);
        QVERIFY(w.isMaximized());
    }
};

QTEST_MAIN(TestWaylandFrames)
#include "test_wayland_frames.moc"
