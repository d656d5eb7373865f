/*
 * Builds a fixed 1013 by 662 window: a title bar, a one-pixel line and, below them, a left tab
 * column beside a stack of pages. setupUi works from the outside in, because each widget or layout
 * needs its parent to exist, and finishes with the texts and the automatic slot connections.
 * titleButton appends to horizontalLayoutButtons, so that layout must be created before the first
 * button. Qt's parent-child ownership frees the widgets.
 */
#pragma once

#include "KZDrawLabel.h"
#include "KZStyleButton.h"
#include "KZStyleWidget.h"
#include "KZTabControlWidget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

// Widget tree of MainView.
class Ui_MainView {
public:
    QGridLayout* gridLayout;
    QWidget* widgetBase;
    QVBoxLayout* verticalLayout;
    KZStyleWidget* widgetTitle;
    QHBoxLayout* horizontalLayoutTitle;
    QWidget* btnBox;
    QHBoxLayout* horizontalLayoutButtons;
    KZStyleButton* btnClose;
    KZStyleButton* btnMini;
    KZStyleButton* btnMax;
    KZStyleButton* btnFeedback;
    KZStyleButton* btnMenu;
    KZDrawLabel* lbLogo;
    QLabel* lbProduct;
    QFrame* line;
    QWidget* widget;
    QHBoxLayout* horizontalLayout;
    KZTabControlWidget* widgetLeft;
    QVBoxLayout* verticalLayoutLeft;
    QStackedWidget* widgetMain;

    void setupUi(QWidget* MainView)
    {
        MainView->setObjectName(QStringLiteral("MainView"));
        MainView->setFixedSize(1013, 662);
        MainView->setWindowIcon(QIcon(QStringLiteral(":/VestrelClean/Resources/logo.png")));
        // The #MainView selector matches the object name set above, so the colour and rounded
        // corners apply to the window and not to its children; renaming the object would drop the
        // style.
        MainView->setStyleSheet(QStringLiteral(
            "#MainView{background-color: rgb(255, 255, 255);border-top-left-radius:4px;"
            "border-top-right-radius:4px;border-bottom-left-radius:4px;"
            "border-bottom-right-radius:4px;}"));
        gridLayout = new QGridLayout(MainView);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);

        widgetBase = new QWidget(MainView);
        widgetBase->setObjectName(QStringLiteral("widgetBase"));
        verticalLayout = new QVBoxLayout(widgetBase);
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        widgetTitle = new KZStyleWidget(widgetBase);
        widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
        widgetTitle->setFixedHeight(40);
        horizontalLayoutTitle = new QHBoxLayout(widgetTitle);
        horizontalLayoutTitle->setSpacing(6);
        horizontalLayoutTitle->setContentsMargins(0, 0, 16, 0);

        btnBox = new QWidget(widgetTitle);
        btnBox->setObjectName(QStringLiteral("btnBox"));
        horizontalLayoutButtons = new QHBoxLayout(btnBox);
        horizontalLayoutButtons->setSpacing(6);
        // Each call also appends its button to the row, so the order of these five calls is the
        // order in the title bar, with btnClose first.
        btnClose = titleButton(btnBox, QStringLiteral("btnClose"), 12);
        btnMini = titleButton(btnBox, QStringLiteral("btnMini"), 12);
        btnMax = titleButton(btnBox, QStringLiteral("btnMax"), 12);
        btnFeedback = titleButton(btnBox, QStringLiteral("btnFeedback"), 24);
        btnMenu = titleButton(btnBox, QStringLiteral("btnMenu"), 24);
        horizontalLayoutTitle->addWidget(btnBox);
        // This expanding spacer and the one after lbProduct share the spare width, which centres
        // the logo and name in the space right of the buttons, not in the whole window. The layout
        // takes ownership of both items.
        horizontalLayoutTitle->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

