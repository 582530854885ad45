#pragma once
#include <QString>

// Look shared by every table of the main window.
inline QString styleTableaux()
{
    return QStringLiteral("QHeaderView::section { background-color:#F3F3F3 }"
                          "QTableView { alternate-background-color:#FFFFE8; background:#F1F9FE }"
                          "QTableView::item:focus{ border: 0px solid #FFFF00; background-color:#FFFF00 }");
}
