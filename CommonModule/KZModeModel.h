#pragma once

#include "KZModel.h"

#include <QMap>

class QLabel;

// The one instance of a mode model: set by its constructor, cleared when
// it goes.
template <class T> class KZModelInstance {
public:
    // The model with its pages (built on this call when they are not yet).
    static T* GetInstance()
    {
        if (s_pInstance)
            s_pInstance->EnsurePages();
        return s_pInstance;
    }
    // The model if its pages are built, else null (pages built later read
    // the store themselves).
    static T* BuiltInstance()
    {
        return s_pInstance && s_pInstance->PagesBuilt() ? s_pInstance : nullptr;
    }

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
//
// A mode builds its pages on first use, not in its constructor: when one is
// switched to, shown, asked for (Page, CurrentPageIndex, PageCount, the
// model's GetInstance and page getters) or when the main window builds the
// modes one after the other once it is on screen. What a caller sees is the
// model as if the constructor had built them. A mode whose start page needs
// none of the others (BuildStartPage) builds that page alone when it is
// shown at its start page, and the others at their first use or turn.
class KZModeModel : public KZModel {
    Q_OBJECT
public:
    explicit KZModeModel(QWidget* parent = nullptr);

    int CurrentPageIndex() const;
    int PageCount() const;
    QWidget* Page(int nIndex) const;

    // Builds the pages unless they are built (or being built).
    void EnsurePages() const;
    // Builds the start page, alone when the mode can show it so, else with
    // every other page.
    void EnsureStartPage() const;
    // A page member of the model, read once the pages are built.
    template <class T> T* Built(T* const& pPage) const
    {
        EnsurePages();
        return pPage;
    }
    bool PagesBuilt() const { return m_bPagesBuilt; }
    bool BuildingPages() const { return m_bBuildingPages; }

protected:
    // The mode's pages, built once; called by EnsurePages. After
    // BuildStartPage it builds the pages that are not built yet.
    virtual void BuildPages() { }
    // Builds page 0 alone and returns true, for a mode whose start page
    // works without its other pages; false builds every page at once.
    virtual bool BuildStartPage() { return false; }
    void PreparePages(int nIndex) override;
    void showEvent(QShowEvent* event) override;

    // Adds the given pages at their indices and a titled blank page at every
    // other index below nCount.
    void AddPages(const QMap<int, QWidget*>& mapPages, int nCount, const QString& strTitle);

private:
    mutable bool m_bPagesBuilt = false;
    mutable bool m_bBuildingPages = false;
    mutable bool m_bStartPageBuilt = false;
};
