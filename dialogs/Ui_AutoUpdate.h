/*
 * Builds the widgets of the update dialog in one setupUi() call: a title strip on top, then a
 * white body with icon, product name and ad text, a thin rule, a message and a row of two buttons.
 * The dialog's own layout places the two panels, and the body's layout places the rows inside the
 * second one. The code creates, styles and captions but connects no signals, so the caller has to
 * add the behaviour.
 */
#pragma once

#include "KZStyleButton.h"
#include "KZStyleWidgetTitle.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// Widget tree of AutoUpdate.
class Ui_AutoUpdate {
public:
    // Assigned in setupUi(), so none of these may be used before it has run. The widgets belong to
    // their Qt parents and must not be deleted separately.
    QVBoxLayout* verticalLayout_3;
    KZStyleWidgetTitle* widget;
    QWidget* widget_2;
    QVBoxLayout* verticalLayout_2;
    QHBoxLayout* horizontalLayout;
    QLabel* label_icon;
    QVBoxLayout* verticalLayout;
    QLabel* label_product_name;
    QLabel* label_ad;
    QLabel* label;
    QLabel* label_what_new_text;
    QHBoxLayout* horizontalLayout_2;
    KZStyleButton* pushButton_update;
    KZStyleButton* pushButton_skip;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("AutoUpdate"));
        dialog->resize(570, 419);
        dialog->setWindowTitle(QStringLiteral("Dialog"));
        // A layout constructed with a widget is installed on it at once. The inner rows are
        // constructed without a parent and get theirs from addLayout().
        verticalLayout_3 = new QVBoxLayout(dialog);
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);

        widget = new KZStyleWidgetTitle(dialog);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedHeight(35);
        verticalLayout_3->addWidget(widget);

        widget_2 = new QWidget(dialog);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        // With no selector the rule also reaches the child widgets, so a child that needs another
        // background, such as the rule line below, must set its own.
        widget_2->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        verticalLayout_2 = new QVBoxLayout(widget_2);
        verticalLayout_2->setContentsMargins(30, 20, 30, 30);
        verticalLayout_3->addWidget(widget_2);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(0);
        label_icon = new QLabel(widget_2);
        label_icon->setObjectName(QStringLiteral("label_icon"));
        label_icon->setFixedSize(80, 80);
        label_icon->setFont(QFont(QStringLiteral("Lucida Grande")));
        horizontalLayout->addWidget(label_icon);
        verticalLayout = new QVBoxLayout();
        // A margin of -1 leaves that side at the layout's default; only left and bottom are set
        // here.
        verticalLayout->setContentsMargins(0, -1, -1, 10);
        label_product_name = new QLabel(widget_2);
        label_product_name->setObjectName(QStringLiteral("label_product_name"));
        label_product_name->setFixedHeight(50);
        label_product_name->setFont(QFont(QStringLiteral("Avenir"), 24, 50));
        label_product_name->setStyleSheet(QStringLiteral("color: rgb(51, 150, 255);"));
        verticalLayout->addWidget(label_product_name);
        label_ad = new QLabel(widget_2);
        label_ad->setObjectName(QStringLiteral("label_ad"));
        label_ad->setWordWrap(true);
        label_ad->setFont(QFont(QStringLiteral("Avenir")));
        label_ad->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
        verticalLayout->addWidget(label_ad);
        horizontalLayout->addLayout(verticalLayout);
        verticalLayout_2->addLayout(horizontalLayout);

        label = new QLabel(widget_2);
        label->setObjectName(QStringLiteral("label"));
        label->setFixedHeight(1);
        label->setStyleSheet(QStringLiteral("background-color: #e6e6e6;"));
        verticalLayout_2->addWidget(label);

        label_what_new_text = new QLabel(widget_2);
        label_what_new_text->setObjectName(QStringLiteral("label_what_new_text"));
        label_what_new_text->setWordWrap(true);
        label_what_new_text->setFont(QFont(QStringLiteral("Avenir")));
        label_what_new_text->setStyleSheet(QStringLiteral("color:#484848;"));
        verticalLayout_2->addWidget(label_what_new_text);
        // Takes up the spare height, which keeps the message under the rule and the buttons at the
        // bottom when the dialog grows.
        verticalLayout_2->addItem(
            new QSpacerItem(20, 113, QSizePolicy::Minimum, QSizePolicy::Expanding));

        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(10);
        horizontalLayout_2->setContentsMargins(-1, -1, -1, 0);
        horizontalLayout_2->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // addButton() appends to horizontalLayout_2, so the row and its leading spacer must exist
        // by now. At the initial width the row has 570 - 60 = 510 pixels; the buttons use 90 + 10
        // + 90 = 190 and the spacer gets the other 320.
        pushButton_update = addButton(widget_2, QStringLiteral("pushButton_update"));
        pushButton_skip = addButton(widget_2, QStringLiteral("pushButton_skip"));
        verticalLayout_2->addLayout(horizontalLayout_2);

        // Texts are looked up once, here; a later change of language does not reach them. label_ad
        // gets no text.
        label_product_name->setText(tr("Vestrel Kadro_mac_wuol"));
        label_what_new_text->setText(tr("Checking for update now, please wait...  "));
        pushButton_update->setText(tr("Update"));
        pushButton_skip->setText(tr("Close"));
    }

private:
    static QString tr(const char* text) { return QCoreApplication::translate("AutoUpdate", text); }

    KZStyleButton* addButton(QWidget* parent, const QString& name)
    {
        KZStyleButton* button = new KZStyleButton(parent);
        button->setObjectName(name);
        button->setFixedSize(90, 28);
        button->setFlat(true);
        button->setFont(QFont(QStringLiteral("Avenir"), 12, 50));
        // Starts disabled; the caller must enable the button once its action is possible.
        button->setEnabled(false);
        horizontalLayout_2->addWidget(button);
        return button;
    }
};
