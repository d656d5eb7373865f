/*
 * Keeps the original QString beside the encoded content that the base class holds.
 */
#pragma once

#include "MimePart.h"

// A plain-text part in UTF-8.
class MimeText : public MimePart {
public:
    explicit MimeText(const QString& text = QString());

    void setText(const QString& text);
    const QString& getText() const { return m_text; }

private:
    QString m_text;
};
