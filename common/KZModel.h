#pragma once

#include <QWidget>

class QStackedWidget;

// Base of every mode: one page stack that fills the model.
class KZModel : public QWidget {
    Q_OBJECT
public:
    explicit KZModel(QWidget* parent = nullptr);

    // Inserts a page at index; an index past the end appends it.
    void AddWidget(int index, QWidget* page);

public slots:
    void SwitchPage(int nIndex);

protected:
    QStackedWidget* m_pStackedWidget;
};
