#include "controls/spoken_notice.h"

#include "controls/accessibility.h"

namespace {

AccessibleKind noticeReading(const QWidget*) { return {QAccessible::Notification}; }

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent)
    : QWidget(parent)
{
    static const bool readable = (readAs("SpokenNotice", noticeReading), true);
    Q_UNUSED(readable);
    // Nothing to see or click: it paints nothing, and a pixel of it lets the pointer through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

void SpokenNotice::say(const QString& words)
{
    // Hidden first, so that the same words again are spoken again.
    hide();
    setAccessibleName(words);
    setVisible(!words.isEmpty());
}
