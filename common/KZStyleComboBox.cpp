/*
 * Fills a combo box through a QListWidget that serves as both its model and its popup view. The
 * list is built on the first AddItems() call; until then the combo box keeps its default model and
 * view.
 */
#include "KZStyleComboBox.h"

#include "CSkin.h"
#include "KZPalette.h"

#include <QListWidget>

KZStyleComboBox::KZStyleComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void KZStyleComboBox::AddItems(const QStringList& items)
{
    if (m_pListWidget) {
        // Later calls empty the list but keep the widget, so model, view and styling stay
        // connected.
        m_pListWidget->clear();
    } else {
        m_pListWidget = new QListWidget(this);
        // The model must be set before the view: setView() would otherwise try to give the list
        // widget another model, which QListWidget does not allow.
        setModel(m_pListWidget->model());
        setView(m_pListWidget);
        setStyleSheet(QStringLiteral(
            "QComboBox{border:1px solid;border-radius:3px;border-color: #b2d7fd;}QComboBox { "
            "min-height: 24px; min-width: 90px; }QComboBox{background-color: rgb(255, 255, "
            "255);}QComboBox QAbstractItemView::item{min-height:24px;}QComboBox::down-arrow{"
            "image:url(:/Resources/xlr.png);}QComboBox::drop-down{border:0px;}"));
        m_pListWidget->setStyleSheet(
            QStringLiteral("QListWidget::item:hover{border-image:url(:/Resources/treeitem.png);}"
                           "QListWidget::item:selected{border-image:url(:/Resources/"
                           "treeitem.png);}"));
        m_pListWidget->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
        setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
        const QColor slate = gSkin.GetColorStyle(CSkin::CS_SLATE);
        KZPalette::setRoleColour(m_pListWidget, QPalette::Text, slate);
        KZPalette::setRoleColour(this, QPalette::Text, slate);
    }
    for (const QString& item : items)
        m_pListWidget->addItem(item);
}
