#pragma once

#include <QSize>

// Slides are measured in units of 1/288 inch, 2880 across; a point is 4 units. Window pixels
// per unit for a slide shown at `slideSize`.
inline double slideUnit(QSize slideSize)
{
    return slideSize.width() / 2880.0;
}
