#pragma once
// Stands in for the desktop's file manager: records the folders the program asks it to show.
// Installed with QDesktopServices::setUrlHandler("file", &espion, "ouvrir").
#include <QObject>
#include <QStringList>
#include <QUrl>

class ExplorateurEspion : public QObject {
    Q_OBJECT
public:
    QStringList dossiers;
public slots:
    void ouvrir(const QUrl &url) { dossiers << url.toLocalFile(); }
};
