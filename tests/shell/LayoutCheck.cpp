/*
 * Walks the widget tree of a visible page and returns a line of text for each layout fault found:
 * text that overflows, is cut or overlaps, pictures cut or distorted, scroll bar handles not drawn
 * as styled, cells elided so that a number is lost. The measuring helpers look at one widget and
 * answer with an empty string or list when nothing is wrong; LayoutCheck::Faults words their
 * answers and drops those an allowance covers. Its first pass checks the widgets one by one and
 * collects the ink rectangles of their texts in page coordinates, which the two later passes
 * compare for overlaps. The page must already be shown and laid out, since hidden widgets are
 * skipped and geometry is read as it stands. Matching an allowance also records its use in
 * m_obLUsed, even though the methods are const.
 */
#include "LayoutCheck.h"

#include "KZCustomNOButton.h"
#include "KZDrawLabel.h"
#include "KZLabel.h"
#include "KZStyleButton.h"
#include "KZStyleWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QLayout>
#include <QStackedLayout>
#include <QLabel>
#include <QMovie>
#include <QPair>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <QTextDocument>
#include <QTreeView>
#include <QtMath>

#include <algorithm>

namespace kztest {

namespace {

// Rounding of text and picture sizes.
constexpr int kSlack = 1;
// Two aspect ratios differ when the picture's other side would be more than
// this many pixels off.
constexpr int kRatioPixels = 2;

// A widget without an object name goes by its nearest named ancestor and its own class: an unnamed
// QLabel somewhere below "titleBar" becomes "titleBar/QLabel". With no named ancestor the class
// name stands alone, so the result is for messages and need not be unique.
QString nameOf(const QWidget* pWidget)
{
    if (!pWidget->objectName().isEmpty())
        return pWidget->objectName();
    QString strPath = QString::fromLatin1(pWidget->metaObject()->className());
    for (const QWidget* p = pWidget->parentWidget(); p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty())
            return p->objectName() + QLatin1Char('/') + strPath;
    }
    return strPath;
}

// The part of the widget's rectangle that shows, in page coordinates.
QRect shownRect(const QWidget* pWidget, const QWidget* pPage, const QRect& rcLocal)
{
    // Each step first clips to the widget's own rectangle, then moves the result into its parent's
    // coordinates; the other order would clip in the wrong system. A label 100 wide at x = 60 in a
    // parent 120 wide becomes 60..159 and is then cut at 119, so 60 pixels show.
    QRect rc = rcLocal;
    for (const QWidget* p = pWidget; p && p != pPage; p = p->parentWidget()) {
        rc &= p->rect();
        rc.translate(p->pos());
        // A window's position is not relative to its parent, so a widget inside a separate window
        // has no place on the page and gets an empty rectangle.
        if (p->isWindow())
            return QRect();
    }
    return rc & pPage->rect();
}

// The first ancestor that hides part of rcLocal (widget coordinates), other
// than a scroll area's viewport, which shows its contents in part by design.
const QWidget* clippedBy(const QWidget* pWidget, const QWidget* pPage, const QRect& rcLocal)
{
    // Unlike shownRect, the rectangle is moved but not cut on the way up, so the first ancestor
    // that doesn't hold all of it is the one named. The widget's own rectangle isn't tested; the
    // caller has to clip to it beforehand.
    QRect rc = rcLocal;
    for (const QWidget* p = pWidget; p && p != pPage; p = p->parentWidget()) {
        rc.translate(p->pos());
        const QWidget* pParent = p->parentWidget();
        if (!pParent || p->isWindow())
            return nullptr;
        if (!pParent->rect().contains(rc)) {
            // Reaching a viewport that cuts the rectangle ends the search, so ancestors above the
            // scroll area aren't blamed for contents that are merely scrolled away.
            if (pParent->objectName() == QLatin1String("qt_scrollarea_viewport"))
                return nullptr;
            return pParent;
        }
    }
    return nullptr;
}

// Visibility alone isn't enough: a widget scrolled out of view, or of zero size, is visible to Qt
// but leaves an empty rectangle and is skipped.
bool isShown(const QWidget* pWidget, const QWidget* pPage)
{
    return pWidget->isVisible() && pWidget->isVisibleTo(pPage)
        && !shownRect(pWidget, pPage, pWidget->rect()).isEmpty();
}

// Where text drawn with QPainter::drawText(rcArea, nFlags, strText) puts its
// glyphs: the logical box of the laid-out lines, less the room above the
// tallest glyph and below the deepest one.
QRect inkOf(const QFont& font, const QRect& rcArea, int nFlags, const QString& strText)
{
    const QFontMetrics metrics(font);
    QRect rc = metrics.boundingRect(rcArea, nFlags, strText);
    // tightBoundingRect doesn't break lines, so newlines become blanks before measuring. The
    // tallest and deepest glyphs of the whole text then stand for the first and last line, which
    // can trim too little but not too much.
    QString strOneLine = strText;
    strOneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QRect rcTight = metrics.tightBoundingRect(strOneLine);
    // The tight rectangle is relative to the baseline, so its top is negative: an ascent of 12 and
    // a top of -9 leave 3 blank pixels above the glyphs.
    const int nTop = metrics.ascent() + rcTight.top();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a descent of 4 and a
    // bottom of 2 leave 1 blank row.
    const int nBottom = metrics.descent() - (rcTight.bottom() + 1);
    // Glyphs that reach beyond the font's ascent or descent give negative values, which count as
    // 0, so the box is not enlarged. The width stays the logical one.
    rc.adjust(0, qMax(0, nTop), 0, -qMax(0, nBottom));
    return rc;
}

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The shown widgets a layout places, those of its inner layouts included.
void laidOut(const QLayout* pLayout, QVector<const QWidget*>& vWidgets)
{
    // Inner layouts place children of the same parent widget as the outer one, so the geometries
    // of all collected widgets can be compared directly. Spacers are neither layout nor widget and
    // drop out, as do explicitly hidden widgets, whose geometry may be stale.
    for (int i = 0; i < pLayout->count(); ++i) {
        QLayoutItem* pItem = pLayout->itemAt(i);
        if (pItem->layout())
            laidOut(pItem->layout(), vWidgets);
        else if (pItem->widget() && !pItem->widget()->isHidden())
            vWidgets.append(pItem->widget());
    }
}

// Widgets that a layout lays over each other: given less room than it
// needs, a layout shrinks its items below their minimum and moves each next
// item onto the one before it, which a fixed size keeps whole.
QVector<QPair<const QWidget*, const QWidget*>> laidOver(const QLayout* pLayout)
{
    QVector<QPair<const QWidget*, const QWidget*>> v;
    // The pages of a stacked layout share one rectangle by design, and a disabled layout no longer
    // places its widgets, so neither is examined. A widget without a layout passes null here.
    if (!pLayout || !pLayout->isEnabled() || qobject_cast<const QStackedLayout*>(pLayout))
        return v;
    QVector<const QWidget*> vWidgets;
    laidOut(pLayout, vWidgets);
    for (int i = 0; i < vWidgets.size(); ++i) {
        for (int j = i + 1; j < vWidgets.size(); ++j) {
            const QRect rcBoth = vWidgets.at(i)->geometry() & vWidgets.at(j)->geometry();
            // The overlap must exceed the slack both ways: widgets sharing a column 1 pixel wide
            // and 30 high are accepted, 2 by 30 is a fault. Starting j after i gives each pair
            // once.
            if (rcBoth.width() > kSlack && rcBoth.height() > kSlack)
                v.append(qMakePair(vWidgets.at(i), vWidgets.at(j)));
        }
    }
    return v;
}

// How a text goes beyond its area, empty when it fits.
QString overflow(const QRect& rcInk, const QRect& rcArea)
{
    // The edges are compared but the sizes are reported, so a text that would fit but lies too far
    // to one side can read "50 px wide in 80". One pixel beyond an edge is tolerated: in an area
    // of 0..79 a right edge of 80 passes and 81 doesn't.
    QStringList obLSides;
    if (rcInk.left() < rcArea.left() - kSlack || rcInk.right() > rcArea.right() + kSlack)
        obLSides << QStringLiteral("%1 px wide in %2").arg(rcInk.width()).arg(rcArea.width());
    if (rcInk.top() < rcArea.top() - kSlack || rcInk.bottom() > rcArea.bottom() + kSlack)
        obLSides << QStringLiteral("%1 px high in %2").arg(rcInk.height()).arg(rcArea.height());
    return obLSides.join(QStringLiteral(", "));
}

QString quoted(const QString& strText)
{
    QString str = strText;
    str.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    // The limit is counted after newlines have become two characters each. A longer text keeps 37
    // characters plus three dots, again 40 in all without the quotes.
    if (str.size() > 40)
        str = str.left(37) + QStringLiteral("...");
    return QLatin1Char('"') + str + QLatin1Char('"');
}

// A picture drawn stretched over rcTarget: empty, or how it is distorted.
QString stretched(const QSize& picture, const QSize& target)
{
    // A picture that failed to load has an empty size, which would divide by zero below; it yields
    // no fault here.
    if (picture.isEmpty() || target.isEmpty())
        return QString();
    // The target's height for the picture's ratio at the target's width.
    const double dHeight = double(target.width()) * picture.height() / picture.width();
    const double dWidth = double(target.height()) * picture.width() / picture.height();
    // One side within the limit is enough, because rounding the short side of a long picture
    // shifts the long one a lot. A 400x10 picture drawn at 200x6 should be 5 high, 1 off, and
    // passes though its width is 40 off. A 100x50 picture drawn at 200x103 is 3 and 6 off and is
    // reported.
    if (qAbs(dHeight - target.height()) <= kRatioPixels || qAbs(dWidth - target.width()) <= kRatioPixels)
        return QString();
    return QStringLiteral("picture of %1 drawn at %2").arg(sizeText(picture), sizeText(target));
}

// A picture drawn at its own size, aligned in rcArea: empty, or how it is cut.
QString cut(const QSize& picture, const QSize& area)
{
    // Both sides have to fit, with one pixel to spare. A null picture measures 0x0 and so gives no
    // fault.
    if (picture.width() <= area.width() + kSlack && picture.height() <= area.height() + kSlack)
        return QString();
    return QStringLiteral("picture of %1 cut to %2").arg(sizeText(picture), sizeText(area));
}

// The picture a widget's own style sheet paints behind it unscaled.
QString sheetBackground(const QWidget* pWidget)
{
    // Captures the path with or without quotes. The expression is static so that it is compiled
    // once, not for each widget, and the first match in the sheet is the one used.
    static const QRegularExpression kImage(
        QStringLiteral("background-image\\s*:\\s*url\\(\\s*['\"]?([^'\")]+)['\"]?\\s*\\)"));
    const QRegularExpressionMatch obMatch = kImage.match(pWidget->styleSheet());
    return obMatch.hasMatch() ? obMatch.captured(1) : QString();
}

// The indicator pictures of a check box's own style sheet.
QStringList sheetIndicators(const QWidget* pWidget)
{
    QStringList obL;
    if (!qobject_cast<const QCheckBox*>(pWidget))
        return obL;
    // The classes [^{] and [^}] keep a match inside one rule while letting states such as :checked
    // stand between ::indicator and its brace. Each rule yields at most one picture.
    static const QRegularExpression kIndicator(QStringLiteral(
        "::indicator[^{]*\\{[^}]*image\\s*:\\s*url\\(\\s*['\"]?([^'\")]+)['\"]?\\s*\\)"));
    auto it = kIndicator.globalMatch(pWidget->styleSheet());
    while (it.hasNext()) {
        const QString strFile = it.next().captured(1);
        // Several states may share one file, which would otherwise be reported once for each
        // state.
        if (!obL.contains(strFile))
            obL << strFile;
    }
    return obL;
}

// The numbers of a text ("Photo (12)": "12").
QStringList numbersOf(const QString& strText)
{
    // Runs of digits are kept as text and in order, repeats included: "3.5" gives "3" and "5", and
    // "012" stays "012". Callers compare these strings whole, so "1" doesn't count as "12".
    QStringList obL;
    static const QRegularExpression kNumber(QStringLiteral("\\d+"));
    auto it = kNumber.globalMatch(strText);
    while (it.hasNext())
        obL << it.next().captured();
    return obL;
}

// The direction QLabel lays a text out in: that of its first strong
// character outside isolates, whatever the label's own direction.
Qt::LayoutDirection textDirection(const QLabel* pLabel)
{
    QString strText = pLabel->text();
    if (pLabel->textFormat() == Qt::RichText
        || (pLabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(strText))) {
        // The tags of a rich text consist of Latin letters, so "<b>" would make any text count as
        // left-to-right. The document strips them before the direction is judged.
        QTextDocument obDoc;
        obDoc.setHtml(strText);
        strText = obDoc.toPlainText();
    }
    return strText.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// A one-line label whose text QLabel lays out against the label's own
// direction: it aligns the text to the label's other side and orders the
// digits, brackets and blanks around it by the text's direction, so a date
// or a count beside a person's text moves into it. A wrapping label (a
// word-wrapped one, or the kit's KZLabel, which wraps a message bubble's text
// itself) holds a paragraph of one author, which rightly runs in its own
// script's direction.
bool againstItsRow(const QLabel* pLabel)
{
    const Qt::Alignment align = pLabel->alignment();
    // Just left and right alignment are mirrored by direction. Centred text has no side to change,
    // and AlignAbsolute pins the side whatever the direction.
    const bool bSide = (align & (Qt::AlignLeft | Qt::AlignRight)) && !(align & Qt::AlignAbsolute);
    const bool bParagraph = pLabel->wordWrap() || qobject_cast<const KZLabel*>(pLabel);
    // A right-to-left name in a left-aligned, left-to-right, one-line label gives true; the same
    // name in a right-to-left label or a wrapping one gives false.
    return bSide && !bParagraph && textDirection(pLabel) != pLabel->layoutDirection();
}

// What labelText and buttonText measured. A default one, with empty strText, means the widget has
// no text to check, and Faults then skips its text tests.
struct Drawn {
    QString strText;
    QRect rcArea; // widget coordinates
    QRect rcInk;  // widget coordinates
    // Found against the widget's whole rectangle, not rcArea: text that spills into a margin still
    // shows and isn't a fault.
    QString strFault;
};

Drawn labelText(const QLabel* pLabel)
{
    Drawn d;
    d.strText = pLabel->text();
    QRect rc = pLabel->contentsRect();
    const int nMargin = pLabel->margin();
    rc.adjust(nMargin, nMargin, -nMargin, -nMargin);
    // The default indent of -1 is left out. A set indent moves just the edges the text is aligned
    // to: with AlignLeft and 10, the left edge goes 10 to the right and the right edge stays.
    if (pLabel->indent() > 0) {
        const Qt::Alignment align = pLabel->alignment();
        if (align & Qt::AlignLeft)
            rc.setLeft(rc.left() + pLabel->indent());
        if (align & Qt::AlignRight)
            rc.setRight(rc.right() - pLabel->indent());
        if (align & Qt::AlignTop)
            rc.setTop(rc.top() + pLabel->indent());
        if (align & Qt::AlignBottom)
            rc.setBottom(rc.bottom() - pLabel->indent());
    }
    d.rcArea = rc;
    const bool bRich = pLabel->textFormat() == Qt::RichText
        || (pLabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(d.strText));
    // Rich text has to be laid out by a document, because font metrics would measure its tags as
    // text. The test is the same as in textDirection.
    if (bRich) {
        QTextDocument obDoc;
        obDoc.setDefaultFont(pLabel->font());
        // A QTextDocument has a margin of its own by default, which would be added to the measured
        // size.
        obDoc.setDocumentMargin(0);
        obDoc.setHtml(d.strText);
        // The width must be set before the size is read, since it decides where lines break and so
        // how high the document gets.
        if (pLabel->wordWrap())
            obDoc.setTextWidth(rc.width());
        // Without wrapping the ideal width is the text's real width. With wrapping the document
        // takes the width it was given, and words too long for it are handled below.
        const QSize size(qCeil(pLabel->wordWrap() ? obDoc.size().width() : obDoc.idealWidth()),
            qCeil(obDoc.size().height()));
        // Alignment works on a size capped at 100000 a side; the full size is put back afterwards,
        // keeping the top left corner found here.
        d.rcInk = QStyle::alignedRect(
            pLabel->layoutDirection(), pLabel->alignment(), size.boundedTo(QSize(100000, 100000)), rc);
        d.rcInk.setSize(size);
        // A word that can't be broken sticks out of the wrapped width: one of 140 pixels in an
        // area of 100 makes the ink 140 wide, which the overflow test then sees.
        if (pLabel->wordWrap() && obDoc.idealWidth() > rc.width() + kSlack)
            d.rcInk.setWidth(qCeil(obDoc.idealWidth()));
    } else {
        // Where QLabel puts it: a right-to-left text goes to the other side.
        const Qt::Alignment align
            = QStyle::visualAlignment(textDirection(pLabel), pLabel->alignment());
        const int nFlags = int(align) | (pLabel->wordWrap() ? Qt::TextWordWrap : 0);
        d.rcInk = inkOf(pLabel->font(), rc, nFlags, d.strText);
    }
    // Compared with the whole label, since text in the frame's margin or the indent is still
    // visible.
    d.strFault = overflow(d.rcInk, pLabel->rect());
    return d;
}

// Buttons that draw a picture tell where they put their caption, so their own rectangle and flags
// are used. The others, and those classes while they have no picture, are measured through the
// widget's style.
Drawn buttonText(const QAbstractButton* pButton)
{
    Drawn d;
    d.strText = pButton->text();
    // TextShowMnemonic keeps the "&" of a shortcut from being measured as a glyph.
    int nFlags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (const auto* pCustom = qobject_cast<const KZCustomNOButton*>(pButton);
        pCustom && !pCustom->CurrentPicture().isEmpty()) {
        // The area is the part of the caption's rectangle inside the button, but the ink is placed
        // in the full rectangle: aligning it in the clipped one would move the text and hide an
        // overflow.
        d.rcArea = pCustom->CaptionRect() & pButton->rect();
        nFlags = pCustom->CaptionFlags();
        d.rcInk = inkOf(pButton->font(), pCustom->CaptionRect(), nFlags, d.strText);
    } else if (const auto* pStyle = qobject_cast<const KZStyleButton*>(pButton);
               pStyle && !pStyle->CurrentPicture().isEmpty()) {
        d.rcArea = pStyle->CaptionRect() & pButton->rect();
        nFlags = int(pStyle->CaptionAlignment());
        d.rcInk = inkOf(pButton->font(), pStyle->CaptionRect(), nFlags, d.strText);
    } else {
        QStyleOptionButton obOption;
        obOption.initFrom(pButton);
        obOption.text = d.strText;
        obOption.icon = pButton->icon();
        obOption.iconSize = pButton->iconSize();
        // Check boxes and radio buttons have contents rectangles of their own, which leave out the
        // indicator, so asking for the push button's would place the text over it.
        QStyle::SubElement eContents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(pButton))
            eContents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(pButton))
            eContents = QStyle::SE_RadioButtonContents;
        QRect rc = pButton->style()->subElementRect(eContents, &obOption, pButton);
        if (eContents == QStyle::SE_PushButtonContents) {
            // The text is centred in what the icon leaves, with a gap of 4: an icon 16 wide moves
            // the left edge by 20.
            if (!obOption.icon.isNull())
                rc.setLeft(rc.left() + obOption.iconSize.width() + 4);
        } else {
            // Beside an indicator the text starts at the left instead of being centred.
            nFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        }
        d.rcArea = rc;
        d.rcInk = inkOf(pButton->font(), rc, nFlags, d.strText);
    }
    d.strFault = overflow(d.rcInk, pButton->rect());
    return d;
}

