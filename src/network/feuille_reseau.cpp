// Main window: the tablets' network.
#include "app/feuille.h"
#include "network/feuille_reseau.h"
#include "ui_feuillemain.h"

#include "competition/arbre_epreuves.h"
#include "data/etat.h"
#include "data/horloge.h"
#include "data/icones.h"
#include "network/reseau_udp.h"
#include "network/trames_udp.h"

#include <QStandardItemModel>
#include <QTimer>
#include <mutex>

namespace {
const QString styleTables = QStringLiteral("QTableView {selection-background-color: #00bb00} ");
const QString styleJugeDesactive = QStringLiteral(
    "QToolButton:disabled { background:#E0E0E0; border-style: solid; border-width:1px; border-radius:4px; "
    "border-color: black; }");
const QString styleJugeAcquitte =
    QStringLiteral("QToolButton { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFC0C0, stop: "
                   "1.0 #FF0000); border-style: solid; border-width:1px; border-radius:4px; border-color: black; }")
    + QStringLiteral("QToolButton:checked { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                     "#FFFFE0, stop: 1.0 #FFFF00); border-style: solid; border-width:1px; border-radius:4px; "
                     "border-color: black; }")
    + styleJugeDesactive;
const QString styleJugeNote =
    QStringLiteral("QToolButton { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #E0FFE0, stop: "
                   "1.0 #00FF00); border-style: solid; border-width:1px; border-radius:4px; border-color: black; }")
    + QStringLiteral("QToolButton:checked { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                     "#E0FFE0, stop: 1.0 #00FF00); border-style: solid; border-width:1px; border-radius:4px; "
                     "border-color: black; }")
    + styleJugeDesactive;

using SlotJuge = void (Feuille::*)();
const SlotJuge slotsJuges[TramesUdp::NombreJuges] = {
    &Feuille::mainTabOptionsUdpEmissionSerie0UdpSlot, &Feuille::mainTabOptionsUdpEmissionSerie1UdpSlot,
    &Feuille::mainTabOptionsUdpEmissionSerie2UdpSlot, &Feuille::mainTabOptionsUdpEmissionSerie3UdpSlot,
    &Feuille::mainTabOptionsUdpEmissionSerie4UdpSlot, &Feuille::mainTabOptionsUdpEmissionSerie5UdpSlot,
    &Feuille::mainTabOptionsUdpEmissionSerie6UdpSlot, &Feuille::mainTabOptionsUdpEmissionSerie7UdpSlot,
    &Feuille::mainTabOptionsUdpEmissionSerie8UdpSlot, &Feuille::mainTabOptionsUdpEmissionSerie9UdpSlot};

// What the frames read from the window, gathered at the moment they are built.
TramesUdp::Entree entreeTrames(const Ui::feuillemain *ui, const QList<QToolButton *> &juges)
{
    const EtatCoupe &e = etat();
    TramesUdp::Entree entree;
    entree.competition = &e;
    entree.chronoEnPause = e.chronoEnPause;
    entree.startCoche = ui->mainTabEpreuvesChronoStartToolButton->isChecked();
    entree.ecoule = ui->mainTabEpreuvesChronoEcouleLabel->text();
    entree.restant = ui->mainTabEpreuvesChronoRestantLabel->text();
    for (int j = 0; j < TramesUdp::NombreJuges && j < juges.size(); ++j)
        entree.jugesCoches[size_t(j)] = juges.at(j)->isChecked();
    return entree;
}

QLabel *nouveauLabel(QWidget *parent, const char *nom, const QString &bulle)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(nom));
    label->setToolTip(bulle);
    return label;
}
}  // namespace

FeuilleReseau::~FeuilleReseau() { delete reseauUdp; }

