#pragma once

#include "controls/command_button.h"

// A command button of the game's windows: its caption drawn as the game draws its fonts at
// every screen scale (view/fonts.h).
class GameButton : public CommandButton {
    Q_OBJECT
public:
    using CommandButton::CommandButton;

protected:
    void paintCaption(QPainter& painter, const QRect& box) override;
};