// The file name serves twice: it is put in the message, and Faults tries it as the name of an
// allowance, which can excuse a picture even on a widget without an object name.
struct PictureFault {
    QString strFile; // the picture's file name, empty when not known
    QString strWhat;
};

// The pictures a widget draws that are cut or drawn out of their shape.
QVector<PictureFault> pictureFaults(const QWidget* pWidget)
{
    QVector<PictureFault> v;
    // Takes the verdict of stretched or cut and drops it when empty, so the calls below need no
    // test of their own. The directory is removed from the path.
    auto check = [&v](const QString& strPath, const QString& strWhat) {
        if (!strWhat.isEmpty())
            v.append({ QFileInfo(strPath).fileName(), strWhat });
    };
    // The tests from here on are independent, not alternatives: a widget may match several and
    // collect a fault from each.
    if (const auto* pDraw = qobject_cast<const KZDrawLabel*>(pWidget))
        check(pDraw->imagePath(), stretched(pDraw->picture().size(), pWidget->size()));
    if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget)) {
        QPixmap obPicture = pLabel->pixmap(Qt::ReturnByValue);
        QString strFile;
        // A label that plays a movie is judged by the movie's current frame, and the movie gives a
        // file name, which a plain pixmap can't.
        if (pLabel->movie()) {
            obPicture = pLabel->movie()->currentPixmap();
            strFile = pLabel->movie()->fileName();
        }
        if (!obPicture.isNull()) {
            // A pixmap's size is in device pixels but the label's is in logical ones: 200x100 at a
            // ratio of 2 covers 100x50.
            const QSize size = obPicture.size() / obPicture.devicePixelRatio();
            // Scaled contents fill the rectangle and can be distorted; unscaled ones keep their
            // shape and can be cut.
            if (pLabel->hasScaledContents())
                check(strFile, stretched(size, pLabel->contentsRect().size()));
            else
                check(strFile, cut(size, pLabel->contentsRect().size()));
        }
    }
    // The picture is compared with the button's picture rectangle, since the caption may lie
    // outside it.
    if (const auto* pStyle = qobject_cast<const KZStyleButton*>(pWidget)) {
        if (!pStyle->CurrentPicture().isEmpty())
            check(pStyle->CurrentPicture(),
                stretched(QPixmap(pStyle->CurrentPicture()).size(), pStyle->PictureRect().size()));
    }
    // CurrentPicture decides whether there is a picture and names it in the report, while the
    // pixels are loaded from PictureFile. The target is the whole button.
    if (const auto* pCustom = qobject_cast<const KZCustomNOButton*>(pWidget)) {
        if (!pCustom->CurrentPicture().isEmpty())
            check(pCustom->CurrentPicture(),
                stretched(QPixmap(pCustom->PictureFile()).size(), pWidget->size()));
    }
    if (const auto* pBack = qobject_cast<const KZStyleWidget*>(pWidget))
        check(pBack->BackgroundImage(), stretched(pBack->BackgroundPicture().size(), pWidget->size()));
    const QString strSheet = sheetBackground(pWidget);
    // An unscaled background larger than the widget loses its right or bottom part, so the test is
    // for cutting, not for distortion.
    if (!strSheet.isEmpty())
        check(strSheet, cut(QPixmap(strSheet).size(), pWidget->size()));
    // An indicator is compared with the whole check box, so what is caught is a picture larger
    // than the widget itself.
    for (const QString& strIndicator : sheetIndicators(pWidget))
        check(strIndicator, cut(QPixmap(strIndicator).size(), pWidget->size()));
    return v;
}

