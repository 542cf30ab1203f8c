// Under Wayland the toolkit's title bar offers maximise on every window. The game puts back the
// windows whose frames offer none, and only those.
#include "controls/wayland_frames.h"
#include "scores/best_times_windows.h"
#include "shell/keys_window.h"
#include "shell/thegame.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

std::unique_ptr<QWidget> makeWindow(const QString& name)
{
    if (name == "Thegame")
        return std::make_unique<Thegame>();
    if (name == "stepyshow")
        return std::make_unique<stepyshow>();
    if (name == "congrat")
        return std::make_unique<congrat>(nullptr);
    return std::make_unique<besttime>();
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
        const std::unique_ptr<QWidget> w = makeWindow(window);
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
        stepyshow w;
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
