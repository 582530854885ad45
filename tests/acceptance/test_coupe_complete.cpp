// A whole cup through the real main window, as the operator runs it on the day, with real
// peers: thirty competitors imported from a spreadsheet file, the static event judged by three
// tablet stand-ins over loopback UDP, the four flying events flown series by series with the
// remote-control stand-ins on a virtual serial pair, the four public screens, the print-outs,
// and the cup file checked against its format and opened again.
// The final ranking is computed here, on its own, from what the judges were scripted to
// count and the coefficients typed in the Options tab.
// The run also reports its total time, its peak resident memory and the longest stall of the
// GUI thread, for the benchmarks (no assertion rests on them).
#include "acceptance/sonde_blocage.h"
#include "commun/attente_test.h"
#include "commun/banc_feuille.h"
#include "commun/environnement_test_gui.h"
#include "commun/horloge_manuelle.h"
#include "commun/memoire_max.h"
#include "commun/bus_virtuel.h"
#include "commun/reseau_de_test.h"
#include "app/boite_question.h"
#include "app/feuille.h"
#include "modbus/feuille_modbus.h"
#include "competition/grille_series.h"
#include "data/chemins.h"
#include "data/etat.h"
#include "displays/win1.h"
#include "displays/win2.h"
#include "displays/win3.h"
#include "displays/win4.h"
#include "settings/parametres.h"

#include <QCheckBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTextCodec>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <memory>
#include <set>

namespace {
constexpr int nbConcurrents = 30;
constexpr int nbSeries = 3;
constexpr int nbVols = 4;  // events 2 to 5

// The coefficients the operator types in the Options tab.
struct Coefficient {
    const char *champ;
    int valeur;
};
constexpr int cDecollage = 12, cTouchAndGo = 3, cBaguette = 7, cPylone = 5, cCoupe = 9, cLimboEnVol = 4,
              cLimboEnLooping = 11;
const Coefficient coefficientsTapes[] = {
    {"mainTabOptionsCoefficientsDecollageSpinBox", cDecollage},
    {"mainTabOptionsCoefficientsTouchAndGoSpinBox", cTouchAndGo},
    {"mainTabOptionsCoefficientsBaguetteSpinBox", cBaguette},
    {"mainTabOptionsCoefficientsPyloneSpinBox", cPylone},
    {"mainTabOptionsCoefficientsCoupeSpinBox", cCoupe},
    {"mainTabOptionsCoefficientsLimboEnVolSpinBox", cLimboEnVol},
    {"mainTabOptionsCoefficientsLimboEnLoopingSpinBox", cLimboEnLooping},
};

// What a remote's judge counts in one flight: take-off, points, touch-and-goes, loops.
struct Comptes {
    int decollage = 0, points = 0, touchAndGo = 0, loopings = 0;
};

struct Concurrent {
    int orvik = 0;
    QString nom, prenom, club;
    int serie = 0;  // typed in the Series tab
    std::array<int, 11> criteres{};
    std::array<Comptes, nbVols> comptes{};
    int statique() const
    {
        int somme = 0;
        for (int c : criteres)
            somme += c;
        return somme;
    }
};

// The points of a flight as the marks rule gives them; a judge whose remote never answered
// gave nothing.
int pointsDeVol(const Comptes &c, int vol, bool muet)
{
    if (muet)
        return 0;
    const int parPoint[nbVols] = {cBaguette, cPylone, cCoupe, cLimboEnVol};
    int points = (c.decollage ? cDecollage : 0) + c.touchAndGo * cTouchAndGo + c.points * parPoint[vol];
    if (vol == 3)
        points += c.loopings * cLimboEnLooping;
    return points;
}

// Totals ranked highest first, names breaking ties; tied rows share the rank of their group's
// first row and carry " ex aequo" after it.
struct Rang {
    int orvik;
    QString nom;
    int total;
};
QStringList classer(QVector<Rang> rangs)
{
    std::sort(rangs.begin(), rangs.end(), [](const Rang &a, const Rang &b) {
        return a.total != b.total ? a.total > b.total : a.nom < b.nom;
    });
    QStringList lignes;
    int rang = 0;
    for (int p = 0; p < rangs.size(); ++p) {
        const bool lie = p > 0 && rangs[p].total == rangs[p - 1].total;
        if (!lie)
            rang = p + 1;
        lignes << QStringLiteral("%1|%2|%3")
                      .arg(lie ? QStringLiteral("%1 ex aequo").arg(rang) : QString::number(rang))
                      .arg(rangs[p].total)
                      .arg(rangs[p].orvik);
    }
    return lignes;
}

QString sortie(const QString &programme, const QStringList &arguments, int *code = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programme, arguments);
    const bool fini = p.waitForFinished(attenteMaxMs);
    if (code)
        *code = fini && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}


// Where each name first stands in the text, in order; a missing name is missing from the list.
QStringList ordreDansLeTexte(const QString &texte, const QStringList &noms)
{
    QVector<QPair<int, QString>> vus;
    for (const QString &n : noms) {
        const QRegularExpression mot(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(n)),
                                     QRegularExpression::UseUnicodePropertiesOption);
        const int i = texte.indexOf(mot);
        if (i >= 0)
            vus.append({i, n});
    }
    std::sort(vus.begin(), vus.end());
    QStringList r;
    for (const auto &v : vus)
        r << v.second;
    return r;
}