void Feuille::initialiserReseau()
{
    reseau = ajouterPartie<FeuilleReseau>();
    reseau->emission = image(QStringLiteral("udpout"));
    reseau->emissionInactive = image(QStringLiteral("udpoutinactif"));
    reseau->reception = image(QStringLiteral("udpin"));
    reseau->receptionInactive = image(QStringLiteral("udpininactif"));

    // The traffic pictures sit after the information line of the Events tab; the bind state
    // under the tablets' tables of the Options tab.
    reseau->emissionLabel = nouveauLabel(this, "mainTabEpreuvesUdpOutLabel", QStringLiteral("Emission d'une trame"));
    reseau->receptionLabel = nouveauLabel(this, "mainTabEpreuvesUdpInLabel", QStringLiteral("Réception d'une trame"));
    reseau->emissionLabel->setPixmap(reseau->emissionInactive);
    reseau->receptionLabel->setPixmap(reseau->receptionInactive);
    QHBoxLayout *barre = ui->mainTabEpreuvesBarreHorizontalLayout;
    const int apresInfo = barre->indexOf(ui->mainTabEpreuvesInfoLabel) + 1;
    barre->insertWidget(apresInfo, reseau->receptionLabel);
    barre->insertWidget(apresInfo, reseau->emissionLabel);
    reseau->etatLabel = nouveauLabel(this, "mainTabOptionsUdpEtatLabel", QString());
    reseau->etatLabel->setWordWrap(true);
    ui->mainTabOptionsUdpGridLayout->addWidget(reseau->etatLabel, 4, 0, 1, 4);

    reseau->finReception = new QTimer(this);
    reseau->finReception->setSingleShot(true);
    reseau->finReception->setInterval(250);
    connect(reseau->finReception, &QTimer::timeout, this, &Feuille::receptionTrameUdpTriangleRougeSlot);

    const QList<QPair<QString, QString>> locales = ReseauUdp::adressesLocales();
    auto *modeleLocales = new QStandardItemModel(32, 2, this);
    for (int ligne = 0; ligne < locales.size() && ligne < 32; ++ligne) {
        modeleLocales->setItem(ligne, 0, new QStandardItem(locales.at(ligne).first));
        modeleLocales->setItem(ligne, 1, new QStandardItem(locales.at(ligne).second));
    }
    modeleLocales->setRowCount(qMax(3, qMin(32, int(locales.size()))));
    remplacerModele(ui->mainTabOptionsUdpAdressesIpTableView, modeleLocales);
    ui->mainTabOptionsUdpAdressesIpTableView->setStyleSheet(styleTables);
    remplirTableClients();

    // A child of the window so that it can be found by name; the part deletes it first.
    auto *r = new ReseauUdp(etat(), this);
    r->setObjectName(QStringLiteral("reseauUdp"));
    reseau->reseauUdp = r;
    r->definirMotDePasse([this] { return ui->mainTabOptionsUdpPasswordLineEdit->text(); });
    connect(r, &ReseauUdp::udpReceptionChronoResetSignal, this, &Feuille::udpEpreuvesReceptionChronoResetSlot);
    connect(r, &ReseauUdp::udpReceptionChronoStartSignal, this, &Feuille::udpEpreuvesReceptionChronoStartSlot);
    connect(r, &ReseauUdp::udpReceptionChronoStopSignal, this, &Feuille::udpEpreuvesReceptionChronoStopSlot);
    connect(r, &ReseauUdp::udpReceptionNotationSignal, this, &Feuille::udpReceptionNotationSlot);
    connect(r, &ReseauUdp::udpReceptionMessageSignal, this, &Feuille::udpReceptionMessageSlot);
    connect(r, &ReseauUdp::udpReceptionJugeSignal, this, &Feuille::udpReceptionJugeSlot);
    connect(r, &ReseauUdp::udpClientsSignal, this, &Feuille::remplirTableClients);
    connect(r, &ReseauUdp::udpTrameRecueSignal, this, [this] {
        reseau->receptionLabel->setPixmap(reseau->reception);
        reseau->finReception->start();
    });
    connect(r, &ReseauUdp::udpEmissionSignal, this, [this] {
        reseau->emissionLabel->setPixmap(reseau->emission);
        QTimer::singleShot(250, this, &Feuille::emissionTrameUdpTriangleVertSlot);
    });

    connect(ui->mainTabOptionsUdpActifCheckBox, &QCheckBox::clicked, this, &Feuille::mainTabOptionsUdpActifCheckBoxSlot);
    connect(ui->mainTabOptionsUdpDisplayCheckBox, &QCheckBox::clicked, this,
            &Feuille::mainTabOptionsUdpDisplayCheckBoxSlot);
    connect(ui->mainTabOptionsUdpAdressesIpTableView, &QTableView::clicked, this,
            &Feuille::mainTabOptionsUdpAdressesIpTableViewClickSlot);
    connect(ui->mainTabOptionsUdpPortLineEdit, &QLineEdit::textChanged, this,
            &Feuille::mainTabOptionsUdpPortLineEditSlot);

    mainTabOptionsUdpParametrageSlot();
    afficherEtatBind(r->bindUdp());
    ui->mainTabOptionsUdpLedVerteLabel->hide();
}

void Feuille::reseauSeconde()
{
    if (!ui->mainTabOptionsUdpActifCheckBox->isChecked() || !reseau || !reseau->reseauUdp)
        return;
    const EtatCoupe &e = etat();
    if (e.epreuveCourante == 0)
        udpEpreuve1EmissionTrameUdpSlot();
    else if (e.epreuveCourante > 0)
        udpEpreuve2a5EmissionTrameUdpSlot();
    else if (e.serieCourante < 0)
        udpWinCoupeEmissionTrameUdpSlot();
    ui->mainTabOptionsUdpLedVerteLabel->show();
    QTimer::singleShot(250, this, &Feuille::mainHorlogeOkSlot);
}

