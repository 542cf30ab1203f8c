#include "controls/spoken_notice.h"

#include "controls/accessibility.h"

namespace {

class SpokenMessage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

AccessibleKind barReading(const QWidget*) { return {QAccessible::StatusBar}; }
AccessibleKind messageReading(const QWidget*) { return {QAccessible::Notification}; }

// Nothing to see or click: it paints nothing, and a pixel of it lets the pointer through.
void unseen(QWidget* w)
{
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setGeometry(0, 0, 1, 1);
    w->hide();
}

} // namespace

SpokenNotice::SpokenNotice(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    // Before anything that makes its interface, which a screen reader keeps.
    static const bool readable = (readAs("SpokenNotice", barReading), readAs("SpokenMessage", messageReading), true);
    Q_UNUSED(readable);
    setAccessibleName(name);
    unseen(this);
    for (QWidget*& message : m_messages) {
        message = new SpokenMessage(this);
        unseen(message);
    }
}

void SpokenNotice::say(const QString& words)
{
    // One message shows at a time; the last one hidden now is still read with its own words.
    for (QWidget* message : m_messages)
        message->hide();
    if (words.isEmpty())
        return;
    show();
    QWidget* message = m_messages[m_next];
    m_next = (m_next + 1) % m_messages.size();
    message->setAccessibleName(words);
    message->show();
}

#include "spoken_notice.moc"
