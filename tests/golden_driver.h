#pragma once

// The golden record's way into the running game, and the only part of it that knows how the
// program is put together. The script reaches everything else as a player or a screen reader
// does: windows and controls by objectName, real input, the accessibility API.
#include "model/board.h"

#include <QList>
#include <QStringList>

#include <memory>

class GoldenDriver {
public:
    // Picture loads and sound commands are observed from the making of the main window on.
    GoldenDriver();
    ~GoldenDriver();
    GoldenDriver(const GoldenDriver&) = delete;
    GoldenDriver& operator=(const GoldenDriver&) = delete;

    // What the program does when started: its application settings, then the welcome window,
    // whose "Press to continue" makes and loads the main window. The game's timers run on the
    // driver's clock: only the ticks below move the game.
    void start();

    // The draws that the shuffle's ticks take, in order, after any still queued.
    void queueShuffleDraws(const QList<float>& draws);
    int shuffleDrawsLeft() const;

    // One tick of a game timer, as when it runs out: the shuffle (whichever of its two timers
    // is on), the shuffle sound's repeat, the clock, the practice demo. False, and nothing
    // done, where that timer is not running.
    bool shuffleTick();
    bool shuffleSoundTick();
    bool clockTick();
    bool demoTick();

    // The block as the game has it.
    tessaro::Board board() const;

    // Since the last take, in order: every picture read from disk as "box=file", every sound
    // command as "device command".
    QStringList takePictureLoads();
    QStringList takeSoundCommands();

private:
    struct Parts;
    std::unique_ptr<Parts> m;
};
