#pragma once

#include <QFrame>
#include <QLabel>
#include <QString>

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

} // namespace ChatFormParts
