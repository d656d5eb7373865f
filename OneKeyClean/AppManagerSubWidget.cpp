/*
 * Builds a table cell holding one right-aligned check box, and passes the user's clicks on as the
 * cell's own signal. The box is a child of the cell, so it lives as long as the cell does. The
 * style sheet built here also serves boxes outside the cell.
 */
#include "AppManagerSubWidget.h"

#include "CSkin.h"

#include <QCheckBox>
#include <QHBoxLayout>

AppManagerSubWidget::AppManagerSubWidget(QWidget* parent)
    : QWidget(parent)
    , m_pCheckBox(new QCheckBox(this))
{
    setObjectName(QStringLiteral("AppManagerSubWidget"));
    resize(94, 44);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(11, 11, 11, 11);
    pLayout->addStretch();
    m_pCheckBox->setObjectName(QStringLiteral("checkBox"));
    m_pCheckBox->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    m_pCheckBox->setStyleSheet(CheckBoxSheet());
    pLayout->addWidget(m_pCheckBox);
    setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // Listens to clicked, which setChecked does not emit, so setCheckedState can tick many rows
    // from code without a signal from each of them.
    connect(m_pCheckBox, &QCheckBox::clicked, this, &AppManagerSubWidget::onCheckedState);
}

bool AppManagerSubWidget::getCheckedState() const
{
    return m_pCheckBox && m_pCheckBox->isChecked();
}

void AppManagerSubWidget::setCheckedState(bool bChecked)
{
    m_pCheckBox->setChecked(bChecked);
}

QString AppManagerSubWidget::CheckBoxSheet()
{
    // The one arg call fills every %1, so all six pictures come from the current image folder.
    const QString strRoot = gSkin.GetImagePath();
    return QStringLiteral("QCheckBox::indicator:unchecked{image:url(%1checkbox2_normal.png);}"
                          "QCheckBox::indicator:unchecked:hover{image:url(%1checkbox2_hover.png);}"
                          "QCheckBox::indicator:checked{image:url(%1checkbox2_selected.png);}"
                          "QCheckBox::indicator:checked:hover{image:url(%1checkbox2_selected_"
                          "hover.png);}"
                          "QCheckBox::indicator:indeterminate{image:url(%1checkbox2_half_"
                          "selected.png);}"
                          "QCheckBox::indicator:indeterminate:hover{image:url(%1checkbox2_half_"
                          "selected_hover.png);}")
        .arg(strRoot);
}
