/*
 * Checks the series grid functions on a plain QStandardItemModel. GrilleBranchee fills the model
 * with remplir, using the default series colours and an optional colouring flag, then connects
 * dataChanged to ecrireSerie and keeps its last answer in modifie; cliquer is called directly as a
 * click would be. Writes and clicks change the participant list and, for icons, the clicked cell,
 * but colours such as frequency conflicts are recomputed only when reconstruire fills the model
 * again. Tests also cover headers, per-column flags, the position warning, frequencesEnService and
 * indexes that must be ignored.
 */
#include "commun/environnement_test.h"
#include "competition/grille_series.h"
#include "data/etat.h"

#include <QIcon>

using namespace GrilleSeries;

// Lets QVector<Participant> serve as a QTest data column in conflits.
Q_DECLARE_METATYPE(Participant)

namespace {
const QColor Rouge(255, 0, 0);

// Defaults to series 1, position 1; every other field keeps its Participant default.
Participant concurrent(const QString &nom, int serie = 1, int position = 1)
{
    Participant p;
    p.Nom = nom;
    p.Serie = serie;
    p.Position = position;
    return p;
}

// A competitor off 2.4 GHz unless told, with up to three frequencies; `active` from 1, 0 for none.
Participant radio(const QString &nom, int active, const QString &f1, const QString &f2 = QString(),
                  const QString &f3 = QString(), bool ghz = false)
{
    Participant p = concurrent(nom);
    p.Freq24GHz = ghz;
    p.Frequence1 = f1;
    p.Frequence2 = f2;
    p.Frequence3 = f3;
    p.Frequence1Active = active == 1;
    p.Frequence2Active = active == 2;
    p.Frequence3Active = active == 3;
    return p;
}

QImage image(const QVariant &icone) { return icone.value<QIcon>().pixmap(16, 16).toImage(); }
QImage image(const char *nom) { return QIcon(QString::fromLatin1(nom)).pixmap(16, 16).toImage(); }
}  // namespace

// The grid wired as the window wires it: an edit of the model is written through.
class GrilleBranchee {
public:
    QVector<Participant> participants;
    QStandardItemModel modele;
    // Passed to remplir to decide whether the series column gets a background colour.
    bool couleur = false;
    bool modifie = false;  // what the last write-through returned

    explicit GrilleBranchee(QVector<Participant> liste = {}, bool avecCouleur = false)
        : participants(std::move(liste)), couleur(avecCouleur)
    {
        reconstruire();
    }
    void reconstruire()
    {
        // The old connection is dropped first: otherwise each rebuild would add another
        // write-through, and refilling would write the model back into the list.
        QObject::disconnect(connexion_);
        remplir(modele, participants, couleursSeriesParDefaut(), couleur);
        connexion_ = QObject::connect(&modele, &QStandardItemModel::dataChanged,
                                      [this](const QModelIndex &hautGauche, const QModelIndex &) {
                                          modifie = ecrireSerie(modele, hautGauche, participants);
                                      });
    }
    void taper(int ligne, int colonne, const QString &texte)
    {
        modele.setData(modele.index(ligne, colonne), texte, Qt::EditRole);
    }
    // Calls cliquer directly, as a click on the cell would, and returns whether the record
    // changed.
    bool clic(int ligne, int colonne) { return cliquer(modele, modele.index(ligne, colonne), participants); }
    QString cellule(int ligne, int colonne) const { return modele.index(ligne, colonne).data().toString(); }
    QVariant role(int ligne, int colonne, int r) const { return modele.index(ligne, colonne).data(r); }
    QColor texte(int ligne, int colonne) const
    {
        return role(ligne, colonne, Qt::ForegroundRole).value<QBrush>().color();
    }
    // "#RRGGBB", empty when no background is set.
    QString fond(int ligne, int colonne) const
    {
        const QVariant v = role(ligne, colonne, Qt::BackgroundRole);
        // QColor::name() gives lower-case hex, upper-cased here to match the expected strings.
        return v.isValid() ? v.value<QBrush>().color().name().toUpper() : QString();
    }
    bool blancSurRouge(int ligne, int colonne) const
    {
        // The warning style: red background with white text.
        return fond(ligne, colonne) == Rouge.name().toUpper() && texte(ligne, colonne) == QColor(Qt::white);
    }
    QImage icone(int ligne, int colonne) const { return image(role(ligne, colonne, Qt::DecorationRole)); }

private:
    QMetaObject::Connection connexion_;
};

