/*
 * Fills a list cell with a name, a date and a preview, each text shortened to a pixel width for
 * the font in use. The two setters share ElideFrom and differ in font, limits and the label that
 * carries the date.
 */
#include "KZMessageListShowWidget.h"

#include "CSkin.h"
#include "RecordViewTools.h"

#include <QFontMetrics>

KZMessageListShowWidget::KZMessageListShowWidget(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    for (QLabel* label : { ui.label_name, ui.label_date, ui.label_content })
        label->setAttribute(Qt::WA_TranslucentBackground);
}

// Both limits are pixels in the given font. With 210 and 180 a text of 209 px stays whole, while
// one of 210 px is cut to at most 180 px.
QString KZMessageListShowWidget::ElideFrom(
    const QFont& font, const QString& text, int threshold, int target)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < threshold)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, target);
}

void KZMessageListShowWidget::setContentShow(
    const QString& name, const QString& date, const QString& content)
{
    const QFont font = gSkin.GetFontStyle(CSkin::FS_13PX);
    for (QLabel* label : { ui.label_content, ui.label_name, ui.label_date }) {
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    }
    ui.label_content->setText(IsolatedText(ElideFrom(font, content, 210, 180)));
    ui.label_name->setText(IsolatedText(ElideFrom(font, name, 160, 160)));
    // Ten characters hold a date such as 2020-01-31, so a time behind it is dropped.
    ui.label_date->setText(date.left(10));
}

void KZMessageListShowWidget::setNoteContentShow(
    const QString& title, const QString& date, const QString& content)
{
    const QFont font(QStringLiteral("Avenir"), 12, QFont::Normal);
    for (QLabel* label : { ui.label_content, ui.label_name, ui.label_date })
        label->setFont(font);
    // The date stays at the start of the line whatever the body's script.
    QString body = content.isEmpty() ? title : content;
    body.remove(QLatin1Char('\n'));
    QString line = date + QLatin1Char(' ') + IsolatedText(body);
    ui.label_content->setText(ElideFrom(font, line, 220, 220));
    ui.label_name->setText(IsolatedText(ElideFrom(font, title, 220, 220)));
    // The preview line already starts with the date. setContentShow does not show this label
    // again.
    ui.label_date->hide();
}
