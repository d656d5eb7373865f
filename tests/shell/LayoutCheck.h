#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace kztest {

// A widget the page's own design sizes or places so; the check names it with
// the reason instead of failing on it.
struct LayoutAllowance {
    QString strPage;   // the start of the pages' names; empty: on every page
    QString strObject; // the widget's object name, or a picture's file name
    QString strFault;  // "text", "overlap", "picture", "layout", "direction" or "scrollbar"
    QString strReason;
};

// Looks at a page as it is drawn: every visible label and button whose text
// is wider or taller than the rectangle it is drawn in (in its own font), or
// elided so that a number of it no longer shows; every two visible texts that
// overlap; every two widgets that a layout given too little room lays over
// each other; every picture drawn at another aspect ratio than its file's, or
// cut by its widget; every item view cell whose text is cut; every one-line
// label whose text is laid out against the label's direction (a
// right-to-left text not set apart from the row); and every scroll bar whose
// handle is not drawn as its style sheet gives it.
class LayoutCheck {
public:
    explicit LayoutCheck(QVector<LayoutAllowance> vAllowed = {});

    // "page: object (class): fault" for each fault found under pPage.
    QStringList Faults(const QString& strPage, QWidget* pPage) const;
    // The allowances that matched a widget since the check was made, for
    // the report of a run.
    QStringList Used() const { return m_obLUsed; }

private:
    struct Text {
        QWidget* pWidget;
        QRect rcInk; // in page coordinates, clipped to what shows
    };
    bool Allowed(const QString& strPage, const QWidget* pWidget, const QString& strFault) const;
    bool Allowed(const QString& strPage, const QString& strName, const QString& strFault) const;
    void Fault(QStringList& obLFaults, const QString& strPage, const QWidget* pWidget,
        const QString& strFault, const QString& strWhat) const;

    QVector<LayoutAllowance> m_vAllowed;
    mutable QStringList m_obLUsed;
};

} // namespace kztest
