#include "view/block_cursor.h"

#include "controls/accessibility.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

AccessibleKind blockReading(const QWidget*) { return {QAccessible::Table}; }

// Shown, it tells a screen reader its name, wherever the focus is.
class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};
AccessibleKind noticeReading(const QWidget*) { return {QAccessible::Notification}; }

} // namespace

BlockCursor::BlockCursor(QWidget* parent)
    : QWidget(parent)
{
    static const bool readable = (readAs("BlockCursor", blockReading), readAs("SpokenNotice", noticeReading), true);
    Q_UNUSED(readable);
    m_notice = new SpokenNotice(this);
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_notice->setGeometry(0, 0, 1, 1);
    m_notice->hide();
    setObjectName(QStringLiteral("block"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    //: The nine cubes as one control, for a screen reader.
    setAccessibleName(tr("Block"));
}

void BlockCursor::say(const QString& words)
{
    // A screen reader speaks a change of the focused control's description. Taken back at once,
    // the next words are always a change, and the focus arriving later finds nothing stale.
    m_notice->hide();
    m_notice->setAccessibleName(words);
    m_notice->show();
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
    m_cursor = {std::clamp(m_cursor.row + rows, 1, 3), std::clamp(m_cursor.column + columns, 1, 3)};
    emit cursorMoved(m_cursor);
}

#include "block_cursor.moc"
