// The game clock: one tick of 967 ms counts one second, up to " 99: 59".
#include "shell/thegame.h"

#include "controls/text_box.h"
#include "game/arrow_orders.h"
#include "game/clock_text.h"

#include <QTimer>

using namespace tessaro;

void Thegame::counterTick()
{
    ++m_state.elapsedSeconds;
    // Past ClockLimit the display freezes on the limit's text rather than the count. The clock
    // also stops, the result box turns red and says Game over, and the arrows are disabled.
    if (m_state.elapsedSeconds > ClockLimit) {
        time->setText(QString::fromStdString(clockText(ClockLimit)));
        counter->stop();
        result->show();
        result->setAppearance(1);
        result->setBackColor(QColor(200, 10, 10));
        result->setBorderStyle(0);
        result->setText(tr("Game over"));
        result->setAccessibleName(result->text());
        setArrowsEnabled(false, PhaseArrowOrder);
        return;
    }
    time->setText(QString::fromStdString(clockText(m_state.elapsedSeconds)));
}
