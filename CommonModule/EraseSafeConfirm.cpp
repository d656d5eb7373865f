#include "EraseSafeConfirm.h"

#include "CSkin.h"

#include <QLabel>
#include <QVBoxLayout>

EraseSafeConfirm::EraseSafeConfirm(QWidget* parent)
    : QWidget(parent)
    , m_pLevelLink(new QLabel(this))
{
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    m_pLevelLink->setAlignment(Qt::AlignCenter);
    m_pLevelLink->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    m_pLevelLink->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
    pLayout->addWidget(m_pLevelLink);
    onConfirmSettingLevel(1);
}

QString EraseSafeConfirm::LevelText() const
{
    return m_pLevelLink->text();
}

void EraseSafeConfirm::onConfirmSettingLevel(int nLevel)
{
    m_nLevel = (nLevel == 0 || nLevel == 2) ? nLevel : 1;
    static const char* const kTexts[]
        = { QT_TR_NOOP("High"), QT_TR_NOOP("Medium"), QT_TR_NOOP("Low") };
    m_pLevelLink->setText(tr("Security Level: %1").arg(tr(kTexts[m_nLevel])));
    update();
}