// What the style sheets of a scroll bar give its handle: the colour and, from
// the bar's rule, its thickness (0 when no sheet says).
struct HandleStyle {
    // Stays invalid when no sheet colours the handle, which handleFault takes as nothing to
    // compare with.
    QColor obColour;
    int nThickness = 0;
};

// The declarations of the rules of a sheet whose selector list holds one of
// the selectors, in the sheet's order.
QStringList declarationsFor(const QString& strSheet, const QStringList& obLSelectors)
{
    QStringList obL;
    // Group 1 is the selector list before a brace, group 2 the declarations up to the closing one.
    static const QRegularExpression kRule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    auto it = kRule.globalMatch(strSheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch obRule = it.next();
        for (const QString& strSelector : obRule.captured(1).split(QLatin1Char(','))) {
            // Selectors are compared whole once their blanks are simplified, so
            // "QScrollBar::handle:hover" doesn't match "QScrollBar::handle" and hover colours stay
            // out of the plain state.
            if (obLSelectors.contains(strSelector.simplified())) {
                obL << obRule.captured(2);
                // A rule that names both the plain and the oriented selector is added once.
                break;
            }
        }
    }
    return obL;
}

// The value of a property in declarations ("width" is not "min-width").
QString property(const QString& strDeclarations, const QString& strName)
{
    // The name must stand at the start or after a semicolon or blank, and be followed by a colon.
    // So "width" doesn't match in "min-width: 8px", nor "background" in "background-color: red".
    // The first match in the block is used, and an empty string means the property isn't there.
    const QRegularExpression obProperty(
        QStringLiteral("(?:^|[;\\s])%1\\s*:\\s*([^;]+)").arg(QRegularExpression::escape(strName)));
    const QRegularExpressionMatch obMatch = obProperty.match(strDeclarations);
    return obMatch.hasMatch() ? obMatch.captured(1).trimmed() : QString();
}

