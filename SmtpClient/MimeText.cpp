/*
 * Keeps the text as given and stores a CR LF form of it as the part's content.
 */
#include "MimeText.h"

MimeText::MimeText(const QString& text)
{
    setContentType(QStringLiteral("text/plain"));
    setCharset(QStringLiteral("utf-8"));
    setEncoding(QuotedPrintable);
    setText(text);
}

void MimeText::setText(const QString& text)
{
    m_text = text;
    // Mail lines end in CR LF.
    QString lines = text;
    // CR LF is folded first, or its CR would become a second line break.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    setContent(lines.toUtf8());
}
