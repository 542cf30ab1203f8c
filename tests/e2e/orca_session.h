#pragma once

// Orca, the screen reader, listening on a session bus and an accessibility bus of the test's own
// on one X display, with no speech server: what it says is read from its debug log.
#include "orca_speech_log.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <memory>

class XDisplay;

class OrcaSession {
public:
    // What is missing for a session on this machine (Orca, the buses, the system's Python);
    // empty when nothing is.
    static QString missingTools(const QString& python);

    // Keeps its buses' runtime files, Orca's settings and its log under `folder`.
    OrcaSession(QString folder, QString python);
    ~OrcaSession();
    OrcaSession(const OrcaSession&) = delete;
    OrcaSession& operator=(const OrcaSession&) = delete;

    // Starts the buses and Orca, and waits until Orca says it is on; false, saying why, when it
    // does not come up.
    bool start(const XDisplay& display, QString* why);
    // Orca, then the buses.
    void stop();

    // What a program needs in its environment to be heard: this session's bus, and Qt's bridge to
    // the accessibility bus switched on.
    QProcessEnvironment programEnvironment() const;

    OrcaSpeechLog& speech() { return *m_speech; }
    // What Orca wrote on its standard output and error, for a failure message.
    QString console();

private:
    bool startBuses(QString* why);
    bool startOrca(const XDisplay& display, QString* why);

    QString m_folder;
    QString m_python;
    QProcessEnvironment m_busEnvironment;
    QProcess m_sessionBus;
    QProcess m_accessibilityBus;
    QProcess m_orca;
    std::unique_ptr<OrcaSpeechLog> m_speech;
};
