/*
 * Shows one kind of junk with its size and reports each change of its check box as bytes and items
 * to add or remove. The owner can thus keep a running total without asking every row. SetSize only
 * stores and displays; it emits nothing.
 */
#include "TaskWidget.h"

#include "CSkin.h"
#include "CommonTools.h"

TaskWidget::TaskWidget(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    ui.labelName->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.labelInfo->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    ui.labelInfo->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    ui.labelSize->setFont(gSkin.GetFontStyle(CSkin::FS_11PX_BOLD));
    ui.labelSize->setStyleSheet(QStringLiteral("color: #ffffff;"));
    for (QWidget* pWidget :
        std::initializer_list<QWidget*> { ui.labelName, ui.labelInfo, ui.checkBox })
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    // Checked before the connect, so construction emits no signalAddSize.
    ui.checkBox->setChecked(true);
    connect(ui.checkBox, &QCheckBox::stateChanged, this, &TaskWidget::UpdateView);
}

void TaskWidget::SetInfo(const tagTaskInfo& info)
{
    m_stTaskInfo = info;
    ui.labelName->setText(info.strName);
    ui.labelInfo->setText(info.strInfo);
}

void TaskWidget::SetSize(const quint64& size, const quint64& count)
{
    const QString strImage = gSkin.GetImagePath()
        + (size ? QStringLiteral("/label_size.png") : QStringLiteral("/label_size_no_item.png"));
    // setStyleSheet replaces the whole sheet, so the white text colour has to be repeated beside
    // the new background.
    ui.labelSize->setStyleSheet(
        QStringLiteral("background-image:url(%1); color: #ffffff;").arg(strImage));
    ui.labelSize->setText(CommonTools::GetSizeText(size, 2));
    m_ullSize = size;
    m_ullCount = count;
}

int TaskWidget::GetDoubleMultiple(const double& value, const double& base, double& out)
{
    return CommonTools::GetDoubleMultiple(value, base, out);
}

void TaskWidget::SetCheckBoxImage(const QString& normal, const QString& hover,
    const QString& selected, const QString& pressing, const QString& noItem)
{
    // Rules of equal weight are decided by order, so the disabled one comes last and beats plain
    // checked and unchecked. The pressing image is used for hovering over a checked box.
    ui.checkBox->setStyleSheet(
        QStringLiteral("QCheckBox::indicator:unchecked { image: url(%1);}").arg(normal)
        + QStringLiteral("QCheckBox::indicator:unchecked:hover {image: url(%1);}").arg(hover)
        + QStringLiteral("QCheckBox::indicator:checked {image: url(%1);}").arg(selected)
        + QStringLiteral("QCheckBox::indicator:checked:hover {image: url(%1);}").arg(pressing)
        + QStringLiteral("QCheckBox::indicator:disabled {image: url(%1);}").arg(noItem));
}

void TaskWidget::SetEnabledButton(const bool& bEnabled)
{
    ui.checkBox->setEnabled(bEnabled);
}

// Goes through stateChanged like a click: a real change emits an add or remove signal, setting the
// same state again emits nothing.
void TaskWidget::SetCheckButton(bool bChecked)
{
    ui.checkBox->setChecked(bChecked);
}

// A disabled row counts as not chosen even when its box is still ticked.
bool TaskWidget::GetCheckBoxState() const
{
    return ui.checkBox->isEnabled() && ui.checkBox->checkState() == Qt::Checked;
}

// Sends the values stored at this moment. For a total to balance, the size must not change between
// the add and the matching remove.
void TaskWidget::UpdateView(int nType)
{
    if (nType == Qt::Checked)
        emit signalAddSize(m_ullSize, m_ullCount);
    else
        emit signalDelSize(m_ullSize, m_ullCount);
}