class TestGrilleSeries : public QObject {
    Q_OBJECT
private slots:
    void entetesEtLignes()
    {
        GrilleBranchee vide;
        // An empty list still gives 24 spare rows, each mapped to -1.
        QCOMPARE(vide.modele.rowCount(), 24);
        QCOMPARE(vide.modele.columnCount(), 12);
        for (int ligne = 0; ligne < 24; ++ligne)
            QCOMPARE(indexDeLigne(vide.modele, ligne), -1);

        GrilleBranchee g({concurrent("A"), concurrent("B")});
        QCOMPARE(g.modele.rowCount(), 2 + 24);
        QCOMPARE(indexDeLigne(g.modele, 0), 0);
        QCOMPARE(indexDeLigne(g.modele, 1), 1);
        QCOMPARE(indexDeLigne(g.modele, 2), -1);
        // Rows past the model's end also map to -1.
        QCOMPARE(indexDeLigne(g.modele, 500), -1);
        const QStringList attendues{"index", "Orvik\nn°", " Série n° ", "Position", "Nom", "Prénom",
                                    "Club", "2,4\nGHz ", "Fréquence\n1", "Fréquence\n2",
                                    "Fréquence\n3", "Caractéristiques\ndu moteur"};
        // entetes() and the model's headers must both match the same twelve titles.
        QCOMPARE(entetes(), attendues);
        for (int colonne = 0; colonne < NombreColonnes; ++colonne)
            QCOMPARE(g.modele.headerData(colonne, Qt::Horizontal).toString(), attendues.at(colonne));
    }