// Every text a screen shows: labels, tables and the items of its drawings.
QStringList textesAffiches(QWidget *fenetre)
{
    QStringList textes;
    for (QLabel *l : fenetre->findChildren<QLabel *>())
        textes << l->text();
    for (QTableView *t : fenetre->findChildren<QTableView *>()) {
        const QAbstractItemModel *m = t->model();
        for (int r = 0; m && r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                textes << m->index(r, c).data().toString();
    }
    for (QGraphicsView *v : fenetre->findChildren<QGraphicsView *>())
        for (QGraphicsItem *item : v->scene() ? v->scene()->items() : QList<QGraphicsItem *>()) {
            if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item))
                textes << simple->text();
            else if (auto *riche = dynamic_cast<QGraphicsTextItem *>(item))
                textes << riche->toPlainText();
        }
    return textes;
}

#define ETAPE(appel)                                                                                   \
    do {                                                                                               \
        appel;                                                                                         \
        if (QTest::currentTestFailed())                                                                \
            return;                                                                                    \
    } while (false)
}  // namespace

class TestCoupeComplete : public BancFeuille {
    Q_OBJECT
    std::unique_ptr<HorlogeManuelleInstallee> horloge;
    std::unique_ptr<BusVirtuel> bus;
    std::vector<std::unique_ptr<TabletteTest>> tablettes;
    // The link journal the remote-control room keeps.
    QStringList journalModbus() const { return feuille->findChild<FeuilleModbus *>()->journal(); }
    ReseauDeTest net;
    SondeBlocage sonde;
    QElapsedTimer duree;
    QTimer gardeDialogues;
    QStringList dialoguesInattendus;

    QVector<Concurrent> concurrents;
    std::set<std::pair<int, int>> muets;  // (flying event 0..3, Orvik) whose remote was silent
    QStringList classementAvantReouverture;
    QString fichierCoupe;
    bool suite = false;  // every step so far went through

    template <typename T = QToolButton>
    T *w(const char *nom) { return enfant<T>(*feuille, nom); }
    // No operator clicks twice in the same millisecond: the event loop turns between two
    // actions, so that the stall probe sees each action on its own, not a run of them.
    void pauseOperateur() { QTest::qWait(3 * SondeBlocage::periodeMs); }
    void cliquer(const char *nom)
    {
        sonde.marquer(QString::fromLatin1(nom));
        QTest::mouseClick(w(nom), Qt::LeftButton);
        pauseOperateur();
    }
    QString texte(const char *nom) { return w<QLabel>(nom)->text(); }
    void montrerOnglet(const char *nom)
    {
        sonde.marquer(QStringLiteral("onglet ") + QLatin1String(nom));
        w<QTabWidget>("mainTabWidget")->setCurrentWidget(w<QWidget>(nom));
        pauseOperateur();
    }
    void cliquerArbre(const QModelIndex &index)
    {
        sonde.marquer(QStringLiteral("arbre ") + index.data().toString());
        BancFeuille::cliquerArbre(index);
        pauseOperateur();
    }
    const Concurrent &concurrent(int orvik) const
    {
        for (const Concurrent &c : concurrents)
            if (c.orvik == orvik)
                return c;
        qFatal("concurrent %d inconnu", orvik);
        return concurrents.first();
    }
    Evaluation evaluation(int epreuve, int serie, int orvik) const
    {
        for (const Evaluation &ev : etat().epreuves.at(epreuve).series.at(serie).evaluations)
            if (ev.Orvik == orvik)
                return ev;
        return Evaluation();
    }
    // Replaces the text of a spin box as typed on the keyboard.
    void taper(QSpinBox *champ, int valeur)
    {
        champ->setFocus();
        champ->selectAll();
        QTest::keyClicks(champ, QString::number(valeur));
        QTest::keyClick(champ, Qt::Key_Return);
        pauseOperateur();
    }
    QString artefact(const QString &nom) const { return QStringLiteral(DOSSIER_ARTEFACTS "/") + nom; }

    // ---- the cup's data, drawn once with a fixed seed --------------------------------------

    void tirerLaCoupe()
    {
        const char *const noms[nbConcurrents] = {
            "MARTIN", "BERNARD", "THOMAS", "PETIT", "ROBERT", "RICHARD", "DURAND", "DUBOIS", "MOREAU", "LAURENT",
            "SIMON", "MICHEL", "LEFEBVRE", "LEROY", "ROUX", "DAVID", "BERTRAND", "MOREL", "FOURNIER", "GIRARD",
            "BONNET", "DUPONT", "LAMBERT", "FONTAINE", "ROUSSEAU", "VINCENT", "MULLER", "LEFEVRE", "FAURE", "ÉVRARD"};
        const char *const prenoms[] = {"Léa", "Hugo", "Chloé", "Louis", "Inès", "Jules", "Zoé", "Arthur", "Manon", "Noé"};
        const int maxima[11] = {1, 3, 1, 3, 1, 3, 1, 2, 1, 4, 5};
        QRandomGenerator alea(20260614);
        for (int i = 0; i < nbConcurrents; ++i) {
            Concurrent c;
            c.orvik = 101 + (i * 37) % 173;  // numbers with gaps, not in name order
            c.nom = QString::fromUtf8(noms[i]);
            c.prenom = QString::fromUtf8(prenoms[i % 10]);
            c.club = QStringLiteral("Aéro-club %1").arg(1 + i % 4);
            c.serie = 1 + (i * 7) % nbSeries;
            for (int k = 0; k < 11; ++k)
                c.criteres[k] = k == 10 ? (alea.bounded(100) > 20 ? 5 : 0) : alea.bounded(maxima[k] + 1);
            for (int v = 0; v < nbVols; ++v)
                c.comptes[v] = Comptes{1, alea.bounded(13), alea.bounded(5), alea.bounded(4)};
            concurrents << c;
        }
        // One who never took off in event 3.
        concurrents[5].comptes[1] = Comptes{};
        // Three judged and counted alike all day: a tie in the general classification.
        for (int i : {20, 27}) {
            concurrents[i].criteres = concurrents[8].criteres;
            concurrents[i].comptes = concurrents[8].comptes;
        }
    }
    bool dansLEgalite(int orvik) const
    {
        return orvik == concurrents[8].orvik || orvik == concurrents[20].orvik || orvik == concurrents[27].orvik;
    }

