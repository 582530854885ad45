/*
 * Implements the BancFeuille helpers: a fresh cup in a temporary documents folder, showing the
 * window, finding its widgets by object name through enfant, walking the event tree, writing the
 * network settings and starting a series. Every widget helper reads the live window held in
 * feuille, so the window must exist before they are called.
 */
#include "commun/banc_feuille.h"

#include "app/boite_question.h"
#include "commun/attente_test.h"
#include "commun/coupe_de_test.h"
#include "commun/environnement_test_gui.h"
#include "commun/reseau_de_test.h"
#include "data/chemins.h"
#include "data/etat.h"
#include "settings/parametres.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

void BancFeuille::nouveauxDocuments()
{
    // Replacing the pointer deletes the previous temporary folder and its contents.
    documents = std::make_unique<QTemporaryDir>();
    preparerCoupeDeTest(*documents);
}

void BancFeuille::montrerFeuille(const QSize &taille)
{
    if (taille.isValid())
        feuille->resize(taille);
    feuille->show();
    QVERIFY(QTest::qWaitForWindowExposed(feuille.get(), attenteMaxMs));
}

QToolButton *BancFeuille::bouton(const char *nom) { return enfant<QToolButton>(*feuille, nom); }

QString BancFeuille::label(const char *nom) { return enfant<QLabel>(*feuille, nom)->text(); }

QString BancFeuille::information() { return label("mainTabEpreuvesInfoLabel"); }

QString BancFeuille::ecoule() { return label("mainTabEpreuvesChronoEcouleLabel"); }

QString BancFeuille::restant() { return label("mainTabEpreuvesChronoRestantLabel"); }

QString BancFeuille::page()
{
    return enfant<QStackedWidget>(*feuille, "mainTabEpreuvesStackedWidget")->currentWidget()->objectName();
}

QString BancFeuille::onglet() { return enfant<QTabWidget>(*feuille, "mainTabWidget")->currentWidget()->objectName(); }

void BancFeuille::montrerOnglet(const char *nom)
{
    enfant<QTabWidget>(*feuille, "mainTabWidget")->setCurrentWidget(enfant<QWidget>(*feuille, nom));
}

QTreeView *BancFeuille::arbre() { return enfant<QTreeView>(*feuille, "mainTabEpreuvesTreeView"); }

QModelIndex BancFeuille::itemEpreuve(int e)
{
    QAbstractItemModel *m = arbre()->model();
    // Row 1 at the top of the tree holds the events, and e is the row of the event among its
    // children.
    return m->index(e, 0, m->index(1, 0));
}

QModelIndex BancFeuille::itemSerie(int e, int s) { return arbre()->model()->index(s, 0, itemEpreuve(e)); }

void BancFeuille::ouvrir(const QModelIndex &index)
{
    QVERIFY(index.isValid());
    arbre()->setCurrentIndex(index);
    // The slot is called directly, without a mouse event; cliquerArbre sends a real click instead.
    feuille->mainTabEpreuvesTreeViewRowClickedSlot(index);
}

void BancFeuille::cliquerArbre(const QModelIndex &index)
{
    QVERIFY(index.isValid());
    // Scrolling first brings the item into the viewport, so the centre of its visualRect is a
    // point the click can reach.
    arbre()->scrollTo(index);
    QTest::mouseClick(arbre()->viewport(), Qt::LeftButton, {}, arbre()->visualRect(index).center());
}

bool BancFeuille::parametrerTablettes(const ReseauDeTest &reseau)
{
    // The folders of the current cup are created before the settings file is written into them.
    const QString dossier = etat().dossierCoupe;
    creerDossiersCoupe(dossier);
    Parametres p;
    p.reseauUdpIp = reseau.ip(1);
    p.reseauUdpPort = QString::number(reseau.port);
    p.reseauUdpActif = true;
    p.motDePasse = QStringLiteral("8062");
    etat().fichierCoupe = dossier + QStringLiteral("/Coupe.xml");
    // The result is the result of writing the settings file.
    return ecrireParametres(fichierParametres(dossier), p);
}

void BancFeuille::demarrerAvec(const QVector<Participant> &participants)
{
    etat().participants << participants;
    // A yes is queued in advance, so the question the Start button raises does not wait for an
    // operator.
    BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
    bouton("mainTabSeriesStartToolButton")->click();
}
