#pragma once
// Pictures of the icon set (":/icones/<nom>.png"), decoded once per process. A QIcon built
// from a file decodes the PNG on the spot, and the grids ask for the same few pictures on
// every row.
#include <QIcon>
#include <QPixmap>
#include <QString>

QIcon icone(const QString &nom);
QPixmap image(const QString &nom);
