#pragma once

// Shared pieces for tests that drive the real main window on the offscreen platform.
#include "controls/picture_box.h"
#include "game/shuffle_moves.h"
#include "shell/thegame.h"
#include "view/fonts.h"

#include <QTest>
#include <QTimer>
#include <QWindow>

// Records every picture load as "box=file", in order.
class LoadLog {
public:
    LoadLog()
    {
        PictureBox::setLoadObserver([this](const PictureBox* box, const QString& file) {
            m_entries << box->objectName() + "=" + file;
        });
    }
    ~LoadLog() { PictureBox::setLoadObserver({}); }
    QStringList take() { return std::exchange(m_entries, {}); }

private:
    QStringList m_entries;
};

// Mouse input through the window system, so Qt routes it to whatever lies under the pointer.
inline QPoint centreOf(QWidget* w) { return w->mapTo(w->window(), w->rect().center()); }
inline void moveOver(QWidget* w) { QTest::mouseMove(w->window()->windowHandle(), centreOf(w)); }
inline void pressOn(QWidget* w) { QTest::mousePress(w->window()->windowHandle(), Qt::LeftButton, {}, centreOf(w)); }
inline void releaseAt(QWidget* top, QPoint at) { QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, at); }
inline void clickOn(QWidget* w)
{
    pressOn(w);
    releaseAt(w->window(), centreOf(w));
}

inline void showWindow(QWidget& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// One shuffle tick from whichever shuffle timer is on; exactly one of them must be.
inline void fireShuffleTick(Thegame& g)
{
    QVERIFY(g.Shufle1->isActive() != g.shufle2->isActive());
    if (g.Shufle1->isActive())
        g.Shufle1Tick();
    else
        g.shufle2Tick();
}

// New Game, Start and the whole shuffle, fired tick by tick: the clock's game begins.
inline void playUntilShuffled(Thegame& g)
{
    g.newgameClick();
    g.StartClick();
    for (int i = 0; i < tessaro::ShuffleLength; ++i)
        fireShuffleTick(g);
}
