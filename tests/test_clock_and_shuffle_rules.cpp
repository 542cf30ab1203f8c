#include "game/clock_text.h"
#include "game/shuffle_moves.h"

#include <QTest>

#include <set>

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
    }

    // Row ticks turn rows and column ticks columns, and each of the six moves of its kind
    // can come up.
    void eachTickTurnsItsOwnKindOfLine()
    {
        std::set<TurnCommand> rows, columns;
        for (int k = 1; k <= 6; ++k) {
            QVERIFY(lineOf(rowShuffleMove(k)).isRow);
            QVERIFY(!lineOf(columnShuffleMove(k)).isRow);
            rows.insert(rowShuffleMove(k));
            columns.insert(columnShuffleMove(k));
        }
        QCOMPARE(rows.size(), std::size_t(6));
        QCOMPARE(columns.size(), std::size_t(6));
    }

    // The bar loses the same width at every tick and is gone at the last.
    void theBarShrinksEvenlyToNothing()
    {
        const int step = shuffleBarWidth(0) / ShuffleLength;
        QVERIFY(step > 0);
        for (int n = 1; n <= ShuffleLength; ++n)
            QCOMPARE(shuffleBarWidth(n), shuffleBarWidth(n - 1) - step);
        QCOMPARE(shuffleBarWidth(ShuffleLength), 0);
    }
};

QTEST_APPLESS_MAIN(TestClockAndShuffleRules)
#include "test_clock_and_shuffle_rules.moc"
