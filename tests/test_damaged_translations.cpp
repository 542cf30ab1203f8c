// A damaged translation file never ends the game. Qt reads a .qm without checking it, and some
// damaged copies of the game's own once ended the program inside Qt's translation lookup; the
// program now hands Qt only a file whose bytes are the ones the build compiled.
//
// Copies of the German and French .qm files, damaged from a fixed seed (a byte or several in the
// header, the block lengths, the hash table, the messages, a text's length and the end; cuts), go
// through the program's own loading by the hundred, and a few of each kind drive the real
// program on an Xvfb of its own through the main window, the read-me, New Game and the Best
// Times window, whose title tells the language it speaks.
#include "e2e/game_folder.h"
#include "e2e/window_places.h"
#include "e2e/x_display.h"
#include "stderr_capture.h"

#include "shell/translations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <optional>
#include <set>

#include <sys/stat.h>

using namespace tessaro;

namespace {

constexpr TwipsRect HelpButton{515, 8040, 1575, 334};
constexpr TwipsRect ReadMeButton{515, 6720, 1575, 300};

// A .qm file: 16 bytes of magic, then blocks of a tag byte, a big-endian 32-bit length and that
// many bytes.
constexpr qsizetype MagicLength = 16;
constexpr char HashesTag = 0x42;
constexpr char MessagesTag = 0x69;

struct Block {
    char tag;
    qsizetype start; // of its length field; its bytes follow it
    qsizetype size;
};

qsizetype lengthAt(const QByteArray& qm, qsizetype at)
{
    const auto* b = reinterpret_cast<const uchar*>(qm.constData() + at);
    return qsizetype(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
}

std::vector<Block> blocksOf(const QByteArray& qm)
{
    std::vector<Block> blocks;
    for (qsizetype at = MagicLength; at + 5 <= qm.size(); at += 5 + blocks.back().size)
        blocks.push_back({qm[at], at + 1, lengthAt(qm, at + 1)});
    return blocks;
}

// The ways a copy is damaged; each changes what it touches.
enum class Damage { header, blockLength, hashTable, messages, textLength, end, severalBytes, cut };

const char* nameOf(Damage d)
{
    switch (d) {
    case Damage::header: return "a header byte";
    case Damage::blockLength: return "a block length";
    case Damage::hashTable: return "a hash table byte";
    case Damage::messages: return "a message byte";
    case Damage::textLength: return "a text's length";
    case Damage::end: return "a byte of the end";
    case Damage::severalBytes: return "several bytes";
    case Damage::cut: return "cut short";
    }
    return "";
}

constexpr Damage AllDamages[] = {Damage::header,     Damage::blockLength, Damage::hashTable,    Damage::messages,
                                 Damage::textLength, Damage::end,         Damage::severalBytes, Damage::cut};

qsizetype within(QRandomGenerator& random, qsizetype from, qsizetype to)
{
    return qsizetype(random.bounded(qint64(from), qint64(to)));
}

void flip(QByteArray& bytes, qsizetype at, QRandomGenerator& random)
{
    bytes[at] = char(bytes[at] ^ char(1 + random.bounded(255)));
}

// Where the length of each text of the messages lies. A message is a list of fields, each a tag
// byte, a 32-bit length and that many bytes (a translation, a source text, a context, a comment),
// and ends in a tag of its own.
std::vector<qsizetype> textLengthsOf(const QByteArray& qm, const Block& messages)
{
    constexpr char EndTag = 1;
    std::vector<qsizetype> lengths;
    for (qsizetype at = messages.start + 4; at < messages.start + 4 + messages.size;) {
        if (qm[at] == EndTag) {
            ++at;
            continue;
        }
        lengths.push_back(at + 1);
        at += 5 + lengthAt(qm, at + 1);
    }
    return lengths;
}

const Block& blockTagged(const std::vector<Block>& blocks, char tag)
{
    for (const Block& b : blocks)
        if (b.tag == tag)
            return b;
    qFatal("the .qm has no block tagged %x", tag);
}

QByteArray damaged(const QByteArray& qm, Damage damage, QRandomGenerator& random)
{
    const std::vector<Block> blocks = blocksOf(qm);
    QByteArray copy = qm;
    switch (damage) {
    case Damage::header:
        // The magic, and the first block's tag and length.
        flip(copy, within(random, 0, MagicLength + 5), random);
        break;
    case Damage::blockLength: {
        const Block& b = blocks[std::size_t(random.bounded(int(blocks.size())))];
        flip(copy, within(random, b.start, b.start + 4), random);
        break;
    }
    case Damage::hashTable:
    case Damage::messages: {
        const Block& b = blockTagged(blocks, damage == Damage::hashTable ? HashesTag : MessagesTag);
        flip(copy, within(random, b.start + 4, b.start + 4 + b.size), random);
        break;
    }
    case Damage::textLength: {
        const std::vector<qsizetype> lengths = textLengthsOf(qm, blockTagged(blocks, MessagesTag));
        const qsizetype length = lengths[std::size_t(random.bounded(int(lengths.size())))];
        flip(copy, within(random, length, length + 4), random);
        break;
    }
    case Damage::end:
        flip(copy, within(random, qm.size() - 16, qm.size()), random);
        break;
    case Damage::severalBytes: {
        // Each at a place of its own: two changes of one byte could undo each other.
        std::set<qsizetype> places;
        for (const std::size_t count = 2 + random.bounded(7); places.size() < count;)
            places.insert(within(random, 0, qm.size()));
        for (qsizetype at : places)
            flip(copy, at, random);
        break;
    }
    case Damage::cut:
        copy.truncate(within(random, 1, qm.size()));
        break;
    }
    return copy;
}

QByteArray builtTranslation(const QString& language)
{
    QFile f(QStringLiteral(TESSARO_GAME_DIR "/translations/tessaro_%1.qm").arg(language));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

struct TranslatedText {
    QString context;
    QString source;
    QString translation;
};

// Every text of a language's translation source.
std::vector<TranslatedText> textsOf(const QString& language)
{
    QFile ts(QStringLiteral(TESSARO_SOURCE_DIR "/translations/tessaro_%1.ts").arg(language));
    if (!ts.open(QIODevice::ReadOnly))
        return {};
    std::vector<TranslatedText> texts;
    QXmlStreamReader xml(&ts);
    TranslatedText text;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            text.context = xml.readElementText();
        else if (xml.name() == u"source")
            text.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            text.translation = xml.readElementText();
            texts.push_back(text);
        }
    }
    return texts;
}

// The texts that do not come out of `translator` as the translation source has them.
QStringList mistranslated(const QTranslator& translator, const std::vector<TranslatedText>& texts)
{
    QStringList wrong;
    for (const TranslatedText& t : texts) {
        const QString shown = translator.translate(t.context.toUtf8().constData(), t.source.toUtf8().constData());
        if (shown != t.translation)
            wrong << t.context + ": \"" + shown + "\"";
    }
    return wrong;
}

QString refusal(const QString& file, const QString& why)
{
    return "tessaro: cannot use translation " + file + ": " + why + "\n";
}

// The Best Times window's title in each language the test runs in.
QString bestTimesTitle(const QString& language)
{
    if (language == "de")
        return QStringLiteral("Bestzeiten");
    if (language == "fr")
        return QStringLiteral("Meilleurs temps");
    return QStringLiteral("Best Times");
}

} // namespace

