#pragma once
// Pictures of the icon set (":/icones/<nom>.png"). A QIcon built from a PNG file, here or by
// the window's form, reads only the file's header until it is drawn or measured (icones.cpp),
// so the dozens of icons on pages not yet opened cost nothing at start-up. Each picture is
// decoded once per process, and the grids share the same few icons on every row.
#include <QIcon>
#include <QPixmap>
#include <QString>

QIcon icone(const QString &nom);
QPixmap image(const QString &nom);
