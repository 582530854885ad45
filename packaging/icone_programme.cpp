// Writes the program's icon for the desktop menus, in the folders of the hicolor icon theme,
// from the picture the main window shows:
//
//   icone-programme resources/icones/vol_libre.png DOSSIER 16 32 48 ...
//
// gives DOSSIER/<n>x<n>/apps/orvikscup.png for each size n. Menus and task bars pick the size
// they draw at; a size drawn by them from a far larger picture is blurred or aliased.

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SOURCE.png DOSSIER TAILLE...\n", argv[0]);
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull() || source.width() != source.height()) {
        std::fprintf(stderr, "%s: not a square picture\n", argv[1]);
        return 1;
    }
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    const QString dossier = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int taille = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        // Only ever smaller: an enlarged picture would claim detail it does not have.
        if (!ok || taille <= 0 || taille > argb.width()) {
            std::fprintf(stderr, "%s: size out of 1..%d\n", argv[i], argb.width());
            return 1;
        }
        const QString sousDossier = QStringLiteral("%1/%2x%2/apps").arg(dossier).arg(taille);
        const QString chemin = sousDossier + QStringLiteral("/orvikscup.png");
        const QImage image = taille == argb.width()
                                 ? argb
                                 : argb.scaled(taille, taille, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
        if (!QDir().mkpath(sousDossier) || !image.save(chemin, "PNG")) {
            std::fprintf(stderr, "%s: not written\n", qPrintable(chemin));
            return 1;
        }
    }
    return 0;
}
