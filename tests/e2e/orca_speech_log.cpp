#include "orca_speech_log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

void OrcaSpeechLog::read()
{
    QFile log(m_path);
    if (!log.open(QIODevice::ReadOnly) || !log.seek(m_readUpTo))
        return;
    const QByteArray fresh = log.readAll();
    m_readUpTo += fresh.size();
    m_unfinishedLine += fresh;
    // Orca may be halfway through a line; its end comes with the next read.
    const qsizetype lastEnd = m_unfinishedLine.lastIndexOf('\n');
    if (lastEnd < 0)
        return;
    for (const QByteArray& line : m_unfinishedLine.left(lastEnd).split('\n')) {
        const QString said = utteranceOf(QString::fromUtf8(line));
        if (!said.isEmpty())
            m_heard << said;
    }
    m_unfinishedLine.remove(0, lastEnd + 1);
}

std::optional<qsizetype> OrcaSpeechLog::waitFor(const std::function<bool(const QString&)>& wanted, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    qsizetype looked = m_position;
    for (;;) {
        read();
        for (; looked < m_heard.size(); ++looked) {
            if (wanted(m_heard[looked])) {
                m_position = looked + 1;
                return looked;
            }
        }
        if (clock.elapsed() > timeoutMs)
            return std::nullopt;
        QTest::qWait(50);
    }
}

QString OrcaSpeechLog::utteranceOf(const QString& line)
{
    // "12:00:01.5 - SPEECH OUTPUT: 'Block.'{'established': False}", where the voice, if not the
    // default, stands as " voice=name" before the braces.
    static const QRegularExpression utterance(QStringLiteral("SPEECH OUTPUT: '(.*)'(?: voice=\\S+)?\\{.*\\}$"));
    return utterance.match(line).captured(1);
}
