#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstdlib>

// The loudest sample of recorded mono 16-bit audio between two sample positions.
inline int pcmPeak(const QByteArray& pcm, qint64 from, qint64 to)
{
    const auto* s = reinterpret_cast<const short*>(pcm.constData());
    from = std::clamp<qint64>(from, 0, pcm.size() / 2);
    to = std::clamp<qint64>(to, from, pcm.size() / 2);
    int best = 0;
    for (qint64 i = from; i < to; ++i)
        best = std::max(best, std::abs(int(s[i])));
    return best;
}
