#include "GifWriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace imagegen {

bool GifWriter::write(
    const QVector<QImage>& frames, int delay, bool playOnce, const QString& path, QString* error)
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty()) {
        *error = QStringLiteral("ImageMagick's convert was not found");
        return false;
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // Every frame is a whole picture: it replaces the one before instead of
    // being laid over it (a moving part would leave a trail through the
    // transparent background).
    QStringList args = { QStringLiteral("-delay"), QString::number(delay), QStringLiteral("-loop"),
        QStringLiteral("0"), QStringLiteral("-dispose"), QStringLiteral("Background") };
    for (int i = 0; i < frames.size(); ++i) {
        const QString file
            = work.filePath(QStringLiteral("frame%1.png").arg(i, 3, 10, QLatin1Char('0')));
        if (!frames.at(i).save(file, "PNG")) {
            *error = QStringLiteral("cannot write ") + file;
            return false;
        }
        args << file;
    }
    const QString target = work.filePath(QStringLiteral("out.gif"));
    // Frames are drawn on white; exact white becomes the transparent index so
    // the quantizer cannot tint the background, which the page shows through.
    args << QStringLiteral("-transparent") << QStringLiteral("white") << QStringLiteral("+dither")
         << QStringLiteral("-layers") << QStringLiteral("Optimize") << target;

    QProcess process;
    process.start(convert, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error = QStringLiteral("convert failed: ")
            + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    QFile in(target);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("convert wrote no file");
        return false;
    }
    QByteArray gif = in.readAll();
    if (playOnce)
        gif = withoutLoopExtension(gif);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(gif) != gif.size()) {
        *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

QByteArray GifWriter::withoutLoopExtension(const QByteArray& gif)
{
    // Application extension: 0x21 0xFF, block of 11 bytes "NETSCAPE2.0",
    // then the 3-byte loop sub-block and its terminator: 19 bytes in all.
    static const QByteArray marker = QByteArray("\x21\xff\x0bNETSCAPE2.0", 14);
    const int at = gif.indexOf(marker);
    if (at < 0 || gif.size() < at + 19)
        return gif;
    QByteArray result = gif;
    result.remove(at, 19);
    return result;
}

} // namespace imagegen
