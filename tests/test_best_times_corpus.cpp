// Replays the saved fuzz corpus through the fuzz entry point; any broken rule aborts.
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdint>

// The fuzz target linked into this test defines this entry point. Each saved input must make it
// return 0; any other result fails that input's row.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

class TestBestTimesCorpus : public QObject {
    Q_OBJECT
private slots:
    void savedInput_data()
    {
        QTest::addColumn<QString>("path");
        // TESSARO_FUZZ_CORPUS is a folder path set at build time. Sorting by name gives the rows
        // the same order on every run.
        const QDir corpus(QStringLiteral(TESSARO_FUZZ_CORPUS));
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        // If the folder is missing or empty, the test fails here instead of passing with no rows
        // at all.
        QVERIFY2(!names.isEmpty(), "the saved corpus is missing");
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }
    void savedInput()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        std::size_t(bytes.size())),
                 0);
    }
};

QTEST_GUILESS_MAIN(TestBestTimesCorpus)
#include "test_best_times_corpus.moc"
