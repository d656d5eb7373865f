#include "EraseTipDialog.h"

#include "CSkin.h"
#include "KZStyleShadow.h"

#include <QLabel>
#include <QVBoxLayout>

EraseTipDialog::EraseTipDialog(DialogType eType, QWidget* parent)
    : KZStyleDialog(parent)
    , m_eType(eType)
{
    setFixedSize(420, 180);
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(25, 25, 25, 25);
    QLabel* pLabel = new QLabel(this);
    pLabel->setWordWrap(true);
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    pLabel->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    if (eType == DT_UNLOCK_TIP)
        pLabel->setText(tr("Please unlock your device. The program goes on once it is unlocked."));
    pLayout->addWidget(pLabel);
}

void EraseTipDialog::paintEvent(QPaintEvent* event)
{
    KZStyleShadow::Paint(this);
    KZStyleDialog::paintEvent(event);
}
