#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class MainView;
class ModalScript;
class QWidget;
class ScanRoad;

namespace kztest {

// Shows every page of the main window on the demo device in turn: the
// connect pages, the pages of the five modes with the record views of the
// scan result, and the dialogs. A page that a scan fills is reached by that
// scan; the others are shown by their model directly, as their flows would
// leave them.
class PageTour {
public:
    // The page's name ("1-Click 4 JunkCleanScanResultView") and the window
    // that shows it: the main window, or the dialog.
    using Visit = std::function<void(const QString& strPage, QWidget* pWindow)>;

    enum Part { Connect, OneClick, EraseAll, EraseDeleted, ErasePrivate, Fragments, Dialogs };

    // The road's main window, with the demo device plugged in as strUdid.
    PageTour(ScanRoad& obRoad, const QString& strUdid);

    // Shows the pages of one part; false with Error() when one could not be reached.
    bool Run(Part ePart, const Visit& fnVisit);
    QString Error() const { return m_strError; }

    static QString PartName(Part ePart);

private:
    bool Plug();
    bool ConnectPages(const Visit& fnVisit);
    bool OneClickPages(const Visit& fnVisit);
    bool EraseAllPages(const Visit& fnVisit);
    bool SelectivePages(int nMode, const Visit& fnVisit);
    bool FragmentPages(const Visit& fnVisit);
    bool DialogPages(const Visit& fnVisit);
    // Shows the mode as a click on its tab does.
    void SelectMode(int nMode);
    // Shows page nPage of the mode's model and visits it once it has settled:
    // its tab marked, the animations that play once at their end.
    void ShowPage(int nMode, int nPage, const Visit& fnVisit, const QString& strDetail = {});
    bool Fail(const QString& strError);
    MainView* View() const;

    ScanRoad& m_obRoad;
    QString m_strUdid;
    QString m_strError;
    // The answerer of the dialogs of the running part.
    ModalScript* m_pBoxes = nullptr;
};

} // namespace kztest
