#pragma once

#include "model/board.h"
#include "view/arrow_orders.h"

#include <QObject>
#include <QStringList>

#include <array>

class PictureBox;
class QKeyEvent;

// The twelve arrows: the border under the pointer, the pressed look, the practice hint's mark,
// and the turn each asks for. A key stands for each arrow and does what the mouse does there:
// pressing it is a press on its arrow, letting it go is the release and the click, so a disabled
// arrow ignores its key as it ignores the mouse.
class ArrowPad : public QObject {
    Q_OBJECT
public:
    // The arrows in TurnCommand order; the window that places them owns them.
    ArrowPad(const std::array<PictureBox*, tessaro::TurnCommandCount>& arrows, QObject* parent);

    PictureBox* arrow(tessaro::TurnCommand command) const { return m_arrows[static_cast<int>(command)]; }

    // All twelve switched together, in the given order.
    void setEnabled(bool enabled, const tessaro::ArrowOrder& order);
    // The pointer left for the background, a front face, the corner or the right strip.
    void clearBorders();
    // The look of a press on an arrow and of its release.
    void showPressed(tessaro::TurnCommand command);
    void showReleased(tessaro::TurnCommand command);
    // The practice hint's arrow: a border, and its tooltip saying how far solved is.
    void markHint(tessaro::TurnCommand command, const QString& text);
    void unmarkHint(tessaro::TurnCommand command);

    // Keyboard play: true when the key stands for an arrow (whether or not it turned one).
    bool keyPressed(const QKeyEvent* event);
    bool keyReleased(const QKeyEvent* event);

signals:
    // A press on the arrow ended, on it or elsewhere.
    void released(tessaro::TurnCommand command);
    // A press and a release on the same arrow: the turn it stands for.
    void clicked(tessaro::TurnCommand command);

private:
    std::array<PictureBox*, tessaro::TurnCommandCount> m_arrows;
};

// The twelve turn keys in TurnCommand order, as the player's keyboard labels them now (on a US
// keyboard Q W E A S D 1 2 3 Z X C; on a French one A Z E Q S D 1 2 3 W X C).
QStringList turnKeyCaps();
