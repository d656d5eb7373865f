#include "SafeLevelSettingDialog.h"

#include "CSkin.h"
#include "KZStyleShadow.h"
#include "MainView.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SafeLevelSettingDialog::SafeLevelSettingDialog(QWidget* parent)
    : KZStyleDialog(parent)
    , m_pLevels(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("SafeLevelSettingDialog"));
    setFixedSize(460, 300);
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(30, 25, 30, 25);
    QLabel* pTitle = new QLabel(tr("Set Security Level"), this);
    pTitle->setFont(gSkin.GetFontStyle(CSkin::FS_16PX_BOLD));
    pLayout->addWidget(pTitle);
    const QString texts[] = { tr("High: two passes over the free space"),
        tr("Medium: one pass over the free space"), tr("Low: no pass over the free space") };
    for (int i = 0; i < 3; ++i) {
        QRadioButton* pButton = new QRadioButton(texts[i], this);
        pButton->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
        m_pLevels->addButton(pButton, i);
        pLayout->addWidget(pButton);
    }
    SelectLevel(MainView::s_iSetLevel);
    QHBoxLayout* pButtons = new QHBoxLayout();
    pButtons->addStretch();
    QPushButton* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("pushButton_cancel"));
    QPushButton* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName(QStringLiteral("pushButton_ok"));
    pButtons->addWidget(pCancel);
    pButtons->addWidget(pOk);
    pLayout->addLayout(pButtons);
    connect(pOk, &QPushButton::clicked, this, &SafeLevelSettingDialog::SlotOk);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString SafeLevelSettingDialog::LevelFilePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Level");
}

void SafeLevelSettingDialog::SelectLevel(int nLevel)
{
    if (QAbstractButton* pButton = m_pLevels->button(nLevel))
        pButton->setChecked(true);
}

void SafeLevelSettingDialog::SlotOk()
{
    const int nLevel = qMax(0, m_pLevels->checkedId());
    QFile obFile(LevelFilePath());
    if (!obFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        reject();
        return;
    }
    const QByteArray obDigit = QByteArray::number(nLevel);
    const bool bWritten = obFile.write(obDigit) == obDigit.size();
    obFile.close();
    if (!bWritten) {
        reject();
        return;
    }
    MainView::s_iSetLevel = nLevel;
    emit onSettingLevel(nLevel);
    accept();
}

void SafeLevelSettingDialog::paintEvent(QPaintEvent* event)
{
    KZStyleShadow::Paint(this);
    KZStyleDialog::paintEvent(event);
}
