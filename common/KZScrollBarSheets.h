#pragma once

#include <QString>

// The scroll-bar style sheets of the kit's item views.
namespace KZScrollBarSheets {

// lightgray handle, gray under the mouse.
QString light();
// #c6c6c6 handle, #a3a3a3 under the mouse.
QString grey();
// The vertical bar of KZStyleScrollArea.
QString scrollArea();

} // namespace KZScrollBarSheets
