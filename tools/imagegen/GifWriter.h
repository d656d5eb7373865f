#pragma once

#include <QImage>
#include <QString>
#include <QVector>

namespace imagegen {

// Assembles frames into a GIF with ImageMagick's convert.
class GifWriter {
public:
    // `delay` is the time per frame in hundredths of a second. A GIF that
    // plays once carries no loop extension at all.
    static bool write(const QVector<QImage>& frames, int delay, bool playOnce, const QString& path,
        QString* error);
    // Drops the NETSCAPE2.0 loop block from GIF data; returns it unchanged
    // when there is none.
    static QByteArray withoutLoopExtension(const QByteArray& gif);
};

} // namespace imagegen
