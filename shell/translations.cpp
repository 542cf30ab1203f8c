#include "shell/translations.h"

#include "files/regular_file.h"
#include "shell/built_translations.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstring>

namespace {

// Far more than a translation of the game's could hold; a longer file is not one of them.
constexpr std::size_t LargestTranslation = 4 << 20;

// A translator over bytes it keeps: Qt looks texts up where the bytes lie, for as long as the
// translator lives.
class CheckedTranslator : public QTranslator {
public:
    explicit CheckedTranslator(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
    }
    ~CheckedTranslator() override
    {
        // Out of the application's list before the bytes go.
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(this);
    }

    bool loadBytes()
    {
        return load(reinterpret_cast<const uchar*>(m_bytes.constData()), int(m_bytes.size()));
    }

private:
    const QByteArray m_bytes;
};

// The translation the build compiled for `locale`: its languages and their shorter forms are
// tried in turn, as Qt would, so that de_AT finds tessaro_de.qm.
const BuiltTranslation* builtTranslationFor(const QLocale& locale)
{
    for (QString language : locale.uiLanguages()) {
        language = language.toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
        for (;;) {
            const QString name = QStringLiteral("tessaro_%1.qm").arg(language);
            for (const BuiltTranslation& built : builtTranslations())
                if (name == QLatin1String(built.fileName))
                    return &built;
            const qsizetype shorter = language.lastIndexOf(QLatin1Char('_'));
            if (shorter <= 0)
                break;
            language.truncate(shorter);
        }
    }
    return nullptr;
}

void refuse(const QString& file, const QString& why)
{
    std::fprintf(stderr, "tessaro: cannot use translation %s: %s\n", qPrintable(file), qPrintable(why));
}

bool installFrom(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Tries the locale's languages and their shorter forms: de_AT finds qtbase_de.qm.
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

} // namespace

std::unique_ptr<QTranslator> gameTranslation(const QLocale& locale, const QStringList& folders)
{
    const BuiltTranslation* built = builtTranslationFor(locale);
    if (!built)
        return nullptr;
    for (const QString& folder : folders) {
        const QString file = QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(built->fileName));
        // Read once, checked, and those very bytes handed to Qt: nothing can take the file's
        // place in between.
        using tessaro::FileRead;
        const FileRead read = tessaro::readRegularFile(QFile::encodeName(file).toStdString(), LargestTranslation,
                                                       tessaro::PastTheLimit::refuse);
        switch (read.outcome) {
        case FileRead::Outcome::missing:
            continue;
        case FileRead::Outcome::notAFile:
            refuse(file, QStringLiteral("not a regular file"));
            return nullptr;
        case FileRead::Outcome::tooLarge:
            refuse(file, QStringLiteral("larger than any translation of the game"));
            return nullptr;
        case FileRead::Outcome::failed:
            refuse(file, QString::fromLocal8Bit(std::strerror(read.error)));
            return nullptr;
        case FileRead::Outcome::read:
            break;
        }
        QByteArray bytes = QByteArray::fromStdString(read.bytes);
        if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != QByteArrayView(built->sha256)) {
            refuse(file, QStringLiteral("not the file this program was built with"));
            return nullptr;
        }
        auto translator = std::make_unique<CheckedTranslator>(std::move(bytes));
        if (!translator->loadBytes()) {
            refuse(file, QStringLiteral("not a translation Qt can read"));
            return nullptr;
        }
        return translator;
    }
    return nullptr;
}

void installTranslations(const QStringList& folders)
{
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return;
    if (std::unique_ptr<QTranslator> translator = gameTranslation(locale, folders)) {
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator.release());
    }
    installFrom(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
