#pragma once

// Shared pieces for tests that drive the real main window on the offscreen platform: the
// window on a clock of the test's own, its controls found by name as a screen reader finds
// them, and input through the window system.
#include "controls/command_button.h"
#include "controls/picture_box.h"
#include "controls/text_box.h"
#include "game/game.h"
#include "game/shuffle_moves.h"
#include "model/solver.h"
#include "shell/main_window.h"
#include "sound/sound_device.h"
#include "tests/manual_clock.h"
#include "view/fonts.h"
#include "view/picture_folder.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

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

// The child of `parent` named `name`, of class T; the test fails at once (throws) where there is
// none, rather than crashing on it later.
template <class T = QWidget>
T* named(const QObject* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// The secondary window named `name` (congrat, besttime, stepyshow) that is loaded now, or none.
// Windows already closed are let go first, as the event loop would, so none of them is found.
template <class T = QWidget>
T* loadedWindow(const QString& name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    T* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != name)
            continue;
        if (found || !qobject_cast<T*>(w))
            qFatal("more than one window named %s, or not a %s", qPrintable(name), T::staticMetaObject.className());
        found = qobject_cast<T*>(w);
    }
    return found;
}

// Records every picture the window reads from disk as "box=file", in order.
class LoadLog {
public:
    explicit LoadLog(const QWidget& window)
    {
        QObject::connect(named<PictureFolder>(&window, "pictures"), &PictureFolder::fileRead, &m_listening,
                         [this](const PictureBox* box, const QString& file) { m_entries << box->objectName() + "=" + file; });
    }
    QStringList take() { return std::exchange(m_entries, {}); }

private:
    QObject m_listening; // gone with the log, and its connection with it
    QStringList m_entries;
};

// Draws that pick moves 1, 4, 2, 5, 3, 6, ... over and over.
inline tessaro::Game::Draw cyclingDraws()
{
    return [n = 0]() mutable { return float((n++ * 3) % 6) / 6.0f + 0.01f; };
}

// A main window whose game and timers run on the test's clock, with known shuffle draws.
struct GameWindow {
    explicit GameWindow(tessaro::Game::Draw draw = cyclingDraws())
        : window(clock, std::move(draw))
    {
    }

    tessaro::Game& game() { return window.game(); }
    PictureBox* box(const QString& name) const { return named<PictureBox>(&window, name); }
    PictureBox* arrow(tessaro::TurnCommand c) const
    {
        return box(QString::fromLatin1(nameOf(c).data(), qsizetype(nameOf(c).size())));
    }
    CommandButton* button(const QString& name) const { return named<CommandButton>(&window, name); }
    TextBox* textBox(const QString& name) const { return named<TextBox>(&window, name); }
    SoundDevice* sound(const QString& name) const { return named<SoundDevice>(&window, name); }
    QString clockText() const { return textBox("time")->text(); }

    // New Game, Start and the whole shuffle: the clock's game begins.
    void playUntilShuffled()
    {
        game().newGame();
        game().start();
        clock.advance(700 * tessaro::ShuffleLength);
    }
    // Every move of a shortest solution but the last, which is returned.
    tessaro::TurnCommand turnToOneMoveFromSolved()
    {
        const std::vector<tessaro::TurnCommand> moves = tessaro::Solver::solveOptimally(game().board());
        for (size_t i = 0; i + 1 < moves.size(); ++i)
            game().turn(moves[i]);
        return moves.back();
    }

    ManualClock clock;
    MainWindow window;
};

// A timed game solved `seconds` into its clock; the name entry opens where that beats the tenth
// best time.
inline void solveIn(GameWindow& g, int seconds)
{
    g.playUntilShuffled();
    g.clock.advance(967LL * seconds);
    g.game().turn(g.turnToOneMoveFromSolved());
    QCOMPARE(g.game().phase(), tessaro::Phase::Solved);
    QCOMPARE(g.game().seconds(), seconds);
}