    void cellulesDUnConcurrent()
    {
        Participant p = radio(QStringLiteral("DURAND"), 2, "35.100", "40.000");
        p.Orvik = 42;
        p.Serie = 3;
        p.Position = 2;
        p.Prenom = QStringLiteral("Léa");
        p.Club = QStringLiteral("Aéro Club");
        p.Moteur = QStringLiteral("Électrique");
        GrilleBranchee g({concurrent("A"), p});
        // Column 0 shows the list index, 1 for the second entry; the 2.4 GHz column carries an
        // icon instead of text.
        const QStringList textes{"1", "42", "3", "2", "DURAND", "Léa", "Aéro Club", "",
                                 "35.100", "40.000", "", "Électrique"};
        for (int colonne = 0; colonne < NombreColonnes; ++colonne)
            QCOMPARE(g.cellule(1, colonne), textes.at(colonne));
        QCOMPARE(g.texte(1, ColOrvik), QColor(255, 0, 255));
        QCOMPARE(g.texte(1, ColSerie), QColor(0, 0, 192));
        QCOMPARE(g.texte(1, ColPosition), QColor(0, 192, 0));
        for (int colonne : {ColOrvik, ColSerie, ColPosition, ColFrequence1, ColFrequence2})
            QCOMPARE(g.role(1, colonne, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(g.icone(1, Col24GHz), image(":/icones/inactif.png"));
        // Frequency 1 has text but is not the active one, so it gets the empty marker; frequency 3
        // has no text and no icon.
        QCOMPARE(g.icone(1, ColFrequence1), image(":/icones/vide.png"));
        QCOMPARE(g.icone(1, ColFrequence2), image(":/icones/actif.png"));
        QVERIFY(!g.role(1, ColFrequence3, Qt::DecorationRole).isValid());
        QVERIFY(g.fond(1, ColFrequence2).isEmpty());  // alone on its frequency
        QVERIFY(g.fond(1, ColSerie).isEmpty());  // "Couleur" unchecked

        p.Freq24GHz = true;
        GrilleBranchee ghz({p});
        // A competitor on 2.4 GHz shows the active icon instead.
        QCOMPARE(ghz.icone(0, Col24GHz), image(":/icones/actif.png"));
    }

    void drapeaux_data()
    {
        QTest::addColumn<int>("colonne");
        QTest::addColumn<bool>("saisie");
        QTest::addRow("orvik") << int(ColOrvik) << false;
        QTest::addRow("serie") << int(ColSerie) << true;
        QTest::addRow("position") << int(ColPosition) << false;
        QTest::addRow("nom") << int(ColNom) << false;
        QTest::addRow("prenom") << int(ColPrenom) << false;
        QTest::addRow("club") << int(ColClub) << false;
        QTest::addRow("2,4 GHz") << int(Col24GHz) << false;
        QTest::addRow("frequence 1") << int(ColFrequence1) << false;
        QTest::addRow("frequence 2 vide") << int(ColFrequence2) << false;
        QTest::addRow("frequence 3") << int(ColFrequence3) << false;
        QTest::addRow("moteur") << int(ColMoteur) << false;
    }
    void drapeaux()
    {
        QFETCH(int, colonne);
        QFETCH(bool, saisie);
        GrilleBranchee g({radio("A", 1, "35.100", QString(), "40.000")});
        // Only the series column keeps QStandardItem's default flags, which include editing; every
        // other cell is merely enabled.
        const Qt::ItemFlags attendus = saisie ? QStandardItem().flags() : Qt::ItemFlags(Qt::ItemIsEnabled);
        QCOMPARE(g.modele.flags(g.modele.index(0, colonne)), attendus);
        QCOMPARE(bool(g.modele.flags(g.modele.index(0, colonne)) & Qt::ItemIsEditable), saisie);
    }

    void couleurDeSerie_data()
    {
        // Colours come from couleursSeriesParDefaut: series 11 takes series 1's colour, series 0
        // is white, and negative series or an unchecked colour box leave no background.
        QTest::addColumn<int>("serie");
        QTest::addColumn<bool>("couleur");
        QTest::addColumn<QString>("fond");
        QTest::addRow("serie 1") << 1 << true << "#EEE4FD";
        QTest::addRow("serie 10") << 10 << true << "#FB4647";
        QTest::addRow("serie 11 reprend la premiere") << 11 << true << "#EEE4FD";
        QTest::addRow("serie 12") << 12 << true << "#CCACDE";
        QTest::addRow("serie 0 en blanc") << 0 << true << "#FFFFFF";
        QTest::addRow("negative sans fond") << -1 << true << "";
        QTest::addRow("case decochee") << 12 << false << "";
        QTest::addRow("case decochee serie 0") << 0 << false << "";
    }
    void couleurDeSerie()
    {
        QFETCH(int, serie);
        QFETCH(bool, couleur);
        QFETCH(QString, fond);
        GrilleBranchee g({concurrent("A", serie)}, couleur);
        QCOMPARE(g.fond(0, ColSerie), fond);
        // The series text stays blue whatever the background.
        QCOMPARE(g.texte(0, ColSerie), QColor(0, 0, 192));
        QVERIFY(g.fond(0, ColNom).isEmpty());
    }

    void position_data()
    {
        // Positions 1 to 10 are accepted in a series; 11, or any position in series 0, is shown
        // white on red.
        QTest::addColumn<int>("serie");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("rouge");
        QTest::addRow("premier") << 3 << 1 << false;
        QTest::addRow("dixieme") << 3 << 10 << false;
        QTest::addRow("onzieme") << 3 << 11 << true;
        QTest::addRow("serie 0") << 0 << 1 << true;
        QTest::addRow("serie 0 sans position") << 0 << 0 << true;
    }
    void position()
    {
        QFETCH(int, serie);
        QFETCH(int, position);
        QFETCH(bool, rouge);
        GrilleBranchee g({concurrent("A", serie, position)});
        QCOMPARE(g.cellule(0, ColPosition), QString::number(position));
        // The position text is shown as typed, warning or not.
        QCOMPARE(g.blancSurRouge(0, ColPosition), rouge);
        if (!rouge) {
            QCOMPARE(g.texte(0, ColPosition), QColor(0, 192, 0));
            QVERIFY(g.fond(0, ColPosition).isEmpty());
        }
    }

    void conflits_data()
    {
        QTest::addColumn<QVector<Participant>>("liste");
        QTest::addColumn<QStringList>("rouges");  // "ligne:colonne"
        // Columns 8, 9 and 10 are frequencies 1 to 3, so "1:9" is the second competitor's
        // frequency 2.
        const QString f = QStringLiteral("35.100");
        // A and B share 35.100, each as their active frequency, in different columns.
        QTest::addRow("meme frequence active")
            << QVector<Participant>{radio("A", 1, f), radio("B", 2, "40.000", f)}
            << QStringList{"0:8", "1:9"};
        QTest::addRow("frequences differentes")
            << QVector<Participant>{radio("A", 1, f), radio("B", 1, "40.000")} << QStringList{};
        // B has 35.100 too but its active frequency is 40.000, so there is no conflict.
        QTest::addRow("meme texte mais inactive")
            << QVector<Participant>{radio("A", 1, f), radio("B", 2, f, "40.000")} << QStringList{};
        QTest::addRow("un des deux en 2,4 GHz")
            << QVector<Participant>{radio("A", 1, f), radio("B", 1, f, QString(), QString(), true)}
            << QStringList{};
        // B is on 2.4 GHz and drops out; A's frequency 1 and C's frequency 3 still clash.
        QTest::addRow("2,4 GHz pris entre deux en conflit")
            << QVector<Participant>{radio("A", 1, f), radio("B", 1, f, QString(), QString(), true),
                                    radio("C", 3, "40.000", QString(), f)}
            << QStringList{"0:8", "2:10"};
        // Without an active frequency nobody claims 35.100.
        QTest::addRow("sans frequence active")
            << QVector<Participant>{radio("A", 0, f), radio("B", 0, f)} << QStringList{};
        // The list of frequencies in use covers every competitor, whatever the series.
        Participant autreSerie = radio("B", 1, f);
        autreSerie.Serie = 2;
        QTest::addRow("series differentes")
            << QVector<Participant>{radio("A", 1, f), autreSerie} << QStringList{"0:8", "1:8"};
    }
    void conflits()
    {
        QFETCH(QVector<Participant>, liste);
        QFETCH(QStringList, rouges);
        GrilleBranchee g(liste);
        QStringList trouves;
        // Each frequency cell must be either white on red or without any background.
        for (int ligne = 0; ligne < liste.size(); ++ligne)
            for (int colonne : {ColFrequence1, ColFrequence2, ColFrequence3})
                if (g.blancSurRouge(ligne, colonne))
                    trouves << QStringLiteral("%1:%2").arg(ligne).arg(colonne);
                else
                    QVERIFY(g.fond(ligne, colonne).isEmpty());
        QCOMPARE(trouves, rouges);
    }

    void frequencesEnServiceSautent24GHz()
    {
        QVector<Participant> liste{radio("A", 2, "35.100", "40.000"),
                                         radio("B", 1, "41.000", QString(), QString(), true),
                                         radio("C", 0, "35.100"), radio("D", 3, QString(), QString(), "72.000")};
        Participant deuxActives = radio("E", 1, "50.000", "51.000");
        deuxActives.Frequence2Active = true;
        // A uses 40.000 through frequency 2; B is skipped for 2.4 GHz and C for having none
        // active; D gives 72.000; E, with frequencies 1 and 2 both marked, contributes only
        // 50.000.
        QCOMPARE(frequencesEnService(liste << deuxActives), QStringList({"40.000", "72.000", "50.000"}));
    }

    void passageEn24GHzEteintLeConflitAuRebuild()
    {
        // Two competitors both active on 35.100 start in conflict.
        GrilleBranchee g({radio("A", 1, "35.100"), radio("B", 1, "35.100")});
        QVERIFY(g.blancSurRouge(0, ColFrequence1));
        QVERIFY(g.blancSurRouge(1, ColFrequence1));
        // The click changes the record and the icon at once.
        QVERIFY(g.clic(1, Col24GHz));
        QVERIFY(g.participants.at(1).Freq24GHz);
        QVERIFY(!g.participants.at(0).Freq24GHz);
        QCOMPARE(g.icone(1, Col24GHz), image(":/icones/actif.png"));
        // B on 2.4 GHz no longer counts, so after the rebuild 35.100 is held only by A.
        g.reconstruire();
        QVERIFY(!g.blancSurRouge(0, ColFrequence1));
        QVERIFY(!g.blancSurRouge(1, ColFrequence1));
        // And back.
        QVERIFY(g.clic(1, Col24GHz));
        QVERIFY(!g.participants.at(1).Freq24GHz);
        QCOMPARE(g.icone(1, Col24GHz), image(":/icones/inactif.png"));
    }

    void cliquerUneFrequence_data()
    {
        // Clicking a filled frequency makes it the only active one; clicking an empty one or the
        // one already active changes nothing.
        QTest::addColumn<QStringList>("textes");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("activeApres");
        const QStringList pleines{"35.100", "40.000", "41.000"};
        QTest::addRow("deuxieme quand la premiere est active") << pleines << 1 << int(ColFrequence2) << 2;
        QTest::addRow("troisieme") << pleines << 2 << int(ColFrequence3) << 3;
        QTest::addRow("aucune active") << pleines << 0 << int(ColFrequence1) << 1;
        QTest::addRow("autre vide reste sans icone")
            << QStringList{"35.100", "", "41.000"} << 1 << int(ColFrequence3) << 3;
        QTest::addRow("deja active") << pleines << 1 << int(ColFrequence1) << 1;
        // Frequency 3 is empty, so clicking it leaves frequency 1 active and returns false.
        QTest::addRow("frequence vide") << QStringList{"35.100", "40.000", ""} << 1 << int(ColFrequence3) << 1;
        QTest::addRow("vide sans active") << QStringList{"", "", ""} << 0 << int(ColFrequence2) << 0;
    }
    void cliquerUneFrequence()
    {
        QFETCH(QStringList, textes);
        QFETCH(int, active);
        QFETCH(int, colonne);
        QFETCH(int, activeApres);
        GrilleBranchee g({concurrent("A"), radio("B", active, textes.at(0), textes.at(1), textes.at(2))});
        const Participant avant = g.participants.at(1);
        // cliquer returns true only when the active frequency actually moved.
        QCOMPARE(g.clic(1, colonne), activeApres != active);

        const Participant &p = g.participants.at(1);
        QCOMPARE(p.Frequence1Active, activeApres == 1);
        QCOMPARE(p.Frequence2Active, activeApres == 2);
        QCOMPARE(p.Frequence3Active, activeApres == 3);
        // Restores the three flags so the equality checks that every other field is untouched.
        Participant resteInchange = p;
        resteInchange.Frequence1Active = avant.Frequence1Active;
        resteInchange.Frequence2Active = avant.Frequence2Active;
        resteInchange.Frequence3Active = avant.Frequence3Active;
        QVERIFY(resteInchange == avant);
        QVERIFY(g.participants.at(0) == concurrent("A"));
        // Frequencies with text show the active or empty marker; blank ones have no icon.
        for (int j = 1; j <= 3; ++j) {
            const int c = ColFrequence1 + j - 1;
            if (textes.at(j - 1).isEmpty())
                QVERIFY(!g.role(1, c, Qt::DecorationRole).isValid());
            else
                QCOMPARE(g.icone(1, c), image(j == activeApres ? ":/icones/actif.png" : ":/icones/vide.png"));
        }
    }

    void cliquesIgnores_data()
    {
        // Clicks on spare rows, non-clickable columns, an invalid index, a column beyond the
        // model, or a row whose record is gone all return false.
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<bool>("listeVidee");
        QTest::addRow("ligne libre 2,4 GHz") << 1 << int(Col24GHz) << false;
        QTest::addRow("ligne libre frequence") << 3 << int(ColFrequence2) << false;
        QTest::addRow("colonne nom") << 0 << int(ColNom) << false;
        QTest::addRow("colonne serie") << 0 << int(ColSerie) << false;
        QTest::addRow("colonne index") << 0 << int(ColIndex) << false;
        QTest::addRow("index invalide") << -1 << int(Col24GHz) << false;
        QTest::addRow("hors modele") << 0 << 40 << false;
        QTest::addRow("fiche disparue 2,4 GHz") << 0 << int(Col24GHz) << true;
        QTest::addRow("fiche disparue frequence") << 0 << int(ColFrequence2) << true;
    }
    void cliquesIgnores()
    {
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        QFETCH(bool, listeVidee);
        GrilleBranchee g({radio("A", 1, "35.100", "40.000")});
        if (listeVidee)
            g.participants.clear();  // the list changed behind the grid
        const QVector<Participant> avant = g.participants;
        QVERIFY(!g.clic(ligne, colonne));
        QVERIFY(g.participants == avant);
        // The icons keep their first state, so an ignored click redraws nothing.
        QCOMPARE(g.icone(0, ColFrequence2), image(":/icones/vide.png"));
        QCOMPARE(g.icone(0, Col24GHz), image(":/icones/inactif.png"));
    }

    void indexDUnAutreModeleIgnore()
    {
        GrilleBranchee g({radio("A", 1, "35.100", "40.000")});
        GrilleBranchee autre({radio("B", 1, "35.100", "40.000")});
        // The index belongs to another model, so both calls refuse it and the first participant
        // keeps frequency 1 active.
        QVERIFY(!cliquer(g.modele, autre.modele.index(0, ColFrequence2), g.participants));
        QVERIFY(!ecrireSerie(g.modele, autre.modele.index(0, ColSerie), g.participants));
        QVERIFY(g.participants.at(0).Frequence1Active);
    }

    void saisieDuNumero_data()
    {
        // Series input is trimmed and read as an integer: "x", "" and "3.5" give 0, " 7 " gives 7,
        // "-3" is kept, and the unchanged "2" returns false.
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<int>("serie");
        QTest::addColumn<bool>("modifie");
        QTest::addRow("nombre") << "4" << 4 << true;
        QTest::addRow("texte") << "x" << 0 << true;
        QTest::addRow("vide") << "" << 0 << true;
        QTest::addRow("decimal") << "3.5" << 0 << true;
        QTest::addRow("negatif") << "-3" << -3 << true;
        QTest::addRow("espaces") << " 7 " << 7 << true;
        QTest::addRow("meme numero") << "2" << 2 << false;
    }
    void saisieDuNumero()
    {
        QFETCH(QString, saisie);
        QFETCH(int, serie);
        QFETCH(bool, modifie);
        // Colour is on, so the test can check that the series background is not redrawn.
        GrilleBranchee g({concurrent("A", 2, 5), concurrent("B", 2, 6)}, true);
        const QString fondAvant = g.fond(0, ColSerie);
        {
            // The same text again emits nothing: the call is made by hand to see its answer.
            const QSignalBlocker bloque(&g.modele);
            g.taper(0, ColSerie, saisie);
        }
        // With signals blocked above, the list still holds series 2 here, so this call decides the
        // change.
        QCOMPARE(ecrireSerie(g.modele, g.modele.index(0, ColSerie), g.participants), modifie);
        QCOMPARE(g.participants.at(0).Serie, serie);
        // The second competitor, also in series 2, is untouched.
        QCOMPARE(g.participants.at(1).Serie, 2);
        // Nothing is redrawn before the next rebuild.
        QCOMPARE(g.cellule(0, ColSerie), saisie);
        QCOMPARE(g.cellule(0, ColPosition), QStringLiteral("5"));
        QCOMPARE(g.fond(0, ColSerie), fondAvant);
        QCOMPARE(g.participants.at(0).Position, 5);
    }

    void saisiesIgnorees()
    {
        GrilleBranchee g({concurrent("A", 2)});
        g.taper(1, ColSerie, QStringLiteral("5"));  // spare row
        QVERIFY(!g.modifie);
        QCOMPARE(g.participants.size(), 1);
        g.taper(0, ColNom, QStringLiteral("5"));  // only the series number is typed here
        QVERIFY(!g.modifie);
        QCOMPARE(g.participants.at(0).Serie, 2);
        QCOMPARE(g.participants.at(0).Nom, QStringLiteral("A"));
        // An invalid index writes nothing.
        QVERIFY(!ecrireSerie(g.modele, QModelIndex(), g.participants));
        g.participants.clear();  // the list changed behind the grid
        // Row 0 no longer has a list entry, so nothing is written.
        g.taper(0, ColSerie, QStringLiteral("4"));
        QVERIFY(!g.modifie);
        QVERIFY(g.participants.isEmpty());
    }

    void apresTriParEnTeteLaBonneFicheEstModifiee()
    {
        GrilleBranchee g({concurrent("ZOE", 1), concurrent("ADAM", 1), concurrent("MARC", 1)});
        g.modele.sort(ColNom, Qt::AscendingOrder);
        QCOMPARE(g.cellule(0, ColNom), QStringLiteral("ADAM"));
        // Row 0 shows ADAM, list entry 1, so both the series and the 2.4 GHz click go to that
        // entry.
        g.taper(0, ColSerie, QStringLiteral("6"));
        QCOMPARE(g.participants.at(1).Serie, 6);
        QCOMPARE(g.participants.at(0).Serie, 1);
        QCOMPARE(g.participants.at(2).Serie, 1);
        QVERIFY(g.clic(0, ColFrequence1) == false);  // empty frequency
        QVERIFY(g.clic(0, Col24GHz));
        QVERIFY(g.participants.at(1).Freq24GHz);
        QVERIFY(!g.participants.at(0).Freq24GHz && !g.participants.at(2).Freq24GHz);
    }
};

ORVIK_TEST_MAIN_MODELE(TestGrilleSeries)
#include "test_grille_series.moc"