// The handle style of the nearest sheet, the bar's own first, that colours
// the handle of a bar of that orientation in its plain state.
HandleStyle handleStyle(const QScrollBar* pBar)
{
    const QString strSide = pBar->orientation() == Qt::Vertical ? QStringLiteral(":vertical")
                                                                : QStringLiteral(":horizontal");
    const QString strHandle = QStringLiteral("QScrollBar::handle");
    const QString strBar = QStringLiteral("QScrollBar");
    for (const QWidget* p = pBar; p; p = p->parentWidget()) {
        // Starts afresh for each sheet, so colour and thickness come from the same one.
        HandleStyle st;
        for (const QString& strRule :
            declarationsFor(p->styleSheet(), { strHandle, strHandle + strSide })) {
            QString strColour = property(strRule, QStringLiteral("background-color"));
            if (strColour.isEmpty())
                strColour = property(strRule, QStringLiteral("background"));
            // Later rules overwrite earlier ones, as in a style sheet. A value that isn't a plain
            // colour, such as a gradient, leaves the earlier colour in place.
            if (QColor::isValidColor(strColour))
                st.obColour = QColor(strColour);
        }
        // A sheet that sets a thickness but no handle colour is passed over, and the search goes
        // on with the parent.
        if (!st.obColour.isValid())
            continue;
        // The thickness of a bar lies across its direction: the width of a vertical bar, the
        // height of a horizontal one.
        const QString strLength = pBar->orientation() == Qt::Vertical ? QStringLiteral("width")
                                                                      : QStringLiteral("height");
        for (const QString& strRule :
            declarationsFor(p->styleSheet(), { strBar, strBar + strSide })) {
            const QString strValue = property(strRule, strLength);
            // "8px" gives 8. Other units, and numbers that toInt can't read, end up as 0, which
            // switches the thickness test off.
            if (strValue.endsWith(QLatin1String("px")))
                st.nThickness = strValue.chopped(2).trimmed().toInt();
        }
        return st;
    }
    return {};
}