class TestDamagedTranslations : public OwnDisplayTest {
    Q_OBJECT

    QTemporaryDir m_root; // the copy of the game folder the real program runs in
    bool m_copied = false;

    // The copy of the game folder, for the first run of the real program.
    bool prepareRuns(QString* why)
    {
        // The program is copied, not linked: it looks for its translations beside itself.
        if (!copyGameFolder(QStringLiteral(TESSARO_GAME_DIR), m_root.path(), why))
            return false;
        if (!QDir(m_root.path()).mkpath("game/translations") || !QDir(m_root.path()).mkpath("config")) {
            *why = "cannot make the folders in " + m_root.path();
            return false;
        }
        m_copied = true;
        return true;
    }

private slots:
    // Copy after copy through the program's own loading: none is taken, each is named on
    // standard error, and the game speaks English.
    void everyDamagedCopyIsRefused()
    {
        constexpr int CopiesOfEachDamage = 50;
        for (const QString language : {"de", "fr"}) {
            const QByteArray qm = builtTranslation(language);
            QVERIFY2(!qm.isEmpty(), qPrintable("the build made no tessaro_" + language + ".qm"));
            const QLocale locale(language);
            QTemporaryDir folder;
            const QString file = folder.filePath("tessaro_" + language + ".qm");
            QRandomGenerator random(language == "de" ? 1871 : 1958);
            for (Damage d : AllDamages)
                for (int n = 0; n < CopiesOfEachDamage; ++n) {
                    const QByteArray copy = damaged(qm, d, random);
                    QVERIFY(write(file, copy));
                    std::unique_ptr<QTranslator> translator;
                    const QString said = stderrOf([&] { translator = gameTranslation(locale, {folder.path()}); });
                    const QString what = QStringLiteral("%1, %2, copy %3").arg(language, nameOf(d)).arg(n);
                    QVERIFY2(!translator, qPrintable(what + " was taken"));
                    QVERIFY2(said == refusal(file, "not the file this program was built with"),
                             qPrintable(what + ": " + said));
                }
        }
    }

