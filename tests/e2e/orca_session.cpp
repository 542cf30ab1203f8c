#include "orca_session.h"

#include "x_display.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString AtSpiBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

// Orca's own command, run with three changes. Orca 43 refuses to start while any process of the
// user is named orca, on whatever bus, and names itself so: on a shared machine another
// session's Orca would stop this one, and this one theirs. Its debug log is written line by
// line, so that each utterance can be read as soon as it is said.
const char* const Launcher = R"(import builtins, sys, types
command = types.ModuleType("orca_command")
command.__file__ = "%1"
with open("%1") as source:
    exec(compile(source.read(), "%1", "exec"), command.__dict__)
command.otherOrcas = lambda: []
command.setProcessName = lambda name: False
command.open = lambda path, mode="r": builtins.open(path, mode, buffering=1)
sys.exit(command.main())
)";

// Speech on, and nothing that looks for hardware: no braille display, no sound. Keys are not
// echoed, so that the log holds only what the program makes Orca say. With a settings file
// present, Orca takes this for a set-up user and asks nothing.
const char* const Settings = R"({"general": {"enableSpeech": true, "enableBraille": false, "enableSound": false,
             "enableKeyEcho": false, "startingProfile": ["Default", "default"],
             "activeProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
)";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void end(QProcess& p, int graceMs)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(graceMs)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

} // namespace

QString OrcaSession::missingTools(const QString& python)
{
    QStringList missing;
    if (QStandardPaths::findExecutable("orca").isEmpty())
        missing << "orca";
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
        missing << "dbus-daemon";
    if (!QFile::exists(AtSpiBusLauncher))
        missing << AtSpiBusLauncher;
    if (python.isEmpty() || QProcess::execute(python, {"-c", "import pyatspi"}) != 0)
        missing << "python3-pyatspi";
    return missing.join(", ");
}

OrcaSession::OrcaSession(QString folder, QString python)
    : m_folder(std::move(folder)),
      m_python(std::move(python)),
      m_speech(std::make_unique<OrcaSpeechLog>(m_folder + "/orca-debug.log"))
{
}

OrcaSession::~OrcaSession() { stop(); }

bool OrcaSession::start(const XDisplay& display, QString* why)
{
    if (!startBuses(why) || !startOrca(display, why))
        return false;
    if (!m_speech->waitFor([](const QString& said) { return said.startsWith("Screen reader on"); }, 60000)) {
        *why = "Orca did not say it is on. Its console: " + console();
        return false;
    }
    return true;
}

bool OrcaSession::startBuses(QString* why)
{
    // The buses leave the X display alone, and keep their sockets in a runtime folder of their
    // own; settings stay in memory.
    const QString runtime = m_folder + "/run";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_busEnvironment = QProcessEnvironment::systemEnvironment();
    m_busEnvironment.remove("DISPLAY");
    m_busEnvironment.remove("AT_SPI_BUS_ADDRESS");
    m_busEnvironment.insert("XDG_RUNTIME_DIR", runtime);
    m_busEnvironment.insert("GSETTINGS_BACKEND", "memory");

    m_sessionBus.setProcessEnvironment(m_busEnvironment);
    m_sessionBus.setChildProcessModifier(dieWithTheTest);
    m_sessionBus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!m_sessionBus.waitForStarted(5000)) {
        *why = "dbus-daemon: " + m_sessionBus.errorString();
        return false;
    }
    for (int i = 0; i < 100 && !m_sessionBus.canReadLine(); ++i)
        m_sessionBus.waitForReadyRead(100);
    if (!m_sessionBus.canReadLine()) {
        *why = "dbus-daemon named no address";
        return false;
    }
    m_busEnvironment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLatin1(m_sessionBus.readLine().trimmed()));

    m_accessibilityBus.setProcessEnvironment(m_busEnvironment);
    m_accessibilityBus.setChildProcessModifier(dieWithTheTest);
    m_accessibilityBus.start(AtSpiBusLauncher, {"--launch-immediately"});
    if (!m_accessibilityBus.waitForStarted(5000)) {
        *why = "at-spi-bus-launcher: " + m_accessibilityBus.errorString();
        return false;
    }
    return true;
}

bool OrcaSession::startOrca(const XDisplay& display, QString* why)
{
    const QString orca = QStandardPaths::findExecutable("orca");
    const QDir folder(m_folder);
    // Without a speech server Orca can hang on speech-dispatcher's module; without the module it
    // still logs every utterance.
    if (!folder.mkpath("orca-prefs") || !folder.mkpath("no-speech-server/speechd")
        || !writeFile(folder.filePath("orca-prefs/user-settings.conf"), Settings)
        || !writeFile(folder.filePath("no-speech-server/speechd/__init__.py"),
                      "raise ImportError('no speech server for this test')\n")) {
        *why = "cannot write Orca's files in " + m_folder;
        return false;
    }
    QProcessEnvironment env = display.environment(m_busEnvironment);
    env.insert("PYTHONPATH", folder.filePath("no-speech-server"));
    m_orca.setProcessEnvironment(env);
    m_orca.setWorkingDirectory(m_folder);
    m_orca.setProcessChannelMode(QProcess::MergedChannels);
    m_orca.setChildProcessModifier(dieWithTheTest);
    m_orca.start(m_python, {"-c", QString::fromLatin1(Launcher).arg(orca), "--debug-file",
                            folder.filePath("orca-debug.log"), "-u", folder.filePath("orca-prefs")});
    if (!m_orca.waitForStarted(5000)) {
        *why = "Orca: " + m_orca.errorString();
        return false;
    }
    return true;
}

void OrcaSession::stop()
{
    // Orca may take its time saying goodbye, or hang doing so.
    end(m_orca, 5000);
    end(m_accessibilityBus, 5000);
    end(m_sessionBus, 5000);
}

QProcessEnvironment OrcaSession::programEnvironment() const
{
    QProcessEnvironment env;
    env.insert("DBUS_SESSION_BUS_ADDRESS", m_busEnvironment.value("DBUS_SESSION_BUS_ADDRESS"));
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    return env;
}

QString OrcaSession::console()
{
    return QString::fromLocal8Bit(m_orca.readAll());
}