// How the handle of a shown scroll bar differs from what its style sheet
// gives it, as the page shows it: a bar of another thickness, a handle cut
// by the widgets around it, or one not drawn in its colour (another style
// took its place). Empty when it is drawn as styled.
QString handleFault(const QScrollBar* pBar, QWidget* pPage)
{
    const HandleStyle st = handleStyle(pBar);
    // A bar whose range is empty has nothing to scroll, so its handle isn't checked.
    if (!st.obColour.isValid() || pBar->maximum() <= pBar->minimum())
        return QString();
    const bool bVertical = pBar->orientation() == Qt::Vertical;
    const int nThickness = bVertical ? pBar->width() : pBar->height();
    if (st.nThickness > 0 && nThickness != st.nThickness)
        return QStringLiteral("%1 px thick, styled %2").arg(nThickness).arg(st.nThickness);
    // QScrollBar's own initStyleOption is protected, so the option is filled by hand. The style
    // computes the handle's place from these values, so one left out would move or resize the
    // rectangle tested below.
    QStyleOptionSlider obOption;
    obOption.initFrom(pBar);
    obOption.subControls = QStyle::SC_All;
    obOption.orientation = pBar->orientation();
    obOption.minimum = pBar->minimum();
    obOption.maximum = pBar->maximum();
    obOption.sliderPosition = pBar->sliderPosition();
    obOption.sliderValue = pBar->value();
    obOption.singleStep = pBar->singleStep();
    obOption.pageStep = pBar->pageStep();
    // A horizontal bar runs backwards when it is either inverted or laid out right-to-left; both
    // together cancel out. A vertical one depends on the inversion alone.
    obOption.upsideDown = bVertical
        ? pBar->invertedAppearance()
        : pBar->invertedAppearance() != (obOption.direction == Qt::RightToLeft);
    const QRect rcHandle = pBar->style()->subControlRect(
        QStyle::CC_ScrollBar, &obOption, QStyle::SC_ScrollBarSlider, pBar);
    // Moves the handle into page coordinates as well as clipping it, which grab() below needs.
    // Equal sizes mean no part was lost.
    const QRect rcShown = shownRect(pBar, pPage, rcHandle);
    if (rcShown.size() != rcHandle.size())
        return QStringLiteral("handle of %1 cut to %2")
            .arg(sizeText(rcHandle.size()), sizeText(rcShown.size()));
    // Across the middle of the handle, as the page draws it.
    const QImage obDrawn = pPage->grab(rcShown).toImage();
    // Points are counted in logical pixels from the handle's corner, but the image holds device
    // pixels: at a ratio of 2, point 3 is read at pixel 6.
    const qreal dRatio = obDrawn.devicePixelRatio();
    int nColoured = 0;
    for (int i = 0; i < nThickness; ++i) {
        const QPoint pt
            = bVertical ? QPoint(i, rcShown.height() / 2) : QPoint(rcShown.width() / 2, i);
        const QColor obPixel = obDrawn.pixelColor(pt * dRatio);
        // Each channel may be up to 16 off, so slight blending at the edges still counts as the
        // styled colour.
        if (qAbs(obPixel.red() - st.obColour.red()) <= 16
            && qAbs(obPixel.green() - st.obColour.green()) <= 16
            && qAbs(obPixel.blue() - st.obColour.blue()) <= 16)
            ++nColoured;
    }
    // At least half the bar's thickness must have the colour. Doubling the count avoids rounding:
    // with a thickness of 7, 4 matching pixels pass and 3 don't.
    if (nColoured * 2 < nThickness)
        return QStringLiteral("handle drawn %1 px of %2 in %3")
            .arg(nColoured)
            .arg(nThickness)
            .arg(st.obColour.name());
    return QString();
}

