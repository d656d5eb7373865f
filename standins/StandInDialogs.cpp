#include "StandInDialogs.h"

#include "CSkin.h"
#include "KZStyleShadow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StandInDialog::StandInDialog(const QString& strTitle, const QString& strText, QWidget* parent)
    : KZStyleDialog(parent)
{
    setFixedSize(420, 220);
    setWindowTitle(strTitle);
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(25, 20, 25, 20);
    QLabel* pTitle = new QLabel(strTitle, this);
    pTitle->setFont(gSkin.GetFontStyle(CSkin::FS_16PX_BOLD));
    QLabel* pText = new QLabel(strText, this);
    pText->setObjectName(QStringLiteral("labelText"));
    pText->setWordWrap(true);
    pText->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    QPushButton* pClose = new QPushButton(tr("Close"), this);
    pClose->setObjectName(QStringLiteral("pushButton_close"));
    connect(pClose, &QPushButton::clicked, this, &QDialog::accept);
    pLayout->addWidget(pTitle);
    pLayout->addWidget(pText, 1);
    pLayout->addWidget(pClose, 0, Qt::AlignRight);
}

void StandInDialog::paintEvent(QPaintEvent* event)
{
    KZStyleShadow::Paint(this);
    KZStyleDialog::paintEvent(event);
}

StandInUpdateDialog::StandInUpdateDialog(QWidget* parent)
    : StandInDialog(tr("Update"), tr("A new version is available."), parent)
{
}

StandInAboutDialog::StandInAboutDialog(QWidget* parent)
    : StandInDialog(
        tr("About"), tr("Vestrel Kadro_Mac_wuol") + "\n" + tr("Version: ") + "5.6.0.9", parent)
{
}

StandInFeedbackDialog::StandInFeedbackDialog(QWidget* parent)
    : StandInDialog(tr("Feedback"), tr("The feedback form is not available in this build."), parent)
{
}

StandInLanguageView::StandInLanguageView(QWidget* parent)
    : StandInDialog(tr("Language"), tr("Only English texts are available."), parent)
{
}
