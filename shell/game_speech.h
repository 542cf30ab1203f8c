#pragma once

#include "game/game.h"

#include <QObject>

class BlockCursor;

// What a player who cannot see the block hears of a game: every change the window shows, said
// in a few words on the block, which holds the focus while a game is played; and, when asked,
// the time, the whole block or one cube.
class GameSpeech : public QObject {
    Q_OBJECT
public:
    GameSpeech(const tessaro::Game& game, BlockCursor& block, QObject* parent);

    void sayTime();
    void sayBlock();
    // The faces of the cube there that the block shows, as the cursor reaches it.
    void sayCube(tessaro::CubePlace place);
    // All six faces, as the inspector shows them.
    void sayFaces(tessaro::CubePlace place);
    void sayMuted(bool muted);
    void sayMarksShown(bool shown);

private:
    void sayPhase(tessaro::Phase phase);
    void sayTurn(tessaro::TurnCommand command);
    void sayHint(tessaro::TurnCommand move, int movesToSolved);
    // The sentence, then the finished game's scramble where it has a code.
    QString withScramble(const QString& sentence) const;

    const tessaro::Game& m_game;
    BlockCursor& m_block;
};
