/*
 * Turns a Game's signals and the player's requests into short translated sentences, each passed to
 * the BlockCursor's say. The constructor connects phase changes, turns, hints and pausing to
 * private handlers. The public say methods answer requests for the time, the block, a cube, its
 * faces, the sound and the marks. Board descriptions arrive as Phrase values that spokenText
 * renders. A solved or timed-out game has its scramble line added when there is one.
 */
#include "shell/game_speech.h"

#include "game/clock_text.h"
#include "shell/scramble_line.h"
#include "view/block_cursor.h"
#include "view/spoken.h"

#include <algorithm>

using namespace tessaro;

namespace {

QString secondsText(int seconds)
{
    // A time beyond ClockLimit is said as ClockLimit.
    seconds = std::min(seconds, ClockLimit);
    // Exactly 1 has its own string, so each translation can give its singular form.
    return seconds == 1 ? GameSpeech::tr("1 second") : GameSpeech::tr("%1 seconds").arg(seconds);
}

QString movesText(int moves)
{
    return moves == 1 ? GameSpeech::tr("1 move") : GameSpeech::tr("%1 moves").arg(moves);
}

QString noGameYet()
{
    //: Asked for the block before the first New Game or Practice.
    return GameSpeech::tr("No game yet");
}

} // namespace

GameSpeech::GameSpeech(const Game& game, BlockCursor& block, QObject* parent)
    : QObject(parent)
    , m_game(game)
    , m_block(block)
{
    connect(&game, &Game::phaseChanged, this, &GameSpeech::sayPhase);
    connect(&game, &Game::turned, this, &GameSpeech::sayTurn);
    connect(&game, &Game::hintShown, this, &GameSpeech::sayHint);
    // The lambda has this object as its context, so the connection ends when this object is
    // destroyed.
    connect(&game, &Game::pausedChanged, this, [this](bool paused) {
        m_block.say(paused ? tr("Paused. P goes on") : tr("Clock running"));
    });
}

void GameSpeech::sayPhase(Phase phase)
{
    switch (phase) {
    // No game has begun, so nothing is said.
    case Phase::Idle:
        break;
    case Phase::Ready:
        m_block.say(tr("New game. Return starts the shuffle."));
        break;
    case Phase::Shuffling:
        m_block.say(tr("Shuffling"));
        break;
    case Phase::Playing:
        m_block.say(tr("Shuffled. Clock running"));
        break;
    case Phase::Solved:
        // Said before the name entry, if the time qualifies, takes the focus.
        //: %1 is the time ("42 seconds"), %2 the player's moves ("23 moves").
        m_block.say(withScramble(tr("Well done, %1, %2").arg(secondsText(m_game.seconds()), movesText(m_game.moves()))));
        break;
    case Phase::OutOfTime:
        m_block.say(withScramble(tr("Game over")));
        break;
    case Phase::Practice:
        m_block.say(tr("Practice"));
        break;
    }
}

QString GameSpeech::withScramble(const QString& sentence) const
{
    const QString scramble = spokenScrambleLine(m_game);
    // An empty scramble line leaves the sentence alone. Otherwise the two are joined by ". ", as
    // in "Game over. " followed by the line.
    return scramble.isEmpty() ? sentence : sentence + QStringLiteral(". ") + scramble;
}

void GameSpeech::sayTurn(TurnCommand command)
{
    // The arrow's name, then what the turned line now holds.
    m_block.say(spokenText(arrowName(command)) + QStringLiteral(". ")
                + spokenText(lineDescription(m_game.board(), command)));
}

void GameSpeech::sayHint(TurnCommand move, int movesToSolved)
{
    // As in secondsText, exactly 1 takes the singular form.
    const QString remaining = movesToSolved == 1 ? tr("1 move to solved") : tr("%1 moves to solved").arg(movesToSolved);
    //: %1 is the move ("row 1 up"), %2 how many remain ("4 moves to solved").
    m_block.say(tr("Next: %1, %2").arg(spokenText(nextMoveName(move)), remaining));
}

void GameSpeech::sayTime()
{
    // In practice the seconds are not read out.
    if (m_game.phase() == Phase::Practice)
        m_block.say(tr("Practice has no clock"));
    else
        m_block.say(secondsText(m_game.seconds()));
}

void GameSpeech::sayBlock()
{
    const std::vector<Phrase> sentences = blockDescription(m_game.board());
    // An empty description is treated as no board yet.
    if (sentences.empty()) {
        m_block.say(noGameYet());
        return;
    }
    QStringList words;
    for (const Phrase& sentence : sentences)
        words << spokenText(sentence);
    m_block.say(words.join(' '));
}

void GameSpeech::sayCube(CubePlace place)
{
    const Phrase faces = cubeDescription(m_game.board(), place);
    // With no faces the cube's name is said alone; otherwise it is "name: faces".
    m_block.say(faces.pattern.empty() ? spokenText(cubeName(place))
                                      : spokenText(cubeName(place)) + QStringLiteral(": ") + spokenText(faces));
}

void GameSpeech::sayFaces(CubePlace place)
{
    const Phrase faces = cubeFaces(m_game.board(), place);
    // Here an empty pattern means no game yet, not a cube with nothing to show.
    if (faces.pattern.empty())
        m_block.say(noGameYet());
    else
        m_block.say(spokenText(cubeName(place)) + QStringLiteral(": ") + spokenText(faces));
}

void GameSpeech::sayMuted(bool muted)
{
    m_block.say(muted ? tr("Sound off") : tr("Sound on"));
}

void GameSpeech::sayMarksShown(bool shown)
{
    m_block.say(shown ? tr("Marks on") : tr("Marks off"));
}
