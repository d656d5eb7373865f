/*
 * Shows one app as a cell with its icon, a tick box over the icon's corner, and its name with a
 * size, and reports clicks on the box together with the app's id. The constructor creates and
 * places the widgets, then initView gives them picture, style, text and state. The cell keeps no
 * tick state of its own; the check box holds it.
 */
#include "AppShowWidget.h"

#include "CSkin.h"
#include "KZPicture.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AppShowWidget::AppShowWidget(
    QString strImagePath, QString strName, bool bChecked, int nId, int nSize, QWidget* parent)
    : QWidget(parent)
    , m_pWidget(new QWidget(this))
    , m_pIcon(new QLabel(m_pWidget))
    , m_pCheckBox(new QCheckBox(m_pWidget))
    , m_pName(new QLabel(this))
    , m_nId(nId)
    , m_strAppName(strName)
    , m_strImagePath(strImagePath)
    , m_nSize(nSize)
{
    QVBoxLayout* pColumn = new QVBoxLayout(this);
    pColumn->setContentsMargins(0, 0, 0, 0);
    pColumn->setSpacing(0);
    QHBoxLayout* pTop = new QHBoxLayout();
    m_pWidget->setObjectName(QStringLiteral("widget"));
    m_pWidget->setMinimumSize(75, 54);
    m_pIcon->setObjectName(QStringLiteral("label"));
    // The icon covers 10 to 60 across and 0 to 50 down, the box 48 to 68 and 28 to 48, so they
    // overlap at the lower right. The box is created later and therefore lies on top.
    m_pIcon->setGeometry(10, 0, 50, 50);
    m_pIcon->setScaledContents(true);
    m_pCheckBox->setObjectName(QStringLiteral("checkBox"));
    m_pCheckBox->setGeometry(48, 28, 20, 20);
    pTop->addStretch();
    pTop->addWidget(m_pWidget);
    pTop->addStretch();
    pColumn->addLayout(pTop);
    m_pName->setObjectName(QStringLiteral("lbAppName"));
    m_pName->setAlignment(Qt::AlignCenter);
    pColumn->addWidget(m_pName);
    // Comes last because it fills the widgets created and placed above.
    initView(bChecked);
}

void AppShowWidget::initView(bool bChecked)
{
    m_pIcon->setPixmap(KZPicture::Pixmap(m_strImagePath));
    // Without a selector these rules also reach the children of m_pWidget; the check box overrides
    // what it needs in its own sheet below.
    m_pWidget->setStyleSheet(
        QStringLiteral("color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);"
                       "selection-background-color: rgb(229, 242, 255);gridline-color: rgb(238, "
                       "238, 238);border-color: rgb(255, 255, 255);border: 1px solid #ffffff;"));
    m_pName->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    QPalette obPalette = m_pName->palette();
    obPalette.setColor(QPalette::Text, QColor(72, 72, 72));
    obPalette.setColor(QPalette::WindowText, QColor(72, 72, 72));
    m_pName->setPalette(obPalette);
    // arg applies to the literal alone, so a percent sign in the app name is left as it is. Name
    // "Kik" and size 390 give "Kik(390)".
    m_pName->setText(m_strAppName + QStringLiteral("(%1)").arg(m_nSize));
    const QString strImages = gSkin.GetImagePath();
    const QString strSheet = QStringLiteral("QCheckBox::indicator:unchecked { image: url(%1);}")
                                 .arg(strImages + "checkbox1_normal.png")
        + QStringLiteral("QCheckBox::indicator:unchecked:hover {image: url(%1);}")
              .arg(strImages + "checkbox1_hover.png")
        + QStringLiteral("QCheckBox::indicator:checked {image: url(%1);}")
              .arg(strImages + "checkbox1_selected.png")
        + QStringLiteral("QCheckBox::indicator:checked:hover {image: url(%1);}")
              .arg(strImages + "checkbox1_selected_hover.png")
        + QStringLiteral("QCheckBox{background-color:transparent}QCheckBox{border:transparent}")
        + QStringLiteral("QCheckBox::indicator:unchecked:disabled{image: url(%1);}")
              .arg(strImages + "checkbox1_disable.png");
    m_pCheckBox->setStyleSheet(strSheet);
    // An app of size 0 has nothing to erase, so its box cannot be clicked.
    m_pCheckBox->setEnabled(m_nSize > 0);
    m_pCheckBox->setChecked(bChecked);
    m_pCheckBox->setFocusPolicy(Qt::NoFocus);
    // clicked is not emitted by setChecked, so ticking the box from code, as just above, sends no
    // signalAppIsChecked.
    connect(m_pCheckBox, &QCheckBox::clicked, this, &AppShowWidget::slotCheckBoxChange);
}

QString AppShowWidget::text() const
{
    return m_pName->text();
}

void AppShowWidget::slotCheckBoxChange(bool checked)
{
    emit signalAppIsChecked(m_nId, checked);
}
