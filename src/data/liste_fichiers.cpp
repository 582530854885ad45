/*
 * Builds the Files tab's list of one folder. listerFichiersCoupe gathers the sub-folders and XML
 * files into entries, reading each cup file's header for venue and competitor count.
 * modeleListeFichiers turns those entries into rows of a six-column model whose first row gets the
 * folder-up icon.
 */
#include "liste_fichiers.h"
#include "data/icones.h"
#include "fichier_coupe.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <algorithm>

namespace {
constexpr int LignesVides = 24;
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;

EntreeFichier entreeDe(const QFileInfo &info)
{
    EntreeFichier e;
    e.dossier = info.isDir();
    e.taille = e.dossier ? 0 : info.size();
    // Only the part before the first dot is kept: "coupe.v2.xml" shows as "coupe".
    e.nom = info.fileName().section(QLatin1Char('.'), 0, 0);
    e.chemin = info.absoluteFilePath();
    e.date = info.fileTime(QFileDevice::FileAccessTime);
    if (!e.dossier && estFichierCoupe(e.chemin)) {
        // Values are decoded for display. A header that cannot be read leaves both fields empty
        // rather than half filled.
        if (lireEnteteXml(e.chemin, e.lieu, e.participants)) {
            e.lieu = texteEntete(e.lieu);
            e.participants = texteEntete(e.participants);
        } else {
            e.lieu.clear();
            e.participants.clear();
        }
    }
    return e;
}

QStandardItem *element(const QString &texte, Qt::Alignment alignement = {})
{
    auto *item = new QStandardItem(texte);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (alignement)
        item->setTextAlignment(alignement);
    return item;
}
}  // namespace

bool estFichierCoupe(const QString &chemin)
{
    // Any suffix containing "xml" in any case counts, such as "XML" or "xmlbak".
    return QFileInfo(chemin).suffix().toLower().contains(QLatin1String("xml"));
}

QVector<EntreeFichier> listerFichiersCoupe(const QString &dossier)
{
    const QDir d(dossier);
    QVector<EntreeFichier> dossiers, fichiers;
    for (const QFileInfo &info : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        dossiers.append(entreeDe(info));
    for (const QFileInfo &info : d.entryInfoList({QStringLiteral("*.xml")}, QDir::Files))
        fichiers.append(entreeDe(info));
    // Stable sorts in plain QString order, so among ASCII names uppercase comes before lowercase.
    const auto parNom = [](const EntreeFichier &a, const EntreeFichier &b) { return a.nom < b.nom; };
    std::stable_sort(dossiers.begin(), dossiers.end(), parNom);
    std::stable_sort(fichiers.begin(), fichiers.end(), parNom);

    EntreeFichier parent;
    parent.nom = QStringLiteral("[...]");
    // The parent is the path cut at its last slash: "/home/coupes" gives "/home". When no slash is
    // left, the root's slash is put back.
    parent.chemin = dossier.left(dossier.lastIndexOf(QLatin1Char('/')));
    if (!parent.chemin.contains(QLatin1Char('/')))
        parent.chemin += QLatin1Char('/');  // "/home" -> "/", "C:/Users" -> "C:/"

    parent.dossier = true;
    return QVector<EntreeFichier>{parent} + dossiers + fichiers;
}

QStandardItemModel *modeleListeFichiers(const QVector<EntreeFichier> &entrees, QObject *parent)
{
    // Starts with 32 rows; setRowCount at the end trims or grows this to the entries plus the
    // empty rows.
    auto *modele = new QStandardItemModel(32, 6, parent);
    modele->setHorizontalHeaderLabels({QStringLiteral("Fichier"), QStringLiteral("Date"),
                                       QStringLiteral("Taille"), QStringLiteral("Participants"),
                                       QStringLiteral("Lieu"), QStringLiteral("Path")});
    const QIcon remonter = icone(QStringLiteral("filedirup"));
    const QIcon dossier = icone(QStringLiteral("open"));
    const QIcon fichier = icone(QStringLiteral("fichier"));
    for (int ligne = 0; ligne < entrees.size(); ++ligne) {
        const EntreeFichier &e = entrees.at(ligne);
        QStandardItem *nom = element(e.nom);
        // Row 0 is taken to be the parent entry, as listerFichiersCoupe puts it first.
        nom->setIcon(ligne == 0 ? remonter : e.dossier ? dossier : fichier);
        modele->setItem(ligne, ColFichier, nom);
        modele->setItem(ligne, ColDate,
                        element(e.date.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), Centre));
        if (!e.dossier) {
            // Sizes are whole kibibytes rounded down: a 1500-byte file shows "1 Ko", anything
            // under 1024 bytes shows "0 Ko".
            modele->setItem(ligne, ColTaille,
                            element(QString::number(e.taille / 1024) + QStringLiteral(" Ko"), Centre));
            modele->setItem(ligne, ColParticipants, element(e.participants, Centre));
            modele->setItem(ligne, ColLieu, element(e.lieu));
        }
        // The path item is built without element(), so it keeps QStandardItem's default flags.
        modele->setItem(ligne, ColChemin, new QStandardItem(e.chemin));
    }
    modele->setRowCount(entrees.size() + LignesVides);
    return modele;
}
