/*
 * Fills all fields of a row in one call, overwriting what it held before.
 */
#include "KZCustomModelItem.h"

void KZCustomModelItem::createModelItem(
    bool checked, QString icon, QString name, QString type, QString size, int id, bool visible)
{
    bChecked = checked;
    strIcon = icon;
    strName = name;
    strType = type;
    strSize = size;
    nId = id;
    bVisible = visible;
}
