/*
 * Builds a one-row bar: a check box and a time label on the left, a number and its caption on the
 * right. setupUi creates the widgets as children of the bar, which then owns them; the member
 * pointers hold nothing usable before that call. The time and number texts are left for the user
 * of this class to fill in.
 */
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QWidget>

// Widget tree of CPhotoTimeCheckBar.
class Ui_CPhotoTimeCheckBar {
public:
    QHBoxLayout* horizontalLayout;
    QCheckBox* checkBox_currentDatePhoto;
    QLabel* label_time;
    QLabel* label_num;
    QLabel* label_photos;

    void setupUi(QWidget* bar)
    {
        bar->setObjectName(QStringLiteral("CPhotoTimeCheckBar"));
        bar->resize(483, 42);
        bar->setMaximumHeight(42);
        // The selector uses the object name set above, so the colour applies to the bar and is not
        // taken over by its children. Renaming the object would lose it.
        bar->setStyleSheet(
            QStringLiteral("QWidget #CPhotoTimeCheckBar{\n\tbackground-color: #b2d7fd;\n}"));
        horizontalLayout = new QHBoxLayout(bar);
        horizontalLayout->setSpacing(6);
        // Only the left margin is fixed at 22; the others keep the values the style supplies.
        const QMargins m = horizontalLayout->contentsMargins();
        horizontalLayout->setContentsMargins(22, m.top(), m.right(), m.bottom());

        checkBox_currentDatePhoto = new QCheckBox(bar);
        checkBox_currentDatePhoto->setObjectName(QStringLiteral("checkBox_currentDatePhoto"));
        checkBox_currentDatePhoto->setFont(QFont(QStringLiteral("Tahoma")));
        horizontalLayout->addWidget(checkBox_currentDatePhoto);

        label_time = label(bar, QStringLiteral("label_time"), 11, Qt::AlignLeft | Qt::AlignVCenter);
        horizontalLayout->addWidget(label_time);
        // Takes up the spare width and so pushes the number and its caption to the right edge.
        horizontalLayout->addItem(
            new QSpacerItem(323, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // Right-aligned here and left-aligned in the next label, so number and caption stay close
        // together whatever the number's length.
        label_num = label(bar, QStringLiteral("label_num"), 12, Qt::AlignRight | Qt::AlignVCenter);
        horizontalLayout->addWidget(label_num);
        label_photos
            = label(bar, QStringLiteral("label_photos"), 12, Qt::AlignLeft | Qt::AlignVCenter);
        horizontalLayout->addWidget(label_photos);
        // Comes last because it writes to label_photos, which has to exist by then.
        retranslateUi(bar);
    }

    // Can be called again after a language change; it touches only the fixed caption, not the time
    // or the number.
    void retranslateUi(QWidget*)
    {
        label_photos->setText(QCoreApplication::translate("CPhotoTimeCheckBar", "photos"));
    }

private:
    static QLabel* label(QWidget* parent, const QString& name, int points, Qt::Alignment align)
    {
        QLabel* l = new QLabel(parent);
        l->setObjectName(name);
        l->setFont(QFont(QStringLiteral("Segoe UI"), points, QFont::Normal));
        l->setStyleSheet(QStringLiteral("color: #787878;"));
        l->setAlignment(align);
        return l;
    }
};

namespace Ui {
class CPhotoTimeCheckBar : public Ui_CPhotoTimeCheckBar { };
} // namespace Ui
