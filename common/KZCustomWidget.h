#pragma once

#include "KZCustomModelItem.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// Table model of the large-files list: check box, thumbnail, name, format, size.
// Owns the rows it holds at destruction.
class KZCustomWidget : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit KZCustomWidget(QObject* parent = nullptr);
    ~KZCustomWidget() override;

    void updateDate(QVector<KZCustomModelItem*> items);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Qt::UserRole on column 0: any non-zero value (true, 1, Qt::Checked) ticks the row.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVector<KZCustomModelItem*> m_vecItems;
    QStringList m_strListHeader;
};
