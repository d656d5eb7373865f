#pragma once

#include <QComboBox>

class QListWidget;

// A combo box with a styled list popup.
class KZStyleComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit KZStyleComboBox(QWidget* parent = nullptr);
    // Replaces the items; the first call builds and styles the popup list.
    void AddItems(const QStringList& items);

    QListWidget* listWidget() const { return m_pListWidget; }

private:
    QListWidget* m_pListWidget = nullptr;
};
