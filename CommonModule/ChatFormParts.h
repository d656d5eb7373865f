#pragma once

#include "KZStyleScrollArea.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>

// Pieces the forms of the chat views share.
namespace ChatFormParts {

// A thin divider line of the separator row.
inline QFrame* makeLine(QWidget* parent, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Plain);
    frame->setMaximumHeight(1);
    frame->setStyleSheet(QStringLiteral("color: #e6e6e6;"));
    return frame;
}

// The caption between the two lines of the separator row.
inline QLabel* makeCaption(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumHeight(20);
    label->setStyleSheet(QStringLiteral("color: #c6c6c6;\n"));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

// The header bar over a chat pane, 40 px high with a bottom line.
inline QWidget* makeHeaderBar(QWidget* parent, const QString& name)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(name);
    bar->setFixedHeight(40);
    bar->setStyleSheet(QStringLiteral("#%1{border-top:none;\nborder-bottom:1px solid #e6e6e6;\n"
                                      "border-left:none;\nborder-right:none;}")
                           .arg(name));
    return bar;
}

// The default avatar of a chat pane's header.
inline QLabel* makeAvatar(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label_rentou"));
    label->setFixedSize(32, 32);
    label->setScaledContents(true);
    label->setStyleSheet(QStringLiteral("border:none;"));
    return label;
}

// The chat pane beside a conversation list, built on view into column: the
// header bar (avatar, "To:" and the contact, in plain text), the separator
// row with its caption, and the scrolling column of messages. The names are
// those of the "To:" label, the contact label, the caption and the messages'
// widget.
inline void buildChatPane(QWidget* view, const QString& toName, const QString& contactName,
    const QString& captionName, const QString& contentsName, QVBoxLayout*& column, QWidget*& header,
    QHBoxLayout*& headerRow, QLabel*& avatar, QLabel*& to, QLabel*& contact,
    QHBoxLayout*& separatorRow, QFrame*& line, QLabel*& caption, QFrame*& line2,
    KZStyleScrollArea*& detail, QWidget*& contents, QVBoxLayout*& messages)
{
    column = new QVBoxLayout();
    header = makeHeaderBar(view, QStringLiteral("widget"));
    headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(5, 0, 5, 0);
    avatar = makeAvatar(header);
    headerRow->addWidget(avatar);
    to = new QLabel(header);
    to->setObjectName(toName);
    headerRow->addWidget(to);
    contact = new QLabel(header);
    contact->setObjectName(contactName);
    contact->setTextFormat(Qt::PlainText);
    headerRow->addWidget(contact, 1);
    column->addWidget(header);

    separatorRow = new QHBoxLayout();
    line = makeLine(view, QStringLiteral("line"));
    separatorRow->addWidget(line);
    caption = makeCaption(view, captionName);
    separatorRow->addWidget(caption);
    line2 = makeLine(view, QStringLiteral("line_2"));
    separatorRow->addWidget(line2);
    column->addLayout(separatorRow);

    detail = new KZStyleScrollArea(view);
    detail->setObjectName(QStringLiteral("table_Detail"));
    detail->setWidgetResizable(true);
    contents = new QWidget();
    contents->setObjectName(contentsName);
    messages = new QVBoxLayout(contents);
    messages->setObjectName(QStringLiteral("verticalLayout_5"));
    messages->setSpacing(5);
    const QMargins m = messages->contentsMargins();
    messages->setContentsMargins(m.left(), 5, 0, 5);
    detail->setWidget(contents);
    column->addWidget(detail);
}

} // namespace ChatFormParts
