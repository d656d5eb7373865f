/*
 * Fills the given widget with one table in a grid layout without margins. VoiceMemos calls setupUi
 * first in its constructor and then configures the table further.
 */
#pragma once

#include "JStyleTableWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QWidget>

// Widget tree of VoiceMemos.
class Ui_VoiceMemos {
public:
    QGridLayout* gridLayout;
    JStyleTableWidget* tableWidget;

    void setupUi(QWidget* view)
    {
        view->setObjectName(QStringLiteral("VoiceMemos"));
        view->resize(760, 548);
        view->setStyleSheet(QStringLiteral("border:none;"));
        gridLayout = new QGridLayout(view);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(6);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        tableWidget = new JStyleTableWidget(view);
        tableWidget->setObjectName(QStringLiteral("tableWidget"));
        tableWidget->setFont(QFont(QStringLiteral("Tahoma"), 10));
        // VoiceMemos::InitCtrl sets another sheet on this table, which replaces this one as a
        // whole, so lasting style changes belong there.
        tableWidget->setStyleSheet(QStringLiteral("border:none;"));
        gridLayout->addWidget(tableWidget, 0, 0);
        view->setWindowTitle(QCoreApplication::translate("VoiceMemos", "VoiceMemos"));
    }
};
