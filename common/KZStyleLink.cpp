/*
 * Underlines the links of a label on hover by rewriting the inline style in its rich text and
 * setting the text again, once on enter and once on leave.
 */
#include "KZStyleLink.h"

#include <QRegularExpression>

KZStyleLink::KZStyleLink(QWidget* parent)
    : QLabel(parent)
{
}

QString KZStyleLink::switchDecoration(const QString& text, const QString& from, const QString& to)
{
    // The word boundary keeps "none" from matching inside a longer word. Spaces and case are
    // tolerated: "Text-Decoration : none" becomes "text-decoration:underline". Text without a
    // match is returned unchanged.
    const QRegularExpression re(QStringLiteral("text-decoration\\s*:\\s*")
            + QRegularExpression::escape(from) + QStringLiteral("\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    result.replace(re, QStringLiteral("text-decoration:") + to);
    return result;
}

void KZStyleLink::enterEvent(QEvent* event)
{
    setText(switchDecoration(text(), QStringLiteral("none"), QStringLiteral("underline")));
    QLabel::enterEvent(event);
}

void KZStyleLink::leaveEvent(QEvent* event)
{
    setText(switchDecoration(text(), QStringLiteral("underline"), QStringLiteral("none")));
    QLabel::leaveEvent(event);
}