void Feuille::publierSeconde(const QString &trame, const QString &reponse, const QList<int> &juges)
{
    EtatCoupe &e = etat();
    {
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        e.trameUdp = trame;
        e.reponseTrameUdp = reponse;
        ++e.generationTrameUdp;
    }
    const QList<QToolButton *> boutons = jugesStatique();
    for (int j : juges) {
        boutons.at(j)->setText(QStringLiteral("Juge\n "));
        QTimer::singleShot(250, this, slotsJuges[j]);
    }
    if (!trame.isEmpty())
        reseau->reseauUdp->emissionTrameUdp();
}

void Feuille::udpEpreuve1EmissionTrameUdpSlot()
{
    EtatCoupe &e = etat();
    QStringList reponses;
    {
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        reponses = e.acquittementsNotations;
    }
    const TramesUdp::Seconde s =
        TramesUdp::secondeEpreuve1(entreeTrames(ui, jugesStatique()), e.seriesAcquittees, reponses);
    publierSeconde(s.trame, s.reponse, s.jugesEnvoyes);
}

void Feuille::udpEpreuve2a5EmissionTrameUdpSlot()
{
    const TramesUdp::Seconde s = TramesUdp::secondeEpreuve2a5(entreeTrames(ui, jugesStatique()));
    publierSeconde(s.trame, s.reponse, s.jugesEnvoyes);
}

void Feuille::udpWinSeriesEmissionTrameUdpSlot()
{
    const QString series = TramesUdp::trameSeries(entreeTrames(ui, jugesStatique()));
    if (series.isEmpty())
        return;
    EtatCoupe &e = etat();
    {
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        e.trameUdp += series;
    }
    reseau->reseauUdp->emissionTrameUdp();
}

void Feuille::udpWinCoupeEmissionTrameUdpSlot()
{
    const TramesUdp::Seconde s = TramesUdp::secondeCoupe(entreeTrames(ui, jugesStatique()));
    publierSeconde(s.trame, s.reponse, s.jugesEnvoyes);
}

void Feuille::mainTabOptionsUdpParametrageSlot()
{
    const EtatCoupe &e = etat();
    ui->mainTabOptionsUdpPortLineEdit->setText(e.reseauUdpPort);
    QAbstractItemModel *modele = ui->mainTabOptionsUdpAdressesIpTableView->model();
    for (int ligne = 0; modele && ligne < 32 && ligne < modele->rowCount(); ++ligne) {
        const QString adresse = modele->index(ligne, 0).data().toString();
        if (adresse.isEmpty())
            break;
        if (adresse == e.reseauUdpIp) {
            ui->mainTabOptionsUdpAdressesIpTableView->setCurrentIndex(modele->index(ligne, 0));
            break;
        }
    }
}

void Feuille::mainTabOptionsUdpPortLineEditSlot()
{
    EtatCoupe &e = etat();
    std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
    e.reseauUdpPort = ui->mainTabOptionsUdpPortLineEdit->text();
}

void Feuille::mainTabOptionsUdpActifCheckBoxSlot()
{
    etat().reseauUdpActif = ui->mainTabOptionsUdpActifCheckBox->isChecked();
    afficherEtatBind(reseau->reseauUdp->bindUdp());
}

void Feuille::mainTabOptionsUdpDisplayCheckBoxSlot()
{
    EtatCoupe &e = etat();
    std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
    e.reseauUdpDisplayActif = ui->mainTabOptionsUdpDisplayCheckBox->isChecked();
}

void Feuille::mainTabOptionsUdpAdressesIpTableViewClickSlot(const QModelIndex &modelIndex)
{
    EtatCoupe &e = etat();
    {
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        e.reseauUdpIp = modelIndex.sibling(modelIndex.row(), 0).data().toString();
    }
    afficherEtatBind(reseau->reseauUdp->bindUdp());
}

void Feuille::afficherEtatBind(bool lie)
{
    // A failed bind is said here, where the operator chooses the address and the port: without
    // it the tablets would go unheard with nothing to show why.
    const EtatCoupe &e = etat();
    QLabel *label = reseau->etatLabel;
    const QString ou = e.reseauUdpIp + QLatin1Char(':') + e.reseauUdpPort;
    if (!e.reseauUdpActif) {
        label->clear();
    } else if (lie) {
        label->setStyleSheet(QString());
        label->setText(QStringLiteral("Ecoute sur ") + ou);
    } else {
        label->setStyleSheet(QStringLiteral("QLabel { color: #CC0000; font-weight: bold; }"));
        label->setText(QStringLiteral("Port non ouvert sur ") + ou + QStringLiteral(" : ")
                       + reseau->reseauUdp->erreurBind());
    }
}

