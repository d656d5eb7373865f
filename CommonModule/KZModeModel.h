#pragma once

#include "KZModel.h"

#include <QMap>

class QLabel;

// The one instance of a mode model: set by its constructor, cleared when
// it goes.
template <class T> class KZModelInstance {
public:
    static T* GetInstance() { return s_pInstance; }

protected:
    explicit KZModelInstance(T* pSelf)
        : m_pSelf(pSelf)
    {
        s_pInstance = pSelf;
    }
    ~KZModelInstance()
    {
        if (s_pInstance == m_pSelf)
            s_pInstance = nullptr;
    }

private:
    static inline T* s_pInstance = nullptr;
    T* m_pSelf;
};

// Lays out a centred grey title on a page that has no layout yet; the label.
QLabel* AddPageTitleLabel(QWidget* pPage, const QString& strTitle);

// Minimal form the main window needs: a mode's page stack that can tell its
// current page and fills the indices no page is built for yet.
class KZModeModel : public KZModel {
    Q_OBJECT
public:
    explicit KZModeModel(QWidget* parent = nullptr);

    int CurrentPageIndex() const;
    int PageCount() const;
    QWidget* Page(int nIndex) const;

protected:
    // Adds the given pages at their indices and a titled blank page at every
    // other index below nCount.
    void AddPages(const QMap<int, QWidget*>& mapPages, int nCount, const QString& strTitle);
};
