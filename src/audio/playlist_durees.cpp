/*
 * Turns the Audio folder and Appli/PlayList.ini into Morceau records and back. listerMorceaux
 * joins each file with its stored duration, remplirTable shows them in a four-column model whose
 * hidden columns hold the raw numbers, and morceauxDeLaTable reads those columns back.
 * FeuilleAudio probes the rows prochainASonder picks, then stores each measure with ecrireDuree
 * and saves the whole table with enregistrerDurees.
 */
#include "playlist_durees.h"

#include "data/chemins.h"
#include "data/ini_entier.h"
#include "data/lecture_ini.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTime>

namespace PlaylistDurees {

namespace {

const QString cleTaille = QStringLiteral("/Taille");
const QString cleDuree = QStringLiteral("/Duree");

using Valeurs = ValeursIni;

}  // namespace

QString fichierDurees(const QString &dossierCoupe)
{
    return dossierAppli(dossierCoupe) + QStringLiteral("/PlayList.ini");
}

QVector<Morceau> listerMorceaux(const QString &dossierAudio, const QString &fichierDurees)
{
    Valeurs valeurs;
    lireValeursIni(fichierDurees, valeurs);
    const QHash<QString, QVariant> stockees = tableIni(valeurs);

    QVector<Morceau> morceaux;
    const QFileInfoList entrees = QDir(dossierAudio).entryInfoList(
        {QStringLiteral("*.*")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entree : entrees) {
        Morceau m;
        m.nom = entree.fileName();
        m.taille = entree.size();
        bool tailleLue = false, dureeLue = false;
        // An absent or unparsable key leaves the flag false, so the duration stays 0. A size of
        // 4000000 stored against a file now of 4100000 bytes also gives 0, and the file is probed
        // again.
        const qint64 taille = stockees.value(m.nom + cleTaille).toString().toLongLong(&tailleLue);
        const qint64 duree = stockees.value(m.nom + cleDuree).toString().toLongLong(&dureeLue);
        if (tailleLue && dureeLue && taille == m.taille && duree > 0)
            m.dureeMs = duree;
        morceaux.append(m);
    }
    return morceaux;
}

bool enregistrerDurees(const QString &fichierDurees, const QVector<Morceau> &morceaux)
{
    // The entries of other files are kept, so a file that cannot be read is not rewritten.
    Valeurs valeurs;
    if (!lireValeursIni(fichierDurees, valeurs))
        return false;
    // Each key maps to its index in the list, so a key already in the file is updated where it
    // stands and a new one is appended. For a key present twice, only the later index is kept and
    // updated.
    QHash<QString, int> rangs;
    for (int i = 0; i < valeurs.size(); ++i)
        rangs.insert(valeurs.at(i).first, i);
    const auto poser = [&valeurs, &rangs](const QString &cle, const QString &valeur) {
        const int rang = rangs.value(cle, -1);
        if (rang >= 0) {
            valeurs[rang].second = valeur;
        } else {
            rangs.insert(cle, valeurs.size());
            valeurs.append({cle, valeur});
        }
    };
    for (const Morceau &m : morceaux) {
        // An unknown duration is written as "0".
        poser(m.nom + cleDuree, QString::number(m.dureeMs));
        poser(m.nom + cleTaille, QString::number(m.taille));
    }

    return ecrireIniEntier(fichierDurees, valeurs);
}

QString texteHeure(qint64 millisecondes)
{
    const int jour = 24 * 3600 * 1000;
    // A day in milliseconds fits in an int, so the cast loses nothing. For example, 90000000 ms
    // (25 h) leaves 3600000 and gives "01:00:00", and a negative input gives "00:00:00".
    const int dansLeJour = int(qMax<qint64>(0, millisecondes) % jour);
    return QTime(0, 0).addMSecs(dansLeJour).toString(QStringLiteral("hh:mm:ss"));
}

QString texteDuree(qint64 millisecondes)
{
    return millisecondes > 0 ? texteHeure(millisecondes) : QStringLiteral("--:--:--");
}

QString texteTotal(qint64 millisecondes)
{
    return QStringLiteral("Playlist : ") + texteHeure(millisecondes);
}

qint64 dureeTotale(const QVector<Morceau> &morceaux)
{
    qint64 total = 0;
    // Negative durations add nothing to the total.
    for (const Morceau &m : morceaux)
        total += qMax<qint64>(0, m.dureeMs);
    return total;
}

void remplirTable(QStandardItemModel &modele, const QVector<Morceau> &morceaux)
{
    modele.clear();
    modele.setColumnCount(NombreColonnes);
    modele.setHorizontalHeaderLabels({QStringLiteral("Fichier"), QStringLiteral("Durée"),
                                      QStringLiteral("Durée ms"), QStringLiteral("Taille")});
    for (const Morceau &m : morceaux) {
        auto *fichier = new QStandardItem(m.nom);
        // Only enabled: the name cannot be selected or edited in place.
        fichier->setFlags(Qt::ItemIsEnabled);
        auto *duree = new QStandardItem(texteDuree(m.dureeMs));
        duree->setForeground(QColor(0, 0, 255));
        duree->setTextAlignment(Qt::AlignCenter);
        // The hidden column holds the clamped value, so reading the table back never yields a
        // negative duration.
        modele.appendRow({fichier, duree, new QStandardItem(QString::number(qMax<qint64>(0, m.dureeMs))),
                          new QStandardItem(QString::number(m.taille))});
    }
}

QVector<Morceau> morceauxDeLaTable(const QStandardItemModel &modele)
{
    QVector<Morceau> morceaux;
    for (int ligne = 0; ligne < modele.rowCount(); ++ligne) {
        Morceau m;
        m.nom = modele.index(ligne, ColFichier).data().toString();
        // Text that does not parse reads as 0, which counts as unknown.
        m.dureeMs = modele.index(ligne, ColDureeMs).data().toString().toLongLong();
        m.taille = modele.index(ligne, ColTaille).data().toString().toLongLong();
        morceaux.append(m);
    }
    return morceaux;
}

bool ecrireDuree(QStandardItemModel &modele, int ligne, qint64 dureeMs)
{
    // Rejects a model not laid out by remplirTable.
    if (ligne < 0 || ligne >= modele.rowCount() || modele.columnCount() < NombreColonnes)
        return false;
    const qint64 duree = qMax<qint64>(0, dureeMs);
    modele.setData(modele.index(ligne, ColDuree), texteDuree(duree));
    modele.setData(modele.index(ligne, ColDureeMs), QString::number(duree));
    return true;
}

int prochainASonder(const QVector<Morceau> &morceaux, int depuis, int nombreMedias)
{
    // Rows beyond the play list are never chosen. For example, with 5 rows, 3 media and row 4 the
    // only unknown, the result is -1.
    const int fin = qMin(morceaux.size(), nombreMedias);
    for (int ligne = qMax(0, depuis); ligne < fin; ++ligne)
        if (morceaux.at(ligne).dureeMs <= 0)
            return ligne;
    return -1;
}

}  // namespace PlaylistDurees