void Feuille::remplirTableClients()
{
    QStringList clients;
    {
        EtatCoupe &e = etat();
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        clients = e.adressesIpClients;
    }
    auto *modele = new QStandardItemModel(32, 1, this);
    for (int ligne = 0; ligne < clients.size(); ++ligne) {
        if (ligne >= modele->rowCount())
            modele->setRowCount(ligne + 1);
        modele->setItem(ligne, 0, new QStandardItem(clients.at(ligne)));
    }
    modele->setRowCount(qMax(4, int(clients.size())));
    QTableView *vue = ui->mainTabOptionsUdpClientsAdressesIpTableView;
    disconnect(vue, nullptr, this, nullptr);
    remplacerModele(vue, modele);
    vue->setStyleSheet(styleTables);
}

void Feuille::restaurerTexteJuge(int juge) { jugesStatique().at(juge)->setText(QStringLiteral("Juge\n%1").arg(juge + 1)); }

void Feuille::mainTabOptionsUdpEmissionSerie0UdpSlot() { restaurerTexteJuge(0); }
void Feuille::mainTabOptionsUdpEmissionSerie1UdpSlot() { restaurerTexteJuge(1); }
void Feuille::mainTabOptionsUdpEmissionSerie2UdpSlot() { restaurerTexteJuge(2); }
void Feuille::mainTabOptionsUdpEmissionSerie3UdpSlot() { restaurerTexteJuge(3); }
void Feuille::mainTabOptionsUdpEmissionSerie4UdpSlot() { restaurerTexteJuge(4); }
void Feuille::mainTabOptionsUdpEmissionSerie5UdpSlot() { restaurerTexteJuge(5); }
void Feuille::mainTabOptionsUdpEmissionSerie6UdpSlot() { restaurerTexteJuge(6); }
void Feuille::mainTabOptionsUdpEmissionSerie7UdpSlot() { restaurerTexteJuge(7); }
void Feuille::mainTabOptionsUdpEmissionSerie8UdpSlot() { restaurerTexteJuge(8); }
void Feuille::mainTabOptionsUdpEmissionSerie9UdpSlot() { restaurerTexteJuge(9); }

void Feuille::udpReceptionJugeSlot(int juge, bool notesRecues)
{
    const QList<QToolButton *> boutons = jugesStatique();
    if (juge >= 0 && juge < boutons.size())
        boutons.at(juge)->setStyleSheet(notesRecues ? styleJugeNote : styleJugeAcquitte);
}

void Feuille::udpReceptionNotationSlot()
{
    EtatCoupe &e = etat();
    const int serie = e.serieCourante;
    const bool presente = serie >= 0 && serie < e.epreuves.value(0).series.size();
    if (!presente)
        e.serieCourante = 0;
    actualiserEtatEpreuves();
    mainTabEpreuvesMainTreeViewAfficherSlot();
    ouvrirSerieArbre(0, e.serieCourante);
    if (presente) {
        enregistrerCoupeEtSauvegarde();
    } else {
        afficherInformation(Horloge::courante().dateHeure().toString(QStringLiteral("hh:mm"))
                            + QStringLiteral(" : Réception de la série [%1] absente !").arg(serie));
    }
}

void Feuille::udpEpreuvesReceptionChronoStartSlot()
{
    ui->mainTabEpreuvesChronoStartToolButton->setChecked(true);
    mainTabEpreuvesChronoStartToolButtonSlot();
}

void Feuille::udpEpreuvesReceptionChronoStopSlot()
{
    if (ui->mainTabEpreuvesChronoStartToolButton->isChecked())
        ui->mainTabEpreuvesChronoStartToolButton->animateClick(100);
}

void Feuille::udpEpreuvesReceptionChronoResetSlot() { ui->mainTabEpreuvesChronoResetToolButton->animateClick(100); }

void Feuille::udpReceptionMessageSlot(QString message) { afficherInformation(message); }

void Feuille::emissionTrameUdpTriangleVertSlot()
{
    reseau->emissionLabel->setPixmap(reseau->emissionInactive);
    ui->mainTabOptionsUdpLedVerteLabel->hide();
}

void Feuille::receptionTrameUdpTriangleRougeSlot() { reseau->receptionLabel->setPixmap(reseau->receptionInactive); }