    // What stands under a translation's name, and where: the build's own file is taken (and
    // speaks its language, with de_AT finding German), anything else is refused, saying why, or
    // when missing from every folder, silently not there.
    void whatIsTaken_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QString>("refused"); // why, on standard error; empty when nothing is said
        QTest::addColumn<bool>("taken");
        QTest::newRow("the German file") << "de_DE" << "tessaro_de.qm" << "" << true;
        QTest::newRow("the German file for de_AT") << "de_AT" << "tessaro_de.qm" << "" << true;
        QTest::newRow("the French file") << "fr_FR" << "tessaro_fr.qm" << "" << true;
        QTest::newRow("the German file in the second folder") << "de_DE" << "second: tessaro_de.qm" << "" << true;
        QTest::newRow("a language the game does not speak") << "es_ES" << "tessaro_de.qm" << "" << false;
        QTest::newRow("missing from every folder") << "de_DE" << "nothing" << "" << false;
        QTest::newRow("the French file under the German name") << "de_DE" << "tessaro_fr.qm"
                                                                << "not the file this program was built with" << false;
        QTest::newRow("empty") << "de_DE" << "empty" << "not the file this program was built with" << false;
        QTest::newRow("a folder") << "de_DE" << "folder" << "not a regular file" << false;
        QTest::newRow("a pipe") << "de_DE" << "pipe" << "not a regular file" << false;
        QTest::newRow("a link to /dev/zero") << "de_DE" << "link to /dev/zero" << "not a regular file" << false;
        QTest::newRow("1 GB") << "de_DE" << "1 GB" << "larger than any translation of the game" << false;
    }
    void whatIsTaken()
    {
        QFETCH(QString, locale);
        QFETCH(QString, placed);
        QFETCH(QString, refused);
        QFETCH(bool, taken);
        QTemporaryDir root;
        const QDir first(root.filePath("first")), second(root.filePath("second"));
        QVERIFY(first.mkpath(".") && second.mkpath("."));
        const QString language = QLocale(locale).language() == QLocale::French ? "fr" : "de";
        const QString file = first.filePath("tessaro_" + language + ".qm");
        const QByteArray fileName = QFile::encodeName(file);
        if (placed == "second: tessaro_de.qm")
            QVERIFY(write(second.filePath("tessaro_de.qm"), builtTranslation("de")));
        else if (placed.startsWith("tessaro_"))
            QVERIFY(write(file, builtTranslation(placed.mid(8, 2))));
        else if (placed == "empty")
            QVERIFY(write(file, {}));
        else if (placed == "folder")
            QVERIFY(first.mkdir(QFileInfo(file).fileName()));
        else if (placed == "pipe")
            QCOMPARE(::mkfifo(fileName.constData(), 0644), 0);
        else if (placed == "link to /dev/zero")
            QVERIFY(QFile::link("/dev/zero", file));
        else if (placed == "1 GB") {
            QFile big(file);
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(1) << 30));
        }

        std::unique_ptr<QTranslator> translator;
        const QString said =
            stderrOf([&] { translator = gameTranslation(QLocale(locale), {first.path(), second.path()}); });
        QCOMPARE(said, refused.isEmpty() ? QString() : refusal(file, refused));
        QCOMPARE(bool(translator), taken);
        if (translator) {
            const std::vector<TranslatedText> texts = textsOf(language);
            QVERIFY(!texts.empty());
            const QStringList wrong = mistranslated(*translator, texts);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        }
    }

    // The real program under two damaged copies of each kind in each language, and under the
    // real file: no copy ends it, and it speaks English under each, its language under the real one.
    void theRealGameRuns_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("qm");
        QTest::addColumn<bool>("refused");
        for (const QString language : {"de", "fr"}) {
            const QByteArray qm = builtTranslation(language);
            QVERIFY2(!qm.isEmpty(), qPrintable("the build made no tessaro_" + language + ".qm"));
            QRandomGenerator random(language == "de" ? 1917 : 1789);
            QTest::addRow("%s, the real file", qPrintable(language)) << language << qm << false;
            for (Damage d : AllDamages)
                for (int n = 1; n <= 2; ++n)
                    QTest::addRow("%s, %s, %d", qPrintable(language), nameOf(d), n)
                        << language << damaged(qm, d, random) << true;
        }
    }
    void theRealGameRuns()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, qm);
        QFETCH(bool, refused);
        QString why;
        QVERIFY2(m_copied || prepareRuns(&why), qPrintable(why));
        const QDir game(m_root.filePath("game"));
        const QString file = game.filePath("translations/tessaro_" + language + ".qm");
        QVERIFY(write(file, qm));

        QProcess program;
        QProcessEnvironment env;
        // Empty, they count as unset: the language is LANG's.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.insert(QLatin1String(name), QString());
        env.insert("LANG", language == "de" ? "de_DE.UTF-8" : "fr_FR.UTF-8");
        QVERIFY2(startGame(program, *m_x, game.filePath("tessaro"), game.path(), m_root.path(), env),
                 qPrintable(program.errorString()));
        const auto kill = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(5000);
        });
        auto said = [&] { return QString::fromLocal8Bit(program.readAll().left(3000)); };
        auto alive = [&] {
            return program.state() == QProcess::Running
                ? QString()
                : QStringLiteral("the game ended (%1, status %2); it said: %3")
                      .arg(program.exitStatus() == QProcess::CrashExit ? "crashed" : "exited")
                      .arg(program.exitCode())
                      .arg(said());
        };

        const auto welcome = m_x->waitForWindow("Tessaro", WelcomeSize, 20000);
        QVERIFY2(welcome, qPrintable("no welcome window; " + alive()));
        m_x->click(welcome->geometry.topLeft() + pixels(LoadTheGame).center());
        const auto main = m_x->waitForWindow("Tessaro", MainSize, 10000);
        QVERIFY2(main, qPrintable("no main window; " + alive()));
        const QPoint at = main->geometry.topLeft();

        // Help, then Read me: the read-me text, most of the translation at once; then New Game
        // and the Best Times window, which can only come once all that is done.
        m_x->click(at + pixels(HelpButton).center());
        m_x->click(at + pixels(ReadMeButton).center());
        m_x->click(at + pixels(NewGame).center());
        m_x->click(at + pixels(BestTimesButton).center());
        const QString title = bestTimesTitle(refused ? QStringLiteral("en") : language);
        QVERIFY2(m_x->waitForWindow(title, BestTimesSize, 10000),
                 qPrintable("no \"" + title + "\" window; " + alive()));

        m_x->click(at + pixels(Quit).center());
        QVERIFY2(program.waitForFinished(10000), "Quit did not end the game");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString output = said();
        QVERIFY2(output.contains(refusal(file, "not the file this program was built with")) == refused,
                 qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(TestDamagedTranslations)
#include "test_damaged_translations.moc"
