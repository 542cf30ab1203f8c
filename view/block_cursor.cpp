/*
 * BlockCursor is an invisible widget that takes keyboard focus and that a screen reader reads as a
 * table. Its constructor registers that table reading, adds a SpokenNotice that announces words,
 * and lets mouse events pass through to the cubes below. The arrow keys move a row and column
 * cursor within 1 to 3 and emit cursorMoved; other keys, and arrows held with Ctrl, Alt or Meta,
 * go to QWidget.
 */
#include "view/block_cursor.h"

#include "controls/accessibility.h"
#include "controls/spoken_notice.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

AccessibleKind blockReading(const QWidget*) { return {QAccessible::Table}; }

} // namespace

BlockCursor::BlockCursor(QWidget* parent)
    : QWidget(parent)
{
    // A static initialiser calls readAs once per process, on whichever BlockCursor is built first.
    static const bool readable = (readAs("BlockCursor", blockReading), true);
    Q_UNUSED(readable);
    //: Where a screen reader finds what the game last said.
    m_notice = new SpokenNotice(tr("Messages"), this);
    setObjectName(QStringLiteral("block"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    //: The nine cubes as one control, for a screen reader.
    setAccessibleName(tr("Block"));
}

void BlockCursor::say(const QString& words)
{
    m_notice->say(words);
}

void BlockCursor::keyPressEvent(QKeyEvent* event)
{
    int rows = 0, columns = 0;
    switch (event->key()) {
    case Qt::Key_Up: rows = -1; break;
    case Qt::Key_Down: rows = 1; break;
    case Qt::Key_Left: columns = -1; break;
    case Qt::Key_Right: columns = 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Clamping keeps the cursor on the 3x3 block: Up at row 1 leaves it at row 1, and cursorMoved
    // is still emitted.
    m_cursor = {std::clamp(m_cursor.row + rows, 1, 3), std::clamp(m_cursor.column + columns, 1, 3)};
    emit cursorMoved(m_cursor);
}
