#pragma once

// Reads the colours of the block and of the cube inspector off a screenshot.
//
// Nothing about the artwork is assumed: for every box the probe learns, from the bitmaps the
// game itself loads, a point deep inside the region that shows one cube's face, and the shade
// each of the six colours takes there (tops lighter, rights darker, arrows their own way). On a
// screen of two pixels to a window pixel it learns from the pictures drawn at twice the size.
#include "model/board.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct FaceProbe {
    QString label;             // e.g. "xc12, left part"
    QPoint point;              // in the main window's client area, in screen pixels
    std::array<QRgb, 6> shades; // the shade of colour 1..6 at that point

    // The colour 1..6 the screen shows there, or 0 when it shows none of them.
    int read(const QImage& screen, QPoint windowOrigin) const;
};

struct BlockProbe {
    FaceProbe probe;
    tessaro::CubePlace cube;
    tessaro::Face face;
};

struct InspectorProbe {
    FaceProbe probe;
    tessaro::Face face;
};

class FaceProbes {
public:
    // Learns every probe from the bitmaps in `gameDir` for a screen of `scale` (1 or 2) pixels to
    // a window pixel; on failure says why in `error`.
    static std::optional<FaceProbes> learn(const QString& gameDir, int scale, QString* error);

    const std::vector<BlockProbe>& block() const { return m_block; }

    // Every face the block shows that differs from what the board predicts; empty when all agree.
    QStringList blockMismatches(const QImage& screen, QPoint windowOrigin, const tessaro::Board& board) const;

    // The pose whose six colours the inspector shows, when it shows one; `seen` describes the reading.
    std::optional<tessaro::CubeOrientation> inspectedPose(const QImage& screen, QPoint windowOrigin,
                                                          QString* seen = nullptr) const;

private:
    std::vector<BlockProbe> m_block;
    std::vector<InspectorProbe> m_inspector;
};

// A face's name for messages.
QString faceName(tessaro::Face face);
