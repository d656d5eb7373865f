/*
 * Draws the window frame and finds out whether the margin around it can be translucent. On X11 the
 * answer comes from asking the server who owns the compositing manager selection.
 */
#include "KZStyleShadow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// True when some client owns the compositing manager selection of the
// default screen of $DISPLAY.
bool compositingManagerRuns()
{
    int nScreen = 0;
    xcb_connection_t* pConnection = xcb_connect(nullptr, &nScreen);
    bool bRuns = false;
    if (!xcb_connection_has_error(pConnection)) {
        const std::string strName = "_NET_WM_CM_S" + std::to_string(nScreen);
        // The 1 means only if it exists: the atom, "_NET_WM_CM_S0" for screen 0, is looked up
        // without being created.
        xcb_intern_atom_reply_t* pAtom = xcb_intern_atom_reply(pConnection,
            xcb_intern_atom(pConnection, 1, uint16_t(strName.size()), strName.c_str()), nullptr);
        if (pAtom && pAtom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t* pOwner = xcb_get_selection_owner_reply(
                pConnection, xcb_get_selection_owner(pConnection, pAtom->atom), nullptr);
            bRuns = pOwner && pOwner->owner != XCB_WINDOW_NONE;
            // Replies are allocated by xcb and freed by the caller; free() accepts the null of a
            // failed request.
            std::free(pOwner);
        }
        std::free(pAtom);
    }
    // A failed connection is also an object that must be released, so this runs on both paths.
    xcb_disconnect(pConnection);
    return bRuns;
}

} // namespace

bool KZStyleShadow::Compositing()
{
    // The platform test comes first, so no X connection is tried elsewhere. The answer is kept for
    // the whole run, even if a compositing manager starts or stops later.
    static const bool s_bCompositing
        = QGuiApplication::platformName() != QLatin1String("xcb") || compositingManagerRuns();
    return s_bCompositing;
}

void KZStyleShadow::Paint(QWidget* widget, bool bTranslucentMargin)
{
    const int w = widget->width();
    const int h = widget->height();
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!bTranslucentMargin)
        painter.fillRect(widget->rect(), Qt::white);
    painter.fillRect(QRect(5, 5, w - 10, h - 10), Qt::white);
    // Each outline lies 1 px further out and is fainter: alpha falls from 111 at i = 0 to 11 at i
    // = 4, whose rectangle starts at (1, 1) and stays inside the margin.
    for (int i = 0; i < 5; ++i) {
        const int alpha = int((std::sqrt(5.0) - std::sqrt(double(i))) * 50);
        QPen pen(QColor(62, 137, 255, alpha));
        pen.setWidth(1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRect(5 - i, 5 - i, w - 10 + 2 * i, h - 10 + 2 * i), 5, 5);
    }
}