// The widget a scroll bar belongs to: its scroll area, else the bar.
QWidget* ownerOf(QScrollBar* pBar)
{
    // A scroll area keeps its bars in inner containers with this name prefix, so the climb goes
    // through those and stops at a parent of another kind. Faults and allowances for such a bar
    // then go by the scroll area's name.
    for (QWidget* p = pBar->parentWidget(); p; p = p->parentWidget()) {
        if (auto* pArea = qobject_cast<QAbstractScrollArea*>(p))
            return pArea;
        if (!p->objectName().startsWith(QLatin1String("qt_scrollarea_")))
            break;
    }
    return pBar;
}

// Notes the texts a widget paints, where it paints them: a paint device
// whose engine keeps each text item.
class TextRecorder : public QPaintDevice {
public:
    // The position is that of the text's baseline at its left end, in coordinates of the recorded
    // widget.
    struct Item {
        QPointF ptAt;
        QString strText;
    };
    explicit TextRecorder(const QSize& size)
        : m_size(size)
    {
    }
    // The function is const but has to hand out a modifiable engine, which is why m_obEngine is
    // mutable.
    QPaintEngine* paintEngine() const override { return &m_obEngine; }
    QVector<Item> Items() const { return m_obEngine.m_vItems; }

protected:
    // Painting asks these values before it lays out text, so they decide where a view elides.
    int metric(PaintDeviceMetric eMetric) const override
    {
        switch (eMetric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // The screen's resolution makes fonts as large here as on the screen; with another one
            // the view would elide at other places than the user sees.
            return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            // The plain and the scaled ratio must agree: both say that one logical pixel is one
            // device pixel, so recorded positions need no conversion.
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(eMetric);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming all features keeps QPainter from emulating some of them, which could turn text
        // into other drawing calls or apply the transform beforehand.
        Engine()
            : QPaintEngine(AllFeatures)
        {
        }
        // Returning false would leave the painter inactive, and nothing would be recorded.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        // This and the other empty overrides drop all drawing but text, which has no bearing on
        // the check.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override { }
        void drawPath(const QPainterPath&) override { }
        void drawRects(const QRectF*, int) override { }
        void drawRects(const QRect*, int) override { }
        void drawLines(const QLineF*, int) override { }
        void drawLines(const QLine*, int) override { }
        void drawEllipse(const QRectF&) override { }
        void drawPoints(const QPointF*, int) override { }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { }
        void drawTextItem(const QPointF& ptAt, const QTextItem& obItem) override
        {
            // The point arrives in the painter's current coordinates, which may have been shifted
            // while painting. Mapping it gives widget coordinates, which indexAt expects.
            m_vItems.append({ painter()->transform().map(ptAt), obItem.text() });
        }
        Type type() const override { return User; }
        QVector<Item> m_vItems;
    };
    QSize m_size;
    mutable Engine m_obEngine;
};

// The cells of an item view whose text the view elides where a number of
// the text no longer shows, or elides at all in a view whose cells the
// design sizes for their text.
QStringList cellFaults(QAbstractItemView* pView)
{
    QStringList obL;
    const QAbstractItemModel* pModel = pView->model();
    if (!pModel)
        return obL;
    QWidget* pViewport = pView->viewport();
    TextRecorder obRecorder(pViewport->size());
    // Empty render flags paint the viewport alone, without its child widgets or window background,
    // so the texts of editors or widgets placed in cells aren't taken for cell text.
    pViewport->render(&obRecorder, QPoint(), QRegion(), QWidget::RenderFlags());
    for (const TextRecorder::Item& stItem : obRecorder.Items()) {
        // The ellipsis character marks a text that was shortened; the others are complete.
        if (!stItem.strText.contains(QChar(0x2026)))
            continue;
        // The recorded point lies on the baseline at the text's left edge. One pixel right and two
        // up puts it inside the glyphs and so inside the right cell.
        const QModelIndex index = pView->indexAt(stItem.ptAt.toPoint() + QPoint(1, -2));
        const QString strFull = index.data(Qt::DisplayRole).toString();
        // If the model's own text holds an ellipsis, it can't be told whether the view shortened
        // it. A point outside all cells gives an empty text, which has no numbers to lose.
        if (strFull.contains(QChar(0x2026)))
            continue;
        QStringList obLLost;
        for (const QString& strNumber : numbersOf(strFull)) {
            // "Photo (12)" elided to "Photo (1…" shows the number 1, not 12, so 12 is lost. If
            // just letters are missing, the cell passes.
            if (!numbersOf(stItem.strText).contains(strNumber))
                obLLost << strNumber;
        }
        if (obLLost.isEmpty())
            continue;
        obL << QStringLiteral("cell %1,%2 %3 elided to %4")
                   .arg(index.row())
                   .arg(index.column())
                   .arg(quoted(strFull), quoted(stItem.strText));
    }
    return obL;
}

QStringList headerFaults(const QHeaderView* pHeader)
{
    QStringList obL;
    if (!pHeader->isVisible() || !pHeader->model())
        return obL;
    for (int i = 0; i < pHeader->count(); ++i) {
        // Hidden and zero-width sections show no text, so there is nothing to cut.
        if (pHeader->isSectionHidden(i) || pHeader->sectionSize(i) == 0)
            continue;
        const QString strText
            = pHeader->model()->headerData(i, pHeader->orientation(), Qt::DisplayRole).toString();
        if (strText.isEmpty())
            continue;
        // size() respects line breaks, so for a title of several lines this is the width of the
        // widest.
        const int nWidth = QFontMetrics(pHeader->font()).size(0, strText).width();
        // The section size is a width just in a horizontal header; in a vertical one it is the
        // height of a row and can't be compared with this.
        if (pHeader->orientation() == Qt::Horizontal && nWidth > pHeader->sectionSize(i)) {
            obL << QStringLiteral("section %1 %2 %3 px wide in %4")
                       .arg(i)
                       .arg(quoted(strText))
                       .arg(nWidth)
                       .arg(pHeader->sectionSize(i));
        }
    }
    return obL;
}

} // namespace

