#pragma once

// What Orca said, read from its debug log: with debugging on, Orca writes every utterance on a
// line of its own, "SPEECH OUTPUT: '<text>'", whether or not a speech server speaks it.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class OrcaSpeechLog {
public:
    explicit OrcaSpeechLog(QString path) : m_path(std::move(path)) {}

    // Takes in what Orca has written since the last read.
    void read();

    // Every utterance so far, in the order Orca said them.
    const QStringList& heard() const { return m_heard; }
    // The first utterance that no wait has passed over yet.
    qsizetype position() const { return m_position; }

    // Waits for an utterance from the position on that is `wanted`, and moves the position past
    // it; its index, or nothing (and the position unmoved) when none came in time.
    std::optional<qsizetype> waitFor(const std::function<bool(const QString&)>& wanted, int timeoutMs);

    // The text of one log line's utterance; empty when the line holds none.
    static QString utteranceOf(const QString& line);

private:
    QString m_path;
    qint64 m_readUpTo = 0;
    QByteArray m_unfinishedLine;
    QStringList m_heard;
    qsizetype m_position = 0;
};
