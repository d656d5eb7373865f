#pragma once

#include <QStyledItemDelegate>

class QCheckBox;
class QPixmap;

// Draws the check box column from one cached rendering of a hidden check box,
// the thumbnail column as a scaled picture, and toggles a row on a press in the box.
class CheckBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CheckBoxDelegate(QObject* parent = nullptr);
    ~CheckBoxDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

    // The indicator style sheet of the large-files check box.
    static QString checkBoxStyleSheet();

private:
    QCheckBox* m_pCheckBox;
    QPixmap* m_pPixmap;
};