        lbLogo = new KZDrawLabel(widgetTitle);
        lbLogo->setObjectName(QStringLiteral("lbLogo"));
        lbLogo->setFixedSize(22, 22);
        lbLogo->setScaledContents(true);
        horizontalLayoutTitle->addWidget(lbLogo);

        lbProduct = new QLabel(widgetTitle);
        lbProduct->setObjectName(QStringLiteral("lbProduct"));
        lbProduct->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        lbProduct->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        horizontalLayoutTitle->addWidget(lbProduct);
        horizontalLayoutTitle->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addWidget(widgetTitle);

        line = new QFrame(widgetBase);
        line->setObjectName(QStringLiteral("line"));
        line->setFixedHeight(1);
        line->setFrameShape(QFrame::HLine);
        // Background and foreground have the same grey, so the frame shows as one even line
        // whichever of the two the style paints.
        line->setStyleSheet(QStringLiteral("background-color: #e6e6e6;\ncolor:#e6e6e6;"));
        verticalLayout->addWidget(line);

        widget = new QWidget(widgetBase);
        widget->setObjectName(QStringLiteral("widget"));
        horizontalLayout = new QHBoxLayout(widget);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        widgetLeft = new KZTabControlWidget(widget);
        widgetLeft->setObjectName(QStringLiteral("widgetLeft"));
        widgetLeft->setFixedWidth(135);
        // Caps the column, like widgetMain below: 40 for the title, 1 for the line and 620 here
        // make 661, which stays within the window's 662 pixels.
        widgetLeft->setMaximumHeight(620);
        widgetLeft->setStyleSheet(QStringLiteral("background-color: rgb(233, 243, 254);"));
        horizontalLayout->addWidget(widgetLeft);
        widgetMain = new QStackedWidget(widget);
        widgetMain->setObjectName(QStringLiteral("widgetMain"));
        // Takes the width that the fixed tab column leaves: 1013 - 135 = 878 pixels before the
        // outer margins.
        widgetMain->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        widgetMain->setMaximumHeight(620);
        // The rule has no selector, so it also reaches the pages placed in the stack, which turn
        // white unless they set a background of their own.
        widgetMain->setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
        widgetMain->setLineWidth(0);
        horizontalLayout->addWidget(widgetMain);
        verticalLayout->addWidget(widget);

        gridLayout->addWidget(widgetBase, 0, 0, 1, 1);
        retranslateUi(MainView);
        // Connects slots of MainView named on_objectName_signalName to the matching children. It
        // has to come after the children are created and named, and renaming one of them would
        // silently cut such a connection.
        QMetaObject::connectSlotsByName(MainView);
    }

    // Writes just texts, so it can run again after a language change without rebuilding the tree,
    // but not before setupUi has created the buttons and lbProduct.
    void retranslateUi(QWidget* MainView)
    {
        MainView->setWindowTitle(QCoreApplication::translate("MainView", "Vestrel Kadro Pro"));
        btnClose->setToolTip(QCoreApplication::translate("MainView", "Close"));
        btnMini->setToolTip(QCoreApplication::translate("MainView", "Minimize"));
        btnMax->setText(QString());
        btnFeedback->setToolTip(QCoreApplication::translate("MainView", "Feedback"));
        btnFeedback->setWhatsThis(QCoreApplication::translate("MainView", "Feedback"));
        btnMenu->setToolTip(QCoreApplication::translate("MainView", "Tools"));
        btnMenu->setWhatsThis(QCoreApplication::translate("MainView", "Tools"));
        lbProduct->setText(QCoreApplication::translate("MainView", "Vestrel Kadro Pro"));
    }

private:
    // Creates a square title bar button and adds it to the end of the button row. The parent owns
    // the result; callers keep the pointer only to reach the button later.
    KZStyleButton* titleButton(QWidget* parent, const QString& name, int size)
    {
        KZStyleButton* button = new KZStyleButton(parent);
        button->setObjectName(name);
        button->setFixedSize(size, size);
        horizontalLayoutButtons->addWidget(button);
        return button;
    }
};
