/*
 * Holds the plain data of one table row; the model reads it and changes bChecked through a
 * pointer, without a copy.
 */
#pragma once

#include <QString>

// One row of the large-files table.
class KZCustomModelItem {
public:
    KZCustomModelItem() { }
    void createModelItem(
        bool checked, QString icon, QString name, QString type, QString size, int id, bool visible);

    bool bChecked = false;
    QString strIcon;
    QString strName;
    QString strType;
    QString strSize;
    int nId = -1;
    bool bVisible = false;
};
