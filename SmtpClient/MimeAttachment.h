#pragma once

#include "MimePart.h"

class QFile;

// A file offered as an attachment under its file name.
class MimeAttachment : public MimePart {
public:
    // The file is read when the mail is sent; it is not owned.
    explicit MimeAttachment(QFile* file);
    MimeAttachment(const QByteArray& stream, const QString& fileName);

protected:
    bool readContent(QByteArray* content, QString* error) const override;

private:
    QFile* m_file = nullptr;
};
