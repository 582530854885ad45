#pragma once
#include <QString>
#include <QWidget>

// Look shared by every table of the main window.
inline QString styleTableaux()
{
    return QStringLiteral("QHeaderView::section { background-color:#F3F3F3 }"
                          "QTableView { alternate-background-color:#FFFFE8; background:#F1F9FE }"
                          "QTableView::item:focus{ border: 0px solid #FFFF00; background-color:#FFFF00 }");
}

// A judge's label under its remote's button while the remote does not show its competitor.
inline QString styleEtiquetteSansPilote()
{
    return QStringLiteral("QLabel { background-color:#FFB000; color:#000000; border-radius:3px }");
}

// Setting a style sheet polishes the widget anew even when the text is the same, a cost the
// refresh of a table need not pay every time.
inline void appliquerStyle(QWidget *widget, const QString &style)
{
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}
