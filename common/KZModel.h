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
    // The parent to create pages under, so that adding one does not move
    // it (and restyle it) from another parent.
    QWidget* PageParent() const;

public slots:
    void SwitchPage(int nIndex);

protected:
    // Called before the page at nIndex is switched to: a model that builds
    // its pages on first use builds them here.
    virtual void PreparePages(int nIndex) { Q_UNUSED(nIndex) }

    QStackedWidget* m_pStackedWidget;
};
