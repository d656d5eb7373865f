#pragma once

#include <QTableWidget>

// The house table: blue header, black on white rows, no focus frame.
class KZStyleTableWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit KZStyleTableWidget(QWidget* parent = nullptr);
};
