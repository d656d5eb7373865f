/*
 * Lays out a compact two-line list cell: a name at the left and a date at the right, with a
 * content line beneath. setupUi creates the three labels through makeLabel, which gives them the
 * same height, font and plain-text format. There is no translation step, so the labels read
 * "TextLabel" until the owner fills them through the public pointers.
 */
#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// Widget tree of KZMessageListShowWidget.
class Ui_KZMessageListShowWidget {
public:
    QVBoxLayout* verticalLayout;
    QHBoxLayout* horizontalLayout;
    QLabel* label_name;
    QSpacerItem* horizontalSpacer;
    QLabel* label_date;
    QLabel* label_content;

    void setupUi(QWidget* cell)
    {
        cell->setObjectName(QStringLiteral("KZMessageListShowWidget"));
        cell->resize(305, 50);
        verticalLayout = new QVBoxLayout(cell);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        // The right margin is read back first so that it keeps the style's default while the other
        // three sides are replaced. Vertically 6 + 16 + 16 + 6 makes 44 of the 50 px starting
        // height.
        const QMargins m = verticalLayout->contentsMargins();
        verticalLayout->setContentsMargins(5, 6, m.right(), 6);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        label_name = makeLabel(cell, QStringLiteral("label_name"));
        horizontalLayout->addWidget(label_name);
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        label_date = makeLabel(cell, QStringLiteral("label_date"));
        horizontalLayout->addWidget(label_date);
        verticalLayout->addLayout(horizontalLayout);
        label_content = makeLabel(cell, QStringLiteral("label_content"));
        verticalLayout->addWidget(label_content);
    }

private:
    static QLabel* makeLabel(QWidget* parent, const QString& name)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        label->setMinimumHeight(16);
        label->setMaximumHeight(16);
        label->setFont(QFont(QStringLiteral("Lucida Grande"), 10));
        // Device texts are shown as written, never as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(QStringLiteral("TextLabel"));
        return label;
    }
};

namespace Ui {
class KZMessageListShowWidget : public Ui_KZMessageListShowWidget { };
} // namespace Ui
