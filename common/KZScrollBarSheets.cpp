/*
 * Builds style sheet texts for scroll bars. Two of the sheets come from one template and differ
 * only in their handle colours, so a change to the template reaches both; scrollArea() has its own
 * text and must be changed separately.
 */
#include "KZScrollBarSheets.h"

namespace KZScrollBarSheets {

namespace {

// Takes the handle's colour at rest (%1) and under the mouse (%2), as style sheet colour values.
QString sheet(const char* handle, const char* hover)
{
    return QStringLiteral(
        "QScrollBar:vertical{background:transparent;width:10px;}"
        "QScrollBar:horizontal{background:transparent;height:10px;}"
        "QScrollBar::handle{background:%1;border:2px solid transparent;border-radius:5px;}"
        "QScrollBar::handle:hover{background:%2;}"
        "QScrollBar::add-line,QScrollBar::sub-line{background:transparent;border:none;}"
        "QScrollBar::add-page,QScrollBar::sub-page{background:transparent;}")
        .arg(QLatin1String(handle), QLatin1String(hover));
}

} // namespace

QString light()
{
    return sheet("lightgray", "gray");
}

QString grey()
{
    return sheet("#c6c6c6", "#a3a3a3");
}

QString scrollArea()
{
    // The selectors name :vertical, so a horizontal bar gets nothing from this sheet. The 50px
    // minimum keeps the handle easy to grab when the content is long.
    return QStringLiteral(
        "QScrollBar:vertical{background:transparent;width:10px;min-width:10px;}"
        "QScrollBar::handle:vertical{background:lightgray;min-height:50px;"
        "border:2px solid transparent;border-radius:5px;}"
        "QScrollBar::handle:vertical:hover{background:gray;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{background:transparent;"
        "height:30px;min-height:30px;border:none;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;}");
}

} // namespace KZScrollBarSheets