    QStringList classementAttendu() const
    {
        QVector<Rang> rangs;
        for (const Concurrent &c : concurrents) {
            int total = c.statique();
            for (int v = 0; v < nbVols; ++v)
                total += pointsDeVol(c.comptes[v], v, muets.count({v, c.orvik}) > 0);
            rangs << Rang{c.orvik, c.nom, total};
        }
        return classer(rangs);
    }
    QStringList nomsDans(const QStringList &classement) const
    {
        QStringList noms;
        for (const QString &ligne : classement)
            noms << concurrent(ligne.section(QLatin1Char('|'), 2).toInt()).nom;
        return noms;
    }
    // The classification table as the operator reads it: rank, total, Orvik number.
    QStringList classementAffiche(int colonneOrvik)
    {
        const QAbstractItemModel *m = w<QTableView>("mainTabEpreuvesClassementTableView")->model();
        QStringList lignes;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString orvik = m->index(r, colonneOrvik).data().toString();
            if (orvik.isEmpty())
                continue;
            lignes << QStringLiteral("%1|%2|%3").arg(m->index(r, 0).data().toString(),
                                                     m->index(r, 1).data().toString(), orvik);
        }
        return lignes;
    }

    // ---- a flying series ---------------------------------------------------------------------

    // The competitors of a series in the order the remotes follow them: by name, then first name.
    QVector<int> ordreDesTelecommandes(int epreuve, int serie) const
    {
        QVector<Evaluation> evs = etat().epreuves.at(epreuve).series.at(serie).evaluations;
        std::sort(evs.begin(), evs.end(), [](const Evaluation &a, const Evaluation &b) {
            return a.Nom != b.Nom ? a.Nom < b.Nom : a.Prenom < b.Prenom;
        });
        QVector<int> orviks;
        for (const Evaluation &ev : evs)
            orviks << ev.Orvik;
        return orviks;
    }

    // The judges count up to their totals within two seconds of the take-off (the remotes'
    // clock starts at the reset the take-off sends and stops while paused).
    QJsonObject scriptDeSerie(int vol, const QVector<int> &ordre, int muette)
    {
        QJsonObject telecommandes;
        for (int k = 1; k <= ordre.size(); ++k) {
            const Comptes c = concurrent(ordre[k - 1]).comptes[vol];
            QJsonObject t;
            if (k == muette) {
                t.insert(QStringLiteral("muette"), true);
            } else {
                t.insert(QStringLiteral("comptes"),
                         QJsonArray{QJsonArray{0, 0, 0, 0, 0},
                                    QJsonArray{1, c.decollage, c.points / 2, c.touchAndGo / 2, c.loopings / 2},
                                    QJsonArray{2, c.decollage, c.points, c.touchAndGo, c.loopings}});
            }
            telecommandes.insert(QString::number(k), t);
        }
        return QJsonObject{{"adresses", QJsonArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {"telecommandes", telecommandes}};
    }

    bool marquesDeVolAttendues(int epreuve, int serie, const QVector<int> &ordre, int muette)
    {
        const int vol = epreuve - 1;
        for (int k = 1; k <= ordre.size(); ++k) {
            const Evaluation ev = evaluation(epreuve, serie, ordre[k - 1]);
            const Comptes c = k == muette ? Comptes{} : concurrent(ordre[k - 1]).comptes[vol];
            const int compte[nbVols] = {ev.Baguettes, ev.Pylones, ev.Coupes, ev.LimboEnVol};
            if (ev.Decollage != (c.decollage != 0) || ev.TouchAndGo != c.touchAndGo || compte[vol] != c.points
                || ev.LimboEnLooping != (vol == 3 ? c.loopings : 0)
                || ev.TotalPts != pointsDeVol(c, vol, k == muette))
                return false;
        }
        return true;
    }

    // Polling cycles seen in the Modbus journal from now, shown only meanwhile: `n` reads of
    // remote 1, each of which follows a housekeeping step, and a line with `aussi` if given.
    void attendreCycles(int n, const QString &aussi = QString())
    {
        auto *trames = w<QCheckBox>("mainTabModbusAfficherTramesCheckBox");
        w<QAbstractButton>("mainTabModbusEffacerToolButton")->click();
        trames->setChecked(true);
        const QRegularExpression lecture1(QStringLiteral("^W -> .*Lecture registres Téléco\\. #1$"));
        const auto vus = [&] { return journalModbus().filter(lecture1).size(); };
        QTRY_VERIFY_WITH_TIMEOUT(vus() >= n, attenteMaxMs);
        if (!aussi.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(!journalModbus().filter(aussi).isEmpty(), attenteMaxMs);
        trames->setChecked(false);
        w<QAbstractButton>("mainTabModbusEffacerToolButton")->click();
    }

    void volerUneSerie(int epreuve, int serie, bool avecPause, bool avecMuette)
    {
        const QVector<int> ordre = ordreDesTelecommandes(epreuve, serie);
        QCOMPARE(ordre.size(), 10);
        int muette = 0;
        if (avecMuette) {
            for (int k = 1; k <= ordre.size() && !muette; ++k)
                if (!dansLEgalite(ordre[k - 1]))
                    muette = k;
            muets.insert({epreuve - 1, ordre[muette - 1]});
        }
        bus->ecrireScript(scriptDeSerie(epreuve - 1, ordre, muette));

        arbre()->expand(itemEpreuve(epreuve));
        ETAPE(cliquerArbre(itemSerie(epreuve, serie)));
        QCOMPARE(etat().epreuveCourante, epreuve);
        QCOMPARE(etat().serieCourante, serie);
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesPageWidget"));
        QCOMPARE(texte("mainTabEpreuvesChronoRestantLabel"), QStringLiteral("05:00"));

        // Each remote reports the competitor it was given, in alphabetical order; the silent
        // one stays "---".
        const auto etiquettes = [&] {
            for (int k = 1; k <= 10; ++k) {
                const QString attendu = k == muette ? QStringLiteral("---") : QString::number(ordre[k - 1]);
                if (texte(qPrintable(QStringLiteral("mainTabEpreuvesJuge%1Label").arg(k % 10))) != attendu)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(etiquettes(), attenteMaxMs);

        cliquer("mainTabEpreuvesDecollageToolButton");
        QVERIFY(w("mainTabEpreuvesDecollageToolButton")->isChecked());
        cliquer("mainTabEpreuvesChronoStartToolButton");
        QCOMPARE(w("mainTabEpreuvesChronoStartToolButton")->text(), QStringLiteral("  STOP"));
        QVERIFY(!arbre()->isEnabled());

        // A minute of the slot goes by: the polling sees the slot running.
        horloge->avancer(60000);
        QTRY_COMPARE_WITH_TIMEOUT(texte("mainTabEpreuvesChronoEcouleLabel"), QStringLiteral("01:00"), attenteMaxMs);
        attendreCycles(2);
        if (avecPause) {
            cliquer("mainTabEpreuvesChronoStartToolButton");
            QCOMPARE(w("mainTabEpreuvesChronoStartToolButton")->text(), QStringLiteral("  START"));
            horloge->avancer(30000);
            ETAPE(attendreCycles(1, QStringLiteral("***** PAUSE *****")));
            cliquer("mainTabEpreuvesChronoStartToolButton");
            ETAPE(attendreCycles(1, QStringLiteral("***** RESUME *****")));
            // The pause is not flown time.
            QTRY_COMPARE_WITH_TIMEOUT(texte("mainTabEpreuvesChronoEcouleLabel"), QStringLiteral("01:00"), attenteMaxMs);
            QCOMPARE(texte("mainTabEpreuvesChronoRestantLabel"), QStringLiteral("04:00"));
        }

        QTRY_VERIFY2_WITH_TIMEOUT(marquesDeVolAttendues(epreuve, serie, ordre, muette),
                                  qPrintable(QStringLiteral("épreuve %1 série %2").arg(epreuve + 1).arg(serie + 1)),
                                  attenteMaxMs);
        if (muette)
            QVERIFY(w("mainErreurAbsenceReponseLedToolButton")->text().toInt() >= 1);

        // Time over: the third polling cycle that reads "00:00" ends the series and saves.
        const int sauvegardes = QDir(dossierBackup(etat().dossierCoupe)).entryList(QDir::Files).size();
        horloge->avancer(etat().chronoDuree);
        QTRY_COMPARE_WITH_TIMEOUT(texte("mainTabEpreuvesChronoRestantLabel"), QStringLiteral("00:00"), attenteMaxMs);
        QTRY_VERIFY_WITH_TIMEOUT(etat().epreuves.at(epreuve).series.at(serie).SerieTerminee, attenteMaxMs);
        QCOMPARE(texte("mainTabEpreuvesInfoLabel"), QStringLiteral("> Fichier enregistré ..."));
        QVERIFY(QDir(dossierBackup(etat().dossierCoupe)).entryList(QDir::Files).size() >= sauvegardes);
        QVERIFY(arbre()->isEnabled());
        QVERIFY(marquesDeVolAttendues(epreuve, serie, ordre, muette));
        horloge->avancer(1000);  // the next backup carries another stamp

        if (serie == nbSeries - 1) {
            // The event's final classification comes by itself a few seconds later.
            QTRY_COMPARE_WITH_TIMEOUT(arbre()->currentIndex(), itemEpreuve(epreuve), attenteMaxMs);
            QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("mainTabEpreuvesClassementPageWidget"), attenteMaxMs);
            QCOMPARE(texte("mainTabEpreuvesClassementTitre2Label"),
                     QStringLiteral("Classement final de l'épreuve %1").arg(epreuve + 1));
        }
    }

    // Preparation page of events 3 to 5: series of the previous event kept, cut to ten,
    // then generated.
    void preparerEtGenerer(int epreuve)
    {
        arbre()->expand(itemEpreuve(epreuve));
        ETAPE(cliquerArbre(itemEpreuve(epreuve)));
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesPreparationPageWidget"));
        cliquer("mainTabEpreuvesTriConserverSeriesToolButton");
        cliquer("mainTabEpreuvesTriSeriesToolButton");
        QCOMPARE(etat().participantsPreparation.size(), nbConcurrents);
        for (const Participant &p : etat().participantsPreparation) {
            QVERIFY(p.Serie >= 1 && p.Serie <= nbSeries);
            QVERIFY(p.Position >= 1 && p.Position <= 10);
        }
        QCOMPARE(w("mainTabEpreuvesGenererEpreuveToolButton")->text(),
                 QStringLiteral("Générer l'épreuve %1").arg(epreuve + 1));
        cliquer("mainTabEpreuvesGenererEpreuveToolButton");
        QCOMPARE(etat().epreuves.at(epreuve).series.size(), nbSeries);
        // Each series of the event is the series its competitors flew in before.
        for (int s = 0; s < nbSeries; ++s) {
            QStringList avant, apres;
            for (const Evaluation &ev : etat().epreuves.at(epreuve - 1).series.at(s).evaluations)
                avant << QString::number(ev.Orvik);
            for (const Evaluation &ev : etat().epreuves.at(epreuve).series.at(s).evaluations)
                apres << QString::number(ev.Orvik);
            avant.sort();
            apres.sort();
            QCOMPARE(apres, avant);
        }
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesPageWidget"));
    }

    // Runs the print button of the classification page and prints from its preview into a
    // PDF file, as the preview's own print action does for a PDF printer. Returns the job name.
    QString imprimerParLApercu(const QString &chemin)
    {
        QString nomDocument;
        QTimer guet;
        guet.setInterval(10);
        connect(&guet, &QTimer::timeout, this, [&] {
            auto *apercu = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!apercu)
                return;
            guet.stop();
            QPrinter *imprimante = apercu->printer();
            nomDocument = imprimante->docName();
            imprimante->setOutputFormat(QPrinter::PdfFormat);
            imprimante->setOutputFileName(chemin);
            apercu->findChild<QPrintPreviewWidget *>()->print();
            apercu->accept();
        });
        guet.start();
        cliquer("mainTabEpreuvesImprimerToolButton");
        return nomDocument;
    }

    struct Pdf {
        int pages = 0;
        QString taille, titre, texte;
    };
    Pdf lirePdf(const QString &chemin)
    {
        Pdf pdf;
        const QString info = sortie(QStringLiteral("pdfinfo"), {chemin});
        pdf.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        pdf.taille = QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(info).captured(1).trimmed();
        pdf.titre = QRegularExpression(QStringLiteral("Title:\\s+(.*)")).match(info).captured(1).trimmed();
        pdf.texte = sortie(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), chemin, QStringLiteral("-")});
        return pdf;
    }

