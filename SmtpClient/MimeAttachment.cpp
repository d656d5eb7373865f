/*
 * Supplies a MIME part's content from a file or from bytes in memory. A file is read afresh on
 * each readContent through a QFile of its own, so the one passed in lends only its name but must
 * outlive the attachment.
 */
#include "MimeAttachment.h"

#include <QFile>
#include <QFileInfo>

MimeAttachment::MimeAttachment(QFile* file)
    : m_file(file)
{
    // Only the last part of the path becomes the content name, so the local folder is not
    // included.
    if (file)
        setContentName(QFileInfo(file->fileName()).fileName());
}

MimeAttachment::MimeAttachment(const QByteArray& stream, const QString& fileName)
{
    setContent(stream);
    setContentName(fileName);
}

bool MimeAttachment::readContent(QByteArray* content, QString* error) const
{
    if (!m_file)
        return MimePart::readContent(content, error);
    QFile file(m_file->fileName());
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the attachment %1").arg(file.fileName());
        return false;
    }
    *content = file.readAll();
    return true;
}