LayoutCheck::LayoutCheck(QVector<LayoutAllowance> vAllowed)
    : m_vAllowed(std::move(vAllowed))
{
}

// Uses the widget's own object name, not the longer one nameOf builds, so a widget without a name
// can't be allowed by this way.
bool LayoutCheck::Allowed(const QString& strPage, const QWidget* pWidget, const QString& strFault) const
{
    return Allowed(strPage, pWidget->objectName(), strFault);
}

bool LayoutCheck::Allowed(const QString& strPage, const QString& strName, const QString& strFault) const
{
    // Without this test an allowance with an empty object name would match all unnamed widgets.
    if (strName.isEmpty())
        return false;
    // An allowance covers the pages whose name begins with its page, so "settings" also covers
    // "settings-dark", and an empty page covers all. Object and kind of fault must match exactly.
    // The first match in the list wins, and its reason is the one recorded.
    for (const LayoutAllowance& stAllowed : m_vAllowed) {
        if ((stAllowed.strPage.isEmpty() || strPage.startsWith(stAllowed.strPage))
            && stAllowed.strObject == strName && stAllowed.strFault == strFault) {
            const QString strUse = QStringLiteral("%1: %2 %3: %4")
                                       .arg(strPage, stAllowed.strObject, strFault, stAllowed.strReason);
            // Asking counts as use, so callers should ask just when a fault was really found;
            // otherwise an allowance looks needed when it isn't. The same use is recorded once.
            if (!m_obLUsed.contains(strUse))
                m_obLUsed << strUse;
            return true;
        }
    }
    return false;
}

// strFault is the kind that allowances are matched by, such as "text" or "picture"; strWhat is the
// description for the reader and has no part in the match.
void LayoutCheck::Fault(QStringList& obLFaults, const QString& strPage, const QWidget* pWidget,
    const QString& strFault, const QString& strWhat) const
{
    if (Allowed(strPage, pWidget, strFault))
        return;
    // The four values go into one arg() call, so a "%1" inside a widget's text isn't replaced by a
    // later value.
    obLFaults << QStringLiteral("%1: %2 (%3): %4")
                     .arg(strPage, nameOf(pWidget),
                         QString::fromLatin1(pWidget->metaObject()->className()), strWhat);
}

