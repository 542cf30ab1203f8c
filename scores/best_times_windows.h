#pragma once

#include "scores/best_times_file.h"
#include "scores/patient_save.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

class BestTimesWindows;
class CommandButton;
class TextBox;
class QGroupBox;
class QLabel;
class SpokenNotice;

// The name-entry window: opens when a solved game beats the tenth best time.
class NameEntryWindow : public QWidget {
    Q_OBJECT
public:
    explicit NameEntryWindow(BestTimesWindows& windows);

    QLabel* congratlabel = nullptr;
    TextBox* bestrecord = nullptr;
    CommandButton* okrecord = nullptr;
    // Why the last OK could not save the time; hidden while there is nothing to say.
    QLabel* notsaved = nullptr;

    // The time of the game that opened the window. The main window stays usable, so by the
    // time OK is pressed New Game may have set the clock back to 0.
    std::int16_t qualifyingSeconds = 0;

    void okrecordClick();
    // Shows why the time could not be saved, and has a screen reader speak it; empty: nothing
    // to say.
    void sayNotSaved(const QString& why);

signals:
    // Closed with its close box; the next opening loads it afresh.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape: as the close box, nothing recorded.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void saveFinished(const tessaro::BestTimesSave& save);

    BestTimesWindows& m_windows;
    PatientSave m_save;
    // Draws nothing; shown anew with each reason in `notsaved`, it has a screen reader speak it.
    // Made with the first reason.
    SpokenNotice* m_notSavedNotice = nullptr;
};

// The Best Times window: the ten records as two columns, read from the file when it loads.
class BestTimesWindow : public QWidget {
    Q_OBJECT
public:
    BestTimesWindow();

    QGroupBox* Frame1 = nullptr;
    // Text[0..9] are Text1..Text10 (names), Text[10..19] are Text11..Text20 (times).
    std::array<TextBox*, 20> Text{};
    CommandButton* resetscore = nullptr;
    CommandButton* okscores = nullptr;
    // Opens the statistics of every game played, which the main window keeps.
    CommandButton* statistics = nullptr;
    // Why the last Reset Scores could not reset, below the buttons; hidden while there is
    // nothing to say.
    QLabel* notreset = nullptr;

    void okscoresClick();
    void resetscoreClick();

signals:
    // Closed, by its close box or by the program; the next showing reads the file again.
    void unloaded();
    void statisticsAsked();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape: as OK.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void resetFinished(const tessaro::BestTimesSave& save);
    void sayNotReset(const QString& why);

    PatientSave m_reset;
};

// The two windows of the best times, each loaded on first use and gone with the main window.
class BestTimesWindows : public QObject {
    Q_OBJECT
public:
    // `owner` is the main window: the windows go with it at the latest.
    explicit BestTimesWindows(QWidget* owner);

    NameEntryWindow* nameEntry() const { return m_nameEntry; }
    BestTimesWindow* bestTimes() const { return m_bestTimes; }

    // A solved game beat the tenth best time in `seconds`.
    void openNameEntry(std::int16_t seconds);
    // Enable and show, loading the window first when it is not loaded.
    void showBestTimes();
    // Unload, so the next showing reads the file afresh.
    void closeBestTimes();

signals:
    // A Best Times window was loaded; the main window passes M on from it.
    void bestTimesLoaded(QWidget* window);
    // Its Statistics button was pressed.
    void statisticsAsked();

private:
    QWidget* m_owner;
    QPointer<NameEntryWindow> m_nameEntry;
    QPointer<BestTimesWindow> m_bestTimes;
};

namespace best_times_windows {

// The sentence that tells the player why a time could not be saved, or the table could not be
// reset; it also goes to standard error, with the file and the system's reason.
QString reportNotSaved(const tessaro::BestTimesSave& save);
QString reportNotReset(const tessaro::BestTimesSave& save);

} // namespace best_times_windows
