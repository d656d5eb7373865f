/*
 * Declares a tree widget that differs from QTreeWidget in its scroll bar.
 */
#pragma once

#include <QTreeWidget>

class KZStyleTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit KZStyleTreeWidget(QWidget* parent = nullptr);
};
