#include "game/clock_text.h"
#include "game/shuffle_moves.h"

#include <QTest>

using namespace tessaro;

class TestClockAndShuffleRules : public QObject {
    Q_OBJECT
private slots:
    void clockText_data()
    {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << " 00: 01";
        QTest::newRow("65") << 65 << " 01: 05";
        QTest::newRow("307") << 307 << " 05: 07";
        QTest::newRow("599") << 599 << " 09: 59";
        QTest::newRow("600") << 600 << " 10: 00";
        QTest::newRow("659") << 659 << " 10: 59";
        QTest::newRow("660") << 660 << " 11: 00";
        QTest::newRow("754") << 754 << " 12: 34";
        QTest::newRow("5999") << 5999 << " 99: 59";
    }
    void clockText()
    {
        QFETCH(int, elapsed);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(tessaro::clockText(elapsed)), text);
    }

    void drawsMapEvenlyOntoSixMoves()
    {
        // Each sixth of [0, 1) picks one k; the largest float below 1 still gives 6.
        QCOMPARE(shuffleChoice(0.0f), 1);
        QCOMPARE(shuffleChoice(0.1666f), 1);
        QCOMPARE(shuffleChoice(0.1667f), 2);
        QCOMPARE(shuffleChoice(0.5f), 4);
        QCOMPARE(shuffleChoice(0.99999994f), 6);
        int counts[7] = {};
        for (int i = 0; i < (1 << 12); ++i)
            ++counts[shuffleChoice(float(i) / float(1 << 12))];
        for (int k = 1; k <= 6; ++k)
            QVERIFY(qAbs(counts[k] - (1 << 12) / 6) <= 1);
        for (int i = 0; i < 1000; ++i) {
            const float r = reseededUniformDraw();
            QVERIFY(r >= 0.0f && r < 1.0f);
        }
    }

    void moveTables()
    {
        const char* rows[6] = {"dn1", "dn2", "dn3", "up1", "up2", "up3"};
        const char* columns[6] = {"lft1", "lft2", "lft3", "rt1", "rt2", "rt3"};
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(nameOf(rowShuffleMove(k)), std::string_view(rows[k - 1]));
            QCOMPARE(nameOf(columnShuffleMove(k)), std::string_view(columns[k - 1]));
        }
        QCOMPARE(shuffleBarWidth(1), 3900);
        QCOMPARE(shuffleBarWidth(39), 100);
    }
};

QTEST_APPLESS_MAIN(TestClockAndShuffleRules)
#include "test_clock_and_shuffle_rules.moc"