private slots:
    void initTestCase()
    {
        duree.start();
        QDir().mkpath(QStringLiteral(DOSSIER_ARTEFACTS));
        tirerLaCoupe();

        // A question nobody answered in advance would wait for a click for ever: it is noted,
        // answered "Non", and fails the step.
        gardeDialogues.setInterval(50);
        connect(&gardeDialogues, &QTimer::timeout, this, [this] {
            if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                dialoguesInattendus << boite->text();
                boite->reject();
            }
        });
        gardeDialogues.start();

        horloge = std::make_unique<HorlogeManuelleInstallee>();
        nouveauxDocuments();
        net = ReseauDeTest::choisir();
        bus = std::make_unique<BusVirtuel>();
        QVERIFY(bus->demarrer(QJsonObject()));

        // The settings of the club's PC: tablets on loopback, the remotes' adapter, a short
        // wait for a silent remote.
        const QString dossier = etat().dossierCoupe;
        QVERIFY(creerDossiersCoupe(dossier));
        Parametres p;
        p.lieu = QStringLiteral("Pré-du-Lac");
        p.reseauUdpIp = net.ip(1);
        p.reseauUdpPort = QString::number(net.port);
        p.reseauUdpActif = true;
        p.portCom = bus->maitre();
        p.delaiScrutation = 20;
        p.delaiReponse = 300;
        QVERIFY(ecrireParametres(fichierParametres(dossier), p));

        feuille = std::make_unique<Feuille>();
        feuille->resize(1400, 950);
        feuille->show();
        QApplication::setActiveWindow(feuille.get());
        QVERIFY(QTest::qWaitForWindowExposed(feuille.get(), attenteMaxMs));
        // The stored adapter opens by itself and every remote answers the status pass.
        QTRY_VERIFY_WITH_TIMEOUT(!w("mainTabOptionsModbusConnexionToolButton")->isChecked(), attenteMaxMs);

        for (int j = 0; j < nbSeries; ++j) {
            tablettes.push_back(std::make_unique<TabletteTest>(
                net.ip(2 + j), net.port, net.ip(1),
                QStringList{QStringLiteral("--acquitter"), QStringLiteral("--juge"), QString::number(j)}));
            QVERIFY(tablettes.back()->pret());
            QTRY_VERIFY_WITH_TIMEOUT(etat().adressesIpClients.contains(net.ip(2 + j)), attenteMaxMs);
        }
        sonde.demarrer();
        suite = true;
    }

    void cleanupTestCase()
    {
        gardeDialogues.stop();
        sonde.suspendre();
        const double totalS = duree.elapsed() / 1000.0;
        const long memoire = memoireMaxKio();
        qInfo("coupe complète : durée totale %.1f s, mémoire résidente maximale %ld Kio, "
              "plus long blocage du fil de la fenêtre %.1f ms (fini pendant %s)",
              totalS, memoire, sonde.maxMs(), qPrintable(sonde.ouMax()));
        QFile mesures(artefact(QStringLiteral("mesures.txt")));
        if (mesures.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            mesures.write(QStringLiteral("complete=%1\nduree_totale_s=%2\nmemoire_max_kio=%3\nblocage_max_ms=%4\n"
                                         "blocage_max_etape=%5\n")
                              .arg(suite ? 1 : 0)
                              .arg(totalS, 0, 'f', 1)
                              .arg(memoire)
                              .arg(sonde.maxMs(), 0, 'f', 1)
                              .arg(sonde.ouMax())
                              .toUtf8());
        }
        tablettes.clear();
        feuille.reset();
        bus.reset();
        horloge.reset();
    }

    void init()
    {
        if (!suite)
            QSKIP("une étape précédente a échoué");
        suite = false;
        BoiteQuestion::historique();
        dialoguesInattendus.clear();
    }
    void cleanup() { QVERIFY2(dialoguesInattendus.isEmpty(), qPrintable(dialoguesInattendus.join(" | "))); }

    // The register from a spreadsheet file, the cup named, the coefficients typed, the series
    // numbers typed in the Series tab, then "Start".
    void inscriptions()
    {
        const QString csv = documents->filePath(QStringLiteral("inscrits.csv"));
        {
            QFile f(csv);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QString t = QStringLiteral("N° Orvik;N° série;Nom;Prénom;Date de naissance;Club;Licence FFAM;"
                                       "Téléphone fixe;Téléphone mobile;Adresse Mail;2.4 Ghz;Fréquence 1;"
                                       "Fréquence 2;Fréquence 3;Caractéristique du moteur;Repas cdés;Payé ?;\r\n");
            for (const Concurrent &c : concurrents)
                t += QStringLiteral("%1;0;%2;%3;01/02/1980;%4;%5;;;;1;;;;électrique;1;0;\r\n")
                         .arg(c.orvik)
                         .arg(c.nom, c.prenom.toLower(), c.club)
                         .arg(900000 + c.orvik);
            f.write(QTextCodec::codecForName("ISO 8859-1")->fromUnicode(t));
        }
        montrerOnglet("mainTabParticipants");
        BoiteQuestion::repondreFichierDavance(csv);
        cliquer("mainTabParticipantsExcelOpenToolButton");
        QCOMPARE(etat().participants.size(), nbConcurrents);
        for (const Participant &p : etat().participants) {
            const Concurrent &c = concurrent(p.Orvik);
            QCOMPARE(p.Nom, c.nom);
            QCOMPARE(p.Prenom, c.prenom);  // the first letter back in capitals
            QCOMPARE(p.Serie, 0);
        }

        fichierCoupe = etat().dossierCoupe + QStringLiteral("/Coupe du lac.xml");
        BoiteQuestion::repondreFichierDavance(fichierCoupe);
        cliquer("mainTabParticipantsSaveToolButton");
        QVERIFY(QFile::exists(fichierCoupe));
        QCOMPARE(etat().fichierCoupe, fichierCoupe);

        montrerOnglet("mainTabOptions");
        for (const Coefficient &c : coefficientsTapes) {
            auto *champ = w<QSpinBox>(c.champ);
            taper(champ, c.valeur);
            QCOMPARE(champ->value(), c.valeur);
        }

        montrerOnglet("mainTabSeries");
        auto *vue = w<QTableView>("mainTabSeriesTableView");
        for (const Concurrent &c : concurrents) {
            QAbstractItemModel *m = vue->model();
            int ligne = -1;
            for (int r = 0; r < m->rowCount() && ligne < 0; ++r)
                if (m->index(r, GrilleSeries::ColOrvik).data().toInt() == c.orvik)
                    ligne = r;
            QVERIFY(ligne >= 0);
            const QModelIndex cellule = m->index(ligne, GrilleSeries::ColSerie);
            vue->scrollTo(cellule);
            // The grid opens its editor as soon as the cell becomes current.
            vue->setCurrentIndex(cellule);
            if (!vue->indexWidget(cellule))
                vue->edit(cellule);
            QWidget *editeur = vue->indexWidget(cellule);
            if (auto *texte = qobject_cast<QLineEdit *>(editeur))
                texte->selectAll();
            else if (auto *nombre = qobject_cast<QAbstractSpinBox *>(editeur))
                nombre->selectAll();
            QVERIFY(editeur);
            QTest::keyClicks(editeur, QString::number(c.serie));
            QTest::keyClick(editeur, Qt::Key_Return);
            // The delegate commits on its next turn of the event loop.
            const auto serieDe = [&c] {
                for (const Participant &p : etat().participants)
                    if (p.Orvik == c.orvik)
                        return p.Serie;
                return -1;
            };
            QTRY_COMPARE_WITH_TIMEOUT(serieDe(), c.serie, attenteMaxMs);
        }
        for (const Participant &p : etat().participants)
            QCOMPARE(p.Serie, concurrent(p.Orvik).serie);

        BoiteQuestion::historique();
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        cliquer("mainTabSeriesStartToolButton");
        QCOMPARE(BoiteQuestion::historique().size(), 1);
        QCOMPARE(w<QTabWidget>("mainTabWidget")->currentWidget()->objectName(), QStringLiteral("mainTabEpreuves"));
        QCOMPARE(etat().epreuves.at(0).series.size(), nbSeries);
        QCOMPARE(etat().epreuves.at(1).series.size(), nbSeries);
        for (int s = 0; s < nbSeries; ++s) {
            QCOMPARE(etat().epreuves.at(0).series.at(s).evaluations.size(), 10);
            for (const Evaluation &ev : etat().epreuves.at(0).series.at(s).evaluations)
                QCOMPARE(concurrent(ev.Orvik).serie, s + 1);
        }
        QCOMPARE(page(), QStringLiteral("mainTabEpreuve1PageWidget"));
        suite = true;
    }

    // Event 1: each judge's tablet gets its list, acknowledges it and sends its marks.
    void statiqueParLesTablettes()
    {
        for (int j = 0; j < nbSeries; ++j) {
            QToolButton *juge = w(qPrintable(QStringLiteral("mainTabEpreuve1Juge%1ToolButton").arg(j)));
            QVERIFY(juge->isEnabled());
            QTest::mouseClick(juge, Qt::LeftButton);
            pauseOperateur();
            QVERIFY(juge->isChecked());
        }
        QVERIFY(!w("mainTabEpreuve1Juge3ToolButton")->isEnabled());
        for (int j = 0; j < nbSeries; ++j) {
            const QByteArray liste = QStringLiteral("<%1>;").arg(j + 1).toUtf8();
            QVERIFY(tablettes[j]->attendre(
                [&](const QByteArray &t) { return t.startsWith("<EPREUVE1>;") && t.contains(liste); }));
        }
        QTRY_VERIFY_WITH_TIMEOUT(etat().seriesAcquittees.contains(0) && etat().seriesAcquittees.contains(1)
                                     && etat().seriesAcquittees.contains(2),
                                 attenteMaxMs);

        for (int j = 0; j < nbSeries; ++j) {
            const QString chemin = documents->filePath(QStringLiteral("notes-juge-%1.txt").arg(j + 1));
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("# Orvik;Nom;Prénom;Total;11 critères\n");
            for (const Concurrent &c : concurrents) {
                if (c.serie != j + 1)
                    continue;
                QStringList champs{QString::number(c.orvik), c.nom, c.prenom, QString::number(c.statique())};
                for (int k : c.criteres)
                    champs << QString::number(k);
                f.write(champs.join(QLatin1Char(';')).toUtf8() + '\n');
            }
            f.close();
            tablettes[j]->commande(QStringLiteral("notes %1 %2").arg(j).arg(chemin));
            QTRY_VERIFY_WITH_TIMEOUT(etat().epreuves.at(0).series.at(j).SerieTerminee, attenteMaxMs);
            // The arrival, then what the save said.
            QVERIFY2(texte("mainTabEpreuvesInfoLabel")
                         .endsWith(QStringLiteral(" : Notes du juge %1 reçues pour la série %1\n> Fichier enregistré ...")
                                       .arg(j + 1)),
                     qPrintable(texte("mainTabEpreuvesInfoLabel")));
            horloge->avancer(1000);  // the next backup carries another stamp
        }
        QTRY_VERIFY_WITH_TIMEOUT(etat().epreuves.at(0).EpreuveTerminee, attenteMaxMs);
        for (int j = 0; j < nbSeries; ++j)
            for (const Evaluation &ev : etat().epreuves.at(0).series.at(j).evaluations) {
                const Concurrent &c = concurrent(ev.Orvik);
                const std::array<int, 11> recus{ev.Critere1, ev.Critere2, ev.Critere3, ev.Critere4,
                                                ev.Critere5, ev.Critere6, ev.Critere7, ev.Critere8,
                                                ev.Critere9, ev.Critere10, ev.Critere11};
                QVERIFY(recus == c.criteres);
                QCOMPARE(ev.TotalPts, c.statique());
            }
        QVERIFY(QDir(dossierBackup(etat().dossierCoupe)).entryList(QDir::Files).size() >= nbSeries);
        // Each tablet is told three times that its marks arrived.
        for (int j = 0; j < nbSeries; ++j) {
            const QByteArray recu = QStringLiteral("NOTATIONS_ACQ_%1").arg(j + 1).toUtf8();
            QVERIFY(tablettes[j]->attendre([&](const QByteArray &t) { return t.startsWith(recu); }));
        }
        suite = true;
    }

    // Events 2 to 5, the four public screens shown; a series of event 3 paused and resumed,
    // a silent remote in a series of event 4.
    void epreuvesDeVol()
    {
        montrerOnglet("mainTabEpreuves");
        for (const char *bouton : {"mainTabEpreuvesEcranSeriesToolButton", "mainTabEpreuvesEcranPreparationToolButton",
                                   "mainTabEpreuvesEcranEpreuvesToolButton", "mainTabEpreuvesEcranCoupeToolButton"})
            cliquer(bouton);
        for (int e = 1; e <= nbVols; ++e) {
            if (e >= 2)
                ETAPE(preparerEtGenerer(e));
            for (int s = 0; s < nbSeries; ++s)
                ETAPE(volerUneSerie(e, s, e == 2 && s == 1, e == 3 && s == 1));
        }
        QCOMPARE(muets.size(), size_t(1));
        suite = true;
    }

    void classementGeneral()
    {
        cliquer("mainTabEpreuvesClassemenGeneralToolButton");
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesClassementPageWidget"));
        QCOMPARE(texte("mainTabEpreuvesClassementTitre2Label"), QStringLiteral("Classement Général de la Orvik's Cup"));
        const QStringList attendu = classementAttendu();
        QVERIFY2(!attendu.filter(QStringLiteral(" ex aequo|")).isEmpty(), "la coupe tirée doit avoir des ex aequo");
        classementAvantReouverture = classementAffiche(4);
        QCOMPARE(classementAvantReouverture, attendu);
        suite = true;
    }

    // The four screens as the public sees them, kept as pictures.
    void ecransPublics()
    {
        const QStringList attendu = classementAttendu();
        const QString premier = concurrent(attendu.first().section(QLatin1Char('|'), 2).toInt()).nom;
        QWidget *ecrans[4] = {};
        for (QWidget *f : QApplication::topLevelWidgets()) {
            if (qobject_cast<Win1 *>(f))
                ecrans[0] = f;
            else if (qobject_cast<Win2 *>(f))
                ecrans[1] = f;
            else if (qobject_cast<Win3 *>(f))
                ecrans[2] = f;
            else if (qobject_cast<Win4 *>(f))
                ecrans[3] = f;
        }
        const char *noms[4] = {"series", "preparation", "epreuve", "coupe"};
        HorsMesure horsMesure(sonde);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(ecrans[i]);
            QVERIFY2(ecrans[i]->isVisible(), noms[i]);
            const QImage image = ecrans[i]->grab().toImage();
            QVERIFY(!image.isNull());
            const QString chemin = artefact(QStringLiteral("ecran-%1-%2.png").arg(i + 1).arg(QLatin1String(noms[i])));
            QVERIFY(image.save(chemin));
            QCOMPARE(QImage(chemin).size(), image.size());
        }
        // The cup screen shows the winner.
        QVERIFY(textesAffiches(ecrans[3]).join(QLatin1Char('\n')).contains(premier));
        suite = true;
    }

    // The classifications of event 5 and of the cup, printed from their preview into PDF files.
    void impressions()
    {
        arbre()->expand(itemEpreuve(4));
        ETAPE(cliquerArbre(itemEpreuve(4)));
        QCOMPARE(etat().epreuveCourante, 4);
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesClassementPageWidget"));
        const QString pdfEpreuve = artefact(QStringLiteral("classement-epreuve-5.pdf"));
        QFile::remove(pdfEpreuve);
        QCOMPARE(imprimerParLApercu(pdfEpreuve), QStringLiteral("Orvik's Cup - Classement épreuve 5"));

        cliquer("mainTabEpreuvesClassemenGeneralToolButton");
        QCOMPARE(etat().epreuveCourante, -1);
        const QString pdfGeneral = artefact(QStringLiteral("classement-general.pdf"));
        QFile::remove(pdfGeneral);
        QCOMPARE(imprimerParLApercu(pdfGeneral), QStringLiteral("Orvik's Cup - Classement général"));

        HorsMesure horsMesure(sonde);
        // Event 5 in print: points first, names breaking ties.
        QVector<Rang> limbo;
        for (const Concurrent &c : concurrents)
            limbo << Rang{c.orvik, c.nom, pointsDeVol(c.comptes[3], 3, muets.count({3, c.orvik}) > 0)};
        const struct {
            QString chemin, titre;
            QStringList noms;
        } attendus[] = {{pdfEpreuve, QStringLiteral("Orvik's Cup - Classement épreuve 5"), nomsDans(classer(limbo))},
                        {pdfGeneral, QStringLiteral("Orvik's Cup - Classement général"), nomsDans(classementAttendu())}};
        for (const auto &a : attendus) {
            const Pdf pdf = lirePdf(a.chemin);
            QVERIFY2(pdf.pages >= 1, qPrintable(a.chemin));
            QVERIFY2(pdf.taille.endsWith(QLatin1String("(A4)")), qPrintable(pdf.taille));
            QCOMPARE(pdf.titre, a.titre);
            QCOMPARE(ordreDansLeTexte(pdf.texte, a.noms), a.noms);
            QVERIFY(pdf.texte.contains(QStringLiteral("Pré-du-Lac")));
        }
        suite = true;
    }

    // The file on disk holds the cup in the cup-file format.
    void fichierConformeAuFormat()
    {
        HorsMesure horsMesure(sonde);
        QFile f(fichierCoupe);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray contenu = f.readAll();
        QVERIFY(contenu.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
        QVERIFY(contenu.contains("Participants=\"30\""));
        QVERIFY(contenu.contains(QTextCodec::codecForName("ISO 8859-1")->fromUnicode(QStringLiteral("Nom=\"ÉVRARD\""))));
        int code = -1;
        const QString rapport = sortie(QStringLiteral("xmllint"),
                                       {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                        QStringLiteral(CHEMIN_SCHEMA), fichierCoupe},
                                       &code);
        QVERIFY2(code == 0, qPrintable(rapport));
        suite = true;
    }

    // A new cup, then the saved one opened from the Files tab: the same classification.
    void reouverture()
    {
        montrerOnglet("mainTabFichiers");
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        cliquer("mainTabFichiersNouveauToolButton");
        QVERIFY(etat().participants.isEmpty());
        QVERIFY(etat().epreuves.at(0).series.isEmpty());

        montrerOnglet("mainTabEpreuves");
        montrerOnglet("mainTabFichiers");
        auto *liste = w<QTableView>("mainTabFichiersTableView");
        int ligne = -1;
        for (int r = 0; r < liste->model()->rowCount(); ++r)
            if (liste->model()->index(r, 5).data().toString() == fichierCoupe)
                ligne = r;
        QVERIFY(ligne >= 0);
        const QModelIndex item = liste->model()->index(ligne, 0);
        liste->scrollTo(item);
        const QPoint point = liste->visualRect(item).center();
        BoiteQuestion::historique();
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        // A view takes a double click only after a press on the same cell.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, point);
        pauseOperateur();
        QCOMPARE(BoiteQuestion::historique().size(), 1);
        QCOMPARE(etat().participants.size(), nbConcurrents);
        QCOMPARE(etat().fichierCoupe, fichierCoupe);
        QCOMPARE(w<QTabWidget>("mainTabWidget")->currentWidget()->objectName(), QStringLiteral("mainTabEpreuves"));

        cliquer("mainTabEpreuvesClassemenGeneralToolButton");
        QCOMPARE(texte("mainTabEpreuvesClassementTitre2Label"), QStringLiteral("Classement Général de la Orvik's Cup"));
        QCOMPARE(classementAffiche(4), classementAvantReouverture);
        suite = true;
    }
};

ORVIK_TEST_MAIN_GUI(TestCoupeComplete)
#include "test_coupe_complete.moc"
