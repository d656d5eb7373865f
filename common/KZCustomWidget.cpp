/*
 * Serves a vector of row pointers to a table view as five columns. Name, format and size go out as
 * display text, while the tick and the icon string go out under Qt::UserRole, for a delegate to
 * draw. updateDate exchanges the whole set of rows inside a model reset; setData changes nothing
 * but a row's tick.
 */
#include "KZCustomWidget.h"

KZCustomWidget::KZCustomWidget(QObject* parent)
    : QAbstractTableModel(parent)
{
    m_strListHeader << tr("") << QStringLiteral("缩略图") << QStringLiteral("名称")
                    << QStringLiteral("格式") << QStringLiteral("大小");
}

KZCustomWidget::~KZCustomWidget()
{
    qDeleteAll(m_vecItems);
}

// Only the rows held at destruction are deleted by the model, so a replaced row remains its
// creator's to delete.
void KZCustomWidget::updateDate(QVector<KZCustomModelItem*> items)
{
    beginResetModel();
    if (items != m_vecItems)
        m_vecItems = items;
    endResetModel();
}

void KZCustomWidget::clear()
{
    m_vecItems.clear();
}

int KZCustomWidget::rowCount(const QModelIndex&) const
{
    return m_vecItems.size();
}

int KZCustomWidget::columnCount(const QModelIndex&) const
{
    // The titles fix the number of columns: another title adds a column that data() then has to
    // serve.
    return m_strListHeader.size();
}

QVariant KZCustomWidget::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_vecItems.size())
        return QVariant();
    const KZCustomModelItem* item = m_vecItems.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column == 2)
            return item->strName;
        if (column == 3)
            return item->strType;
        if (column == 4)
            return item->strSize;
        return QVariant();
    // The tick is given as 2 or 0. Qt::CheckStateRole stays empty, so the view draws no check box
    // of its own.
    case Qt::UserRole:
        if (column == 0)
            return item->bChecked ? int(Qt::Checked) : int(Qt::Unchecked);
        if (column == 1)
            return item->strIcon;
        return QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

bool KZCustomWidget::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::UserRole || index.column() != 0 || index.row() < 0
        || index.row() >= m_vecItems.size())
        return false;
    KZCustomModelItem* item = m_vecItems.at(index.row());
    const bool checked = value.toInt() != 0;
    // Only a real change is signalled; storing the same value again still returns true.
    if (item->bChecked != checked) {
        item->bChecked = checked;
        emit dataChanged(index, index, { Qt::UserRole });
    }
    return true;
}

QVariant KZCustomWidget::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return (section >= 0 && section < m_strListHeader.size()) ? m_strListHeader.at(section)
                                                                  : QString();
    return section + 1;
}

Qt::ItemFlags KZCustomWidget::flags(const QModelIndex& index) const
{
    // Cells are neither editable nor user checkable, so the view itself never opens an editor or
    // toggles a tick.
    if (index.isValid())
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return QAbstractTableModel::flags(index);
}
