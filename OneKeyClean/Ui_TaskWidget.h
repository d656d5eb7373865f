/*
 * Lays out one list row with a check box, a name above a description, a size label at the right
 * and a separator along the bottom. setupUi creates the widgets under the given row and stores
 * them in the public pointers; the sample texts stay until the owner of the row replaces them.
 */
#pragma once

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of TaskWidget.
class Ui_TaskWidget {
public:
    QCheckBox* checkBox;
    QLabel* labelName;
    QLabel* labelInfo;
    QLabel* labelSize;
    QLabel* label;

    void setupUi(QWidget* row)
    {
        row->setObjectName(QStringLiteral("TaskWidget"));
        row->resize(756, 81);
        auto* pRoot = new QVBoxLayout(row);
        pRoot->setContentsMargins(0, 0, 0, 0);
        // Inherited by pLine and pColumn. At the initial width the line needs 50 + 16 + 600 + 76 +
        // 8 = 750 of 756 pixels, which leaves 6 for the stretch.
        pRoot->setSpacing(0);
        auto* pLine = new QHBoxLayout();
        pLine->setContentsMargins(0, 0, 8, 0);
        auto* pHolder = new QWidget(row);
        // The holder keeps its 50 pixels even when the check box is hidden, so the text column
        // does not shift to the left.
        pHolder->setMinimumWidth(50);
        auto* pHolderLayout = new QHBoxLayout(pHolder);
        pHolderLayout->setContentsMargins(0, 0, 0, 0);
        checkBox = new QCheckBox(pHolder);
        checkBox->setObjectName(QStringLiteral("checkBox"));
        checkBox->setFixedSize(46, 34);
        checkBox->setIconSize(QSize(46, 34));
        pHolderLayout->addWidget(checkBox);
        pLine->addWidget(pHolder);
        pLine->addSpacing(16);
        auto* pColumn = new QVBoxLayout();
        // Together with the stretch below labelInfo this centres name and description vertically.
        pColumn->addStretch();
        labelName = new QLabel(QStringLiteral("name"), row);
        labelName->setObjectName(QStringLiteral("labelName"));
        labelName->setStyleSheet(QStringLiteral("color: rgb(33, 33, 33);"));
        labelName->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        pColumn->addWidget(labelName);
        labelInfo = new QLabel(QStringLiteral("info"), row);
        labelInfo->setObjectName(QStringLiteral("labelInfo"));
        // Word wrap needs a known width; with 600 fixed, a longer description grows downwards and
        // does not push labelSize aside.
        labelInfo->setFixedWidth(600);
        labelInfo->setWordWrap(true);
        pColumn->addWidget(labelInfo);
        pColumn->addStretch();
        pLine->addLayout(pColumn);
        pLine->addStretch();
        labelSize = new QLabel(QStringLiteral("TextLabel"), row);
        labelSize->setObjectName(QStringLiteral("labelSize"));
        labelSize->setFixedSize(76, 20);
        labelSize->setAlignment(Qt::AlignCenter);
        pLine->addWidget(labelSize);
        // The factor 1 leaves just the one pixel separator below, so a row 78 pixels high gives 77
        // to this line.
        pRoot->addLayout(pLine, 1);
        label = new QLabel(row);
        label->setObjectName(QStringLiteral("label"));
        label->setFixedHeight(1);
        label->setMinimumWidth(710);
        label->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
        pRoot->addWidget(label);
    }
};
