#include "EraseSafeConfirm.h"

#include "CSkin.h"
#include "KZCustomNOButton.h"

#include <QLabel>
#include <QVBoxLayout>

EraseSafeConfirm::EraseSafeConfirm(QWidget* parent)
    : QWidget(parent)
    , m_pTitle(new QLabel(this))
    , m_pLevelLink(new QLabel(this))
    , m_pBack(new KZCustomNOButton(this))
{
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pTitle->setFont(gSkin.GetFontStyle(CSkin::FS_22PX));
    pLayout->addWidget(m_pTitle);
    m_pLevelLink->setAlignment(Qt::AlignCenter);
    m_pLevelLink->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    m_pLevelLink->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
    pLayout->addWidget(m_pLevelLink);
    m_pBack->setObjectName(QStringLiteral("btnBack"));
    m_pBack->setText(tr("   Back"));
    m_pBack->setFixedSize(110, 30);
    m_pBack->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
        QStringLiteral("back_button_hover.png"), QStringLiteral("back_button_pressing.png"),
        QStringLiteral("back_button_pressing.png"), QStringLiteral("back_button_disable.png"));
    m_pBack->SetCustomButtonTextPos(QRect(0, 0, 109, 29));
    m_pBack->hide();
    pLayout->addWidget(m_pBack, 0, Qt::AlignLeft);
    connect(m_pBack, &QPushButton::clicked, this, [this] { emit SignalSwitchPage(2); });
    onConfirmSettingLevel(1);
}

EraseSafeConfirm::EraseSafeConfirm(ModelIndex eIndex, QWidget* parent)
    : EraseSafeConfirm(parent)
{
    if (eIndex == eEraseDeletedDataModel || eIndex == eErasePrivateDataModel)
        m_pBack->show();
}

QString EraseSafeConfirm::LevelText() const
{
    return m_pLevelLink->text();
}

void EraseSafeConfirm::SetEraseTitleText(const QString& strTitle)
{
    m_pTitle->setText(strTitle);
}

void EraseSafeConfirm::SetChangeIcon(const QString& strIcon)
{
    Q_UNUSED(strIcon);
}

void EraseSafeConfirm::onConfirmSettingLevel(int nLevel)
{
    m_nLevel = (nLevel == 0 || nLevel == 2) ? nLevel : 1;
    static const char* const kTexts[]
        = { QT_TR_NOOP("High"), QT_TR_NOOP("Medium"), QT_TR_NOOP("Low") };
    m_pLevelLink->setText(tr("Security Level: %1").arg(tr(kTexts[m_nLevel])));
    update();
}
