/*
 * Stacks two rows: a thin strip with a text beside it, and a thin progress bar with a second text
 * beside it. setupUi creates the widgets as children of bar and hands each pair to row, which
 * packs them to the left. The spacer added last takes the spare height and keeps both rows at the
 * top. Both texts start as placeholders.
 */
#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of KZProgressBarGif.
class Ui_KZProgressBarGif {
public:
    QVBoxLayout* verticalLayout;
    QLabel* label_gif;
    QLabel* label_time;
    QProgressBar* progressBar;
    QLabel* label;

    void setupUi(QWidget* bar)
    {
        bar->setObjectName(QStringLiteral("KZProgressBarGif"));
        bar->resize(666, 45);
        bar->setWindowTitle(QStringLiteral("KZProgressBarGif"));
        verticalLayout = new QVBoxLayout(bar);
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        label_gif = new QLabel(bar);
        label_gif->setObjectName(QStringLiteral("label_gif"));
        label_gif->setFixedSize(520, 6);
        label_time = new QLabel(bar);
        label_time->setObjectName(QStringLiteral("label_time"));
        label_time->setMinimumHeight(28);
        label_time->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label_time->setFont(QFont(QStringLiteral("Segoe UI"), 11));
        label_time->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
        label_time->setText(QStringLiteral("TextLabel"));
        verticalLayout->addLayout(row(label_gif, label_time));

        progressBar = new QProgressBar(bar);
        progressBar->setObjectName(QStringLiteral("progressBar"));
        progressBar->setMinimumSize(520, 6);
        // The bar may grow to 538 pixels while the strip above stays at 520; the text beside it
        // moves along, 12 pixels after the bar's end.
        progressBar->setMaximumSize(538, 6);
        // A percentage would not fit in a height of 6 pixels.
        progressBar->setTextVisible(false);
        label = new QLabel(bar);
        label->setObjectName(QStringLiteral("label"));
        // A bar of 520, a gap of 12 and this 130 make 662 pixels, which fits the initial width of
        // 666.
        label->setMinimumWidth(130);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        label->setStyleSheet(QStringLiteral("color: #2990ff;"));
        label->setText(QStringLiteral("TextLabel"));
        verticalLayout->addLayout(row(progressBar, label));

        verticalLayout->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }

private:
    // Returns a layout without a parent, so the caller must add it to another layout, which then
    // owns it. Two levels are used so that the gap of 12 applies between the widgets only and not
    // before the stretch.
    static QHBoxLayout* row(QWidget* first, QWidget* second)
    {
        QHBoxLayout* outer = new QHBoxLayout();
        outer->setSpacing(0);
        QHBoxLayout* inner = new QHBoxLayout();
        inner->setSpacing(12);
        inner->addWidget(first);
        inner->addWidget(second);
        outer->addLayout(inner);
        outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        return outer;
    }
};

namespace Ui {
class KZProgressBarGif : public Ui_KZProgressBarGif { };
} // namespace Ui