QStringList LayoutCheck::Faults(const QString& strPage, QWidget* pPage) const
{
    QStringList obLFaults;
    // Filled in the first loop and read by the two overlap passes, which is why they must come
    // after it.
    QVector<Text> vTexts;
    QList<QWidget*> obLWidgets = pPage->findChildren<QWidget*>();
    // findChildren returns descendants only, and the page itself may have a layout, text or
    // picture to check.
    obLWidgets.prepend(pPage);
    for (QWidget* pWidget : obLWidgets) {
        if (!isShown(pWidget, pPage))
            continue;
        for (const auto& stPair : laidOver(pWidget->layout())) {
            // An allowance on either of the two widgets excuses the pair. Fault then also tries
            // the widget that owns the layout.
            if (Allowed(strPage, stPair.first, QStringLiteral("layout"))
                || Allowed(strPage, stPair.second, QStringLiteral("layout")))
                continue;
            Fault(obLFaults, strPage, pWidget, QStringLiteral("layout"),
                QStringLiteral("%1 and %2 laid over each other by %3")
                    .arg(nameOf(stPair.first), nameOf(stPair.second),
                        sizeText((stPair.first->geometry() & stPair.second->geometry()).size())));
        }
        // See-through, yet counted opaque through its auto-fill: it paints
        // nothing, and the page shown before stays on screen behind it.
        if (pWidget->testAttribute(Qt::WA_NoSystemBackground) && pWidget->autoFillBackground())
            Fault(obLFaults, strPage, pWidget, QStringLiteral("background"),
                QStringLiteral("see-through but filled, so nothing beneath it is repainted"));
        if (auto* pBar = qobject_cast<QScrollBar*>(pWidget)) {
            const QString strFault = handleFault(pBar, pPage);
            // Reported on the scroll area where there is one, so the bar's direction has to be
            // named in the text.
            if (!strFault.isEmpty())
                Fault(obLFaults, strPage, ownerOf(pBar), QStringLiteral("scrollbar"),
                    (pBar->orientation() == Qt::Vertical ? QStringLiteral("vertical bar: ")
                                                         : QStringLiteral("horizontal bar: "))
                        + strFault);
        }
        Drawn d;
        if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget)) {
            if (!pLabel->text().isEmpty())
                d = labelText(pLabel);
            // A text that fills its area can't move to the other side, so the fault needs spare
            // room: 80 pixels of text in 200 count, 199 in 200 don't.
            if (!d.strText.isEmpty() && againstItsRow(pLabel)
                && d.rcInk.width() < d.rcArea.width() - kSlack)
                Fault(obLFaults, strPage, pWidget, QStringLiteral("direction"),
                    quoted(d.strText)
                        + QStringLiteral(" laid out against its row's direction: it goes to the "
                                         "label's other side, digits and brackets beside it change "
                                         "places"));
        } else if (const auto* pButton = qobject_cast<const QAbstractButton*>(pWidget)) {
            // A caption of blanks shows nothing, so it is left out and can't overlap anything.
            if (!pButton->text().trimmed().isEmpty())
                d = buttonText(pButton);
        }
        if (!d.strText.isEmpty()) {
            if (!d.strFault.isEmpty())
                Fault(obLFaults, strPage, pWidget, QStringLiteral("text"),
                    quoted(d.strText) + QLatin1Char(' ') + d.strFault);
            // A text shortened before it was set on the widget can't be compared with its
            // original, so the tool tip is taken as the full text. "Photo (1…" with the tip "Photo
            // (12)" is reported for 12; without a tip nothing can be said.
            const QString strFull = pWidget->toolTip();
            if (d.strText.contains(QChar(0x2026)) && !strFull.isEmpty()) {
                for (const QString& strNumber : numbersOf(strFull)) {
                    if (!numbersOf(d.strText).contains(strNumber)) {
                        Fault(obLFaults, strPage, pWidget, QStringLiteral("text"),
                            quoted(d.strText) + QStringLiteral(" elides the number ") + strNumber);
                    }
                }
            }
            // clippedBy doesn't test the widget's own rectangle, so the ink is cut to it first.
            const QRect rcDrawn = d.rcInk & pWidget->rect();
            // A text that already overflows its own widget isn't reported a second time as cut by
            // an ancestor.
            if (d.strFault.isEmpty()) {
                if (const QWidget* pClip = clippedBy(pWidget, pPage, rcDrawn))
                    Fault(obLFaults, strPage, pWidget, QStringLiteral("text"),
                        quoted(d.strText) + QStringLiteral(" cut by ") + nameOf(pClip));
            }
            // Page coordinates let the last pass compare texts of widgets with different parents.
            // A text that doesn't show at all can't overlap another.
            const QRect rcInk = shownRect(pWidget, pPage, rcDrawn);
            if (!rcInk.isEmpty())
                vTexts.append({ pWidget, rcInk });
        }
        for (const PictureFault& stPicture : pictureFaults(pWidget)) {
            // The picture's file name is tried first, which can excuse it wherever it is drawn;
            // Fault then tries the widget's name.
            if (!stPicture.strFile.isEmpty() && Allowed(strPage, stPicture.strFile, QStringLiteral("picture")))
                continue;
            Fault(obLFaults, strPage, pWidget, QStringLiteral("picture"),
                (stPicture.strFile.isEmpty() ? QString() : stPicture.strFile + QLatin1Char(' '))
                    + stPicture.strWhat);
        }
        if (auto* pView = qobject_cast<QAbstractItemView*>(pWidget)) {
            // A header is itself an item view, so it has to be recognised before the cell test,
            // which would search it for cells.
            if (const auto* pHeader = qobject_cast<const QHeaderView*>(pView)) {
                for (const QString& str : headerFaults(pHeader))
                    Fault(obLFaults, strPage, pWidget, QStringLiteral("text"), str);
            } else {
                for (const QString& str : cellFaults(pView))
                    Fault(obLFaults, strPage, pWidget, QStringLiteral("text"), str);
            }
        }
    }
    // Sibling widgets that carry text and share part of their rectangles:
    // a layout squeezed them, or the form placed them so.
    for (QWidget* pParent : obLWidgets) {
        if (!isShown(pParent, pPage))
            continue;
        QVector<QWidget*> vSiblings;
        // Direct children have their geometry in the same parent's coordinates, so the rectangles
        // can be compared as they are.
        for (QWidget* pChild : pParent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (pChild->isWindow() || !isShown(pChild, pPage))
                continue;
            // A child counts if it has visible text itself or holds a widget that has; a group box
            // with a label inside takes part, a bare line or picture doesn't.
            const bool bText = std::any_of(vTexts.begin(), vTexts.end(), [pChild](const Text& t) {
                return t.pWidget == pChild || pChild->isAncestorOf(t.pWidget);
            });
            if (bText)
                vSiblings.append(pChild);
        }
        for (int i = 0; i < vSiblings.size(); ++i) {
            for (int j = i + 1; j < vSiblings.size(); ++j) {
                const QRect rcBoth = vSiblings.at(i)->geometry() & vSiblings.at(j)->geometry();
                if (rcBoth.width() <= kSlack || rcBoth.height() <= kSlack)
                    continue;
                // This kind is separate from "layout": a pair excused there is still reported here
                // unless an "overlap" allowance names one of the two.
                if (Allowed(strPage, vSiblings.at(i), QStringLiteral("overlap"))
                    || Allowed(strPage, vSiblings.at(j), QStringLiteral("overlap")))
                    continue;
                // Added directly, because Fault describes a single widget and the allowances of
                // both were tried just above.
                obLFaults << QStringLiteral("%1: %2 (%3) and %4 (%5): widgets overlap by %6")
                                 .arg(strPage, nameOf(vSiblings.at(i)),
                                     QString::fromLatin1(vSiblings.at(i)->metaObject()->className()),
                                     nameOf(vSiblings.at(j)),
                                     QString::fromLatin1(vSiblings.at(j)->metaObject()->className()),
                                     sizeText(rcBoth.size()));
            }
        }
    }
    // This pass compares ink across the whole page, so it also finds texts whose widgets aren't
    // siblings. Siblings with colliding texts can appear in both passes.
    for (int i = 0; i < vTexts.size(); ++i) {
        for (int j = i + 1; j < vTexts.size(); ++j) {
            const Text& a = vTexts.at(i);
            const Text& b = vTexts.at(j);
            // A widget placed inside another lies on it on purpose, so a parent's text and its
            // child's aren't compared.
            if (a.pWidget->isAncestorOf(b.pWidget) || b.pWidget->isAncestorOf(a.pWidget))
                continue;
            const QRect rcBoth = a.rcInk & b.rcInk;
            if (rcBoth.width() <= kSlack || rcBoth.height() <= kSlack)
                continue;
            if (Allowed(strPage, a.pWidget, QStringLiteral("overlap"))
                || Allowed(strPage, b.pWidget, QStringLiteral("overlap")))
                continue;
            obLFaults << QStringLiteral("%1: %2 (%3) and %4 (%5): texts overlap by %6")
                             .arg(strPage, nameOf(a.pWidget),
                                 QString::fromLatin1(a.pWidget->metaObject()->className()),
                                 nameOf(b.pWidget),
                                 QString::fromLatin1(b.pWidget->metaObject()->className()),
                                 sizeText(rcBoth.size()));
        }
    }
    return obLFaults;
}

} // namespace kztest
