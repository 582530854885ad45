// Main window: the tablets' network.
#include "app/feuille.h"
#include "network/feuille_reseau.h"
#include "ui_feuillemain.h"

#include "app/outils_vues.h"
#include "data/etat.h"
#include "data/horloge.h"
#include "data/icones.h"
#include "network/interpreteur_udp.h"
#include "network/reseau_udp.h"
#include "network/trames_udp.h"

#include <QStandardItemModel>
#include <QTimer>
#include <mutex>

namespace {
// Green selection colour for both address tables; it is set again each time a table's model is
// replaced.
const QString styleTables = QStringLiteral("QTableView {selection-background-color: #00bb00} ");
// Grey look of a disabled judge button, appended to both judge styles below so that a disabled
// button looks the same whatever its tablet did.
const QString styleJugeDesactive = QStringLiteral(
    "QToolButton:disabled { background:#E0E0E0; border-style: solid; border-width:1px; border-radius:4px; "
    "border-color: black; }");
// Judge style applied by afficherJuge when notesRecues is false: red while unchecked, yellow while
// checked.
const QString styleJugeAcquitte =
    QStringLiteral("QToolButton { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFC0C0, stop: "
                   "1.0 #FF0000); border-style: solid; border-width:1px; border-radius:4px; border-color: black; }")
    + QStringLiteral("QToolButton:checked { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                     "#FFFFE0, stop: 1.0 #FFFF00); border-style: solid; border-width:1px; border-radius:4px; "
                     "border-color: black; }")
    + styleJugeDesactive;
// Judge style applied when marks came in: the same green whether the button is checked or not, so
// a judge who has sent marks stays green even when selected.
const QString styleJugeNote =
    QStringLiteral("QToolButton { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #E0FFE0, stop: "
                   "1.0 #00FF00); border-style: solid; border-width:1px; border-radius:4px; border-color: black; }")
    + QStringLiteral("QToolButton:checked { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                     "#E0FFE0, stop: 1.0 #00FF00); border-style: solid; border-width:1px; border-radius:4px; "
                     "border-color: black; }")
    + styleJugeDesactive;

// How long the traffic pictures, the green lamp and a judge's emptied text stay before they
// come back to rest.
constexpr int clignotementMs = 250;

// What the frames read from the window, gathered at the moment they are built.
TramesUdp::Entree entreeTrames(const Ui::feuillemain &ui, const QList<QToolButton *> &juges)
{
    // The state is passed by pointer, and the pause flag, the Start button and the two time labels
    // are copied. The checked state is taken from at most TramesUdp::NombreJuges buttons. If fewer
    // buttons were given, the remaining jugesCoches entries keep the value Entree gives them.
    const EtatCoupe &e = etat();
    TramesUdp::Entree entree;
    entree.competition = &e;
    entree.chronoEnPause = e.chronoEnPause;
    entree.startCoche = ui.mainTabEpreuvesChronoStartToolButton->isChecked();
    entree.ecoule = ui.mainTabEpreuvesChronoEcouleLabel->text();
    entree.restant = ui.mainTabEpreuvesChronoRestantLabel->text();
    for (int j = 0; j < TramesUdp::NombreJuges && j < juges.size(); ++j)
        entree.jugesCoches[size_t(j)] = juges.at(j)->isChecked();
    return entree;
}

// An item of the tree by its rows from the top, so that it can be found again once the tree
// is rebuilt.
QVector<int> cheminDansArbre(QModelIndex index)
{
    // Walks up to the invisible root and prepends each row, so the path is root-first. For
    // example, row 2 under top-level row 1 gives {1, 2}, and an invalid index gives an empty path.
    QVector<int> chemin;
    for (; index.isValid(); index = index.parent())
        chemin.prepend(index.row());
    return chemin;
}

QModelIndex indexDansArbre(const QAbstractItemModel &modele, const QVector<int> &chemin)
{
    // Descends column 0 one row at a time from the invisible root. An empty path returns an
    // invalid index.
    QModelIndex index;
    for (int ligne : chemin)
        index = modele.index(ligne, 0, index);
    return index;
}

QLabel *nouveauLabel(QWidget *parent, const char *nom, const QString &bulle)
{
    // The window owns the label, and the object name lets findChild locate it.
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(nom));
    label->setToolTip(bulle);
    return label;
}
}  // namespace

FeuilleReseau::FeuilleReseau(Ui::feuillemain &ui, QWidget *fenetre, QList<QToolButton *> juges)
    : QObject(fenetre), ui_(ui), fenetre_(fenetre), juges_(std::move(juges))
{
}

// The transport goes first: its sending thread is waited for while the state it reads is there.
FeuilleReseau::~FeuilleReseau() { delete reseauUdp_; }

void FeuilleReseau::demarrer()
{
    // Small, about the height of the information line beside them: lamps that tell of the
    // traffic, not buttons to press.
    const int hauteur = ui_.mainTabEpreuvesInfoLabel->fontMetrics().height() * 3 / 2;
    // Keeps the aspect ratio and fixes the height to one and a half lines of the information
    // label's font. A 14 px font gives 21 px pictures.
    const auto petite = [hauteur](const QString &nom) { return image(nom).scaledToHeight(hauteur, Qt::SmoothTransformation); };
    emission_ = petite(QStringLiteral("udpout"));
    emissionInactive_ = petite(QStringLiteral("udpoutinactif"));
    reception_ = petite(QStringLiteral("udpin"));
    receptionInactive_ = petite(QStringLiteral("udpininactif"));

    // The traffic pictures sit after the information line of the Events tab; the bind state
    // under the tablets' tables of the Options tab.
    emissionLabel_ = nouveauLabel(fenetre_, "mainTabEpreuvesUdpOutLabel", QStringLiteral("Emission d'une trame"));
    receptionLabel_ = nouveauLabel(fenetre_, "mainTabEpreuvesUdpInLabel", QStringLiteral("Réception d'une trame"));
    emissionLabel_->setPixmap(emissionInactive_);
    receptionLabel_->setPixmap(receptionInactive_);
    QHBoxLayout *barre = ui_.mainTabEpreuvesBarreHorizontalLayout;
    // indexOf gives -1 when the label is not in the bar, so both pictures then go to the front.
    // Both are inserted at the same index, emission last, so the bar reads: information, emission,
    // reception.
    const int apresInfo = barre->indexOf(ui_.mainTabEpreuvesInfoLabel) + 1;
    barre->insertWidget(apresInfo, receptionLabel_);
    barre->insertWidget(apresInfo, emissionLabel_);
    etatLabel_ = nouveauLabel(fenetre_, "mainTabOptionsUdpEtatLabel", QString());
    etatLabel_->setWordWrap(true);
    // Row 4 of the Options grid, spanning its four columns, so a long bind error wraps under the
    // tables.
    ui_.mainTabOptionsUdpGridLayout->addWidget(etatLabel_, 4, 0, 1, 4);

    // A single-shot timer that each received frame restarts: the reception picture goes back to
    // rest 250 ms after the last frame, however many arrive.
    finReception_ = new QTimer(this);
    finReception_->setSingleShot(true);
    finReception_->setInterval(clignotementMs);
    connect(finReception_, &QTimer::timeout, this, &FeuilleReseau::receptionAuRepos);

    const QList<QPair<QString, QString>> locales = ReseauUdp::adressesLocales();
    // The model starts with 32 rows and is filled with at most 32 local addresses: column 0 holds
    // the address, which afficherParametrage compares with reseauUdpIp.
    auto *modeleLocales = new QStandardItemModel(32, 2, fenetre_);
    for (int ligne = 0; ligne < locales.size() && ligne < 32; ++ligne) {
        modeleLocales->setItem(ligne, 0, new QStandardItem(locales.at(ligne).first));
        modeleLocales->setItem(ligne, 1, new QStandardItem(locales.at(ligne).second));
    }
    // Trims the padding to between 3 and 32 rows. For example, 1 address gives 3 rows (2 empty), 5
    // give 5, and 40 give 32.
    modeleLocales->setRowCount(qMax(3, qMin(32, int(locales.size()))));
    remplacerModele(ui_.mainTabOptionsUdpAdressesIpTableView, modeleLocales, fenetre_);
    ui_.mainTabOptionsUdpAdressesIpTableView->setStyleSheet(styleTables);
    remplirTableClients();

    // Named so that the benchmarks can find it under the window.
    reseauUdp_ = new ReseauUdp(etat(), this);
    reseauUdp_->setObjectName(QStringLiteral("reseauUdp"));
    // Every datagram received from a tablet goes through trameDeJuge, the same path the window's
    // trameJugeRecue takes.
    connect(reseauUdp_, &ReseauUdp::udpDatagrammeRecuSignal, this, &FeuilleReseau::trameDeJuge);
    connect(reseauUdp_, &ReseauUdp::udpClientAjouteSignal, this, [this](const QString &adresse) {
        emit information(QStringLiteral("> [") + adresse + QStringLiteral("] connecté"));
        remplirTableClients();
    });
    connect(reseauUdp_, &ReseauUdp::udpTrameRecueSignal, this, [this] {
        receptionLabel_->setPixmap(reception_);
        finReception_->start();
    });
    // Each emission arms its own single-shot timer, unlike reception's shared timer.
    // emissionAuRepos also hides the green lamp.
    connect(reseauUdp_, &ReseauUdp::udpEmissionSignal, this, [this] {
        emissionLabel_->setPixmap(emission_);
        QTimer::singleShot(clignotementMs, this, &FeuilleReseau::emissionAuRepos);
    });

    // Shows the stored port and selects the stored address, then tries the bind and shows its
    // outcome. The green lamp stays hidden until the first second.
    afficherParametrage();
    afficherEtatBind(reseauUdp_->bindUdp());
    ui_.mainTabOptionsUdpLedVerteLabel->hide();
}

void FeuilleReseau::seconde()
{
    // Nothing is sent while the Active box is unchecked, or before demarrer has created the
    // transport.
    if (!ui_.mainTabOptionsUdpActifCheckBox->isChecked() || !reseauUdp_)
        return;
    const EtatCoupe &e = etat();
    // Event 1 (index 0), events 2 to 5 (positive index), or the cup page (negative event and
    // negative series). A negative event with a series of 0 or more sends nothing, yet the lamp
    // below still flashes.
    if (e.epreuveCourante == 0)
        emettreSecondeEpreuve1();
    else if (e.epreuveCourante > 0)
        emettreSecondeEpreuve2a5();
    else if (e.serieCourante < 0)
        emettreSecondeCoupe();
    ui_.mainTabOptionsUdpLedVerteLabel->show();
    QTimer::singleShot(clignotementMs, this, [this] { ui_.mainTabOptionsUdpLedVerteLabel->hide(); });
}

void FeuilleReseau::publierSeconde(const QString &trame, const QString &reponse, const QList<int> &juges)
{
    // Frame, expected answer and generation change together under the lock. The sending thread
    // therefore never pairs a new frame with an old answer, and the new generation lets it remove
    // that answer once for this frame.
    EtatCoupe &e = etat();
    {
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        e.trameUdp = trame;
        e.reponseTrameUdp = reponse;
        ++e.generationTrameUdp;
    }
    // Each judge the frame was sent to briefly shows an empty number, then gets "Juge\nN" back 250
    // ms later. juges_.at needs j within the button list.
    for (int j : juges) {
        juges_.at(j)->setText(QStringLiteral("Juge\n "));
        QTimer::singleShot(clignotementMs, this, [this, j] { restaurerTexteJuge(j); });
    }
    // An empty frame still replaces the previous one, so nothing stale remains, but no emission is
    // requested.
    if (!trame.isEmpty())
        reseauUdp_->emissionTrameUdp();
}

void FeuilleReseau::emettreSecondeEpreuve1()
{
    EtatCoupe &e = etat();
    QStringList reponses;
    {
        // A snapshot of the acknowledgements, taken under the lock, because the sending thread
        // removes entries from that list once their datagram has left.
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        reponses = e.acquittementsNotations;
    }
    const TramesUdp::Seconde s = TramesUdp::secondeEpreuve1(entreeTrames(ui_, juges_), e.seriesAcquittees, reponses);
    publierSeconde(s.trame, s.reponse, s.jugesEnvoyes);
}

void FeuilleReseau::emettreSecondeEpreuve2a5()
{
    const TramesUdp::Seconde s = TramesUdp::secondeEpreuve2a5(entreeTrames(ui_, juges_));
    publierSeconde(s.trame, s.reponse, s.jugesEnvoyes);
}

void FeuilleReseau::ajouterSeriesATrame()
{
    // The series text is appended to the current frame, and the generation stays the same, so the
    // answer of that frame is still removed only once. An empty text sends nothing.
    const QString series = TramesUdp::trameSeries(entreeTrames(ui_, juges_));
    if (series.isEmpty())
        return;
    EtatCoupe &e = etat();
    {
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        e.trameUdp += series;
    }
    reseauUdp_->emissionTrameUdp();
}

void FeuilleReseau::emettreSecondeCoupe()
{
    const TramesUdp::Seconde s = TramesUdp::secondeCoupe(entreeTrames(ui_, juges_));
    publierSeconde(s.trame, s.reponse, s.jugesEnvoyes);
}

void FeuilleReseau::afficherParametrage()
{
    const EtatCoupe &e = etat();
    ui_.mainTabOptionsUdpPortLineEdit->setText(e.reseauUdpPort);
    QTableView *vue = ui_.mainTabOptionsUdpAdressesIpTableView;
    QAbstractItemModel *modele = vue->model();
    // Scans column 0 until the first empty cell (the padding rows) or the stored address. With no
    // match, the table's current row is left as it was.
    for (int ligne = 0; modele && ligne < 32 && ligne < modele->rowCount(); ++ligne) {
        const QString adresse = modele->index(ligne, 0).data().toString();
        if (adresse.isEmpty())
            break;
        if (adresse == e.reseauUdpIp) {
            vue->setCurrentIndex(modele->index(ligne, 0));
            break;
        }
    }
}

void FeuilleReseau::portModifie()
{
    EtatCoupe &e = etat();
    // The port is written under the lock because the sending thread copies the destination from
    // the state.
    std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
    e.reseauUdpPort = ui_.mainTabOptionsUdpPortLineEdit->text();
}

void FeuilleReseau::actifModifie()
{
    // Opening or closing the socket follows the box at once, and the label below the tables tells
    // the outcome.
    etat().reseauUdpActif = ui_.mainTabOptionsUdpActifCheckBox->isChecked();
    afficherEtatBind(reseauUdp_->bindUdp());
}

void FeuilleReseau::displayModifie()
{
    EtatCoupe &e = etat();
    std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
    e.reseauUdpDisplayActif = ui_.mainTabOptionsUdpDisplayCheckBox->isChecked();
}

void FeuilleReseau::adresseChoisie(const QModelIndex &index)
{
    EtatCoupe &e = etat();
    {
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        // Column 0 of the clicked row, so a click on either column selects the address. The bind
        // is then redone on the new address.
        e.reseauUdpIp = index.sibling(index.row(), 0).data().toString();
    }
    afficherEtatBind(reseauUdp_->bindUdp());
}

void FeuilleReseau::afficherEtatBind(bool lie)
{
    // A failed bind is said here, where the operator chooses the address and the port: without
    // it the tablets would go unheard with nothing to show why.
    const EtatCoupe &e = etat();
    // Shown as address:port, for example "Ecoute sur <address>:7700". When the network is
    // inactive, only the text is cleared and any red style stays on an empty label.
    const QString ou = e.reseauUdpIp + QLatin1Char(':') + e.reseauUdpPort;
    if (!e.reseauUdpActif) {
        etatLabel_->clear();
    } else if (lie) {
        etatLabel_->setStyleSheet(QString());
        etatLabel_->setText(QStringLiteral("Ecoute sur ") + ou);
    } else {
        etatLabel_->setStyleSheet(QStringLiteral("QLabel { color: #CC0000; font-weight: bold; }"));
        // The transport's own error text follows the address, in bold red.
        etatLabel_->setText(QStringLiteral("Port non ouvert sur ") + ou + QStringLiteral(" : ")
                            + reseauUdp_->erreurBind());
    }
}

void FeuilleReseau::remplirTableClients()
{
    // Copied under the lock because the transport adds clients from its side.
    QStringList clients;
    {
        EtatCoupe &e = etat();
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        clients = e.adressesIpClients;
    }
    // Rows grow past 32 if there are more clients, and the final count is max(4, clients): 2
    // clients give 4 rows, 40 give 40.
    auto *modele = new QStandardItemModel(32, 1, fenetre_);
    for (int ligne = 0; ligne < clients.size(); ++ligne) {
        if (ligne >= modele->rowCount())
            modele->setRowCount(ligne + 1);
        modele->setItem(ligne, 0, new QStandardItem(clients.at(ligne)));
    }
    modele->setRowCount(qMax(4, int(clients.size())));
    QTableView *vue = ui_.mainTabOptionsUdpClientsAdressesIpTableView;
    // Every connection from the view's signals to the window is removed before the model is
    // replaced.
    QObject::disconnect(vue, nullptr, fenetre_, nullptr);
    remplacerModele(vue, modele, fenetre_);
    vue->setStyleSheet(styleTables);
}

void FeuilleReseau::trameDeJuge(const QByteArray &octets, const QString &expediteur)
{
    // The password field as it stands when the command comes.
    const QString motDePasse = ui_.mainTabOptionsUdpPasswordLineEdit->text();
    EtatCoupe &e = etat();
    // The outcome is applied in a fixed order: red judge, green judge, marks, chronometer, then
    // the message. A button index below 0 means no button.
    const InterpreteurUdp::Effet effet = InterpreteurUdp::interpreter(octets, expediteur, motDePasse, e, e);
    if (effet.boutonRouge >= 0)
        afficherJuge(effet.boutonRouge, false);
    if (effet.boutonVert >= 0)
        afficherJuge(effet.boutonVert, true);
    if (effet.notation)
        notationRecue(effet.serieNotee);
    switch (effet.chrono) {
    case InterpreteurUdp::Chrono::Start: chronoStart(); break;
    case InterpreteurUdp::Chrono::Stop: chronoStop(); break;
    case InterpreteurUdp::Chrono::Reset: chronoReset(); break;
    case InterpreteurUdp::Chrono::Aucun: break;
    }
    if (!effet.message.isEmpty())
        emit information(effet.message);
}

void FeuilleReseau::afficherJuge(int juge, bool notesRecues)
{
    // A judge index outside the button list is ignored.
    if (juge >= 0 && juge < juges_.size())
        juges_.at(juge)->setStyleSheet(notesRecues ? styleJugeNote : styleJugeAcquitte);
}

void FeuilleReseau::notationRecue(int serie)
{
    const QString heure = Horloge::courante().dateHeure().toString(QStringLiteral("hh:mm"));
    // Checked against event 1's series: with 10 series, 10 or -1 is reported as absent, and
    // nothing is signalled or saved.
    if (serie < 0 || serie >= etat().epreuves.value(0).series.size()) {
        emit information(heure + QStringLiteral(" : Réception de la série [%1] absente !").arg(serie));
        return;
    }
    emit notesStatiqueRecues(serie);
    // The grid has not followed the marks: the line says where they went, and keeps what the
    // save says of itself (a failed save must not be hidden by the arrival).
    const QString arrivee = heure + QStringLiteral(" : Notes du juge %1 reçues pour la série %1").arg(serie + 1);
    const QLabel *ligne = ui_.mainTabEpreuvesInfoLabel;
    emit information(arrivee);
    emit enregistrementDemande();
    // The save runs before this test, within the emit, when connected in the same thread, as
    // initialiserReseau connects it. If the save changed the information line, the arrival is put
    // above the save's text rather than replacing it.
    if (ligne->text() != arrivee)
        emit information(arrivee + QLatin1Char('\n') + ligne->text());
}

void FeuilleReseau::chronoStart()
{
    // setChecked does not emit clicked, so the window is asked separately to start the chronometer
    // as its Start slot does.
    ui_.mainTabEpreuvesChronoStartToolButton->setChecked(true);
    emit chronoStartDemande();
}

void FeuilleReseau::chronoStop()
{
    // A STOP only acts while the Start button is checked. The click takes 100 ms and then runs
    // through the button's own handlers, as a click by the operator would.
    if (ui_.mainTabEpreuvesChronoStartToolButton->isChecked())
        ui_.mainTabEpreuvesChronoStartToolButton->animateClick(100);
}

void FeuilleReseau::chronoReset() { ui_.mainTabEpreuvesChronoResetToolButton->animateClick(100); }

// Judge index 0 shows "Juge\n1". Called 250 ms after each emission to a judge, and by the window's
// fixed slots.
void FeuilleReseau::restaurerTexteJuge(int juge) { juges_.at(juge)->setText(QStringLiteral("Juge\n%1").arg(juge + 1)); }

void FeuilleReseau::emissionAuRepos()
{
    emissionLabel_->setPixmap(emissionInactive_);
    ui_.mainTabOptionsUdpLedVerteLabel->hide();
}

void FeuilleReseau::receptionAuRepos() { receptionLabel_->setPixmap(receptionInactive_); }

// The window's side of the room: its connections to the other rooms and its fixed slots.

void Feuille::initialiserReseau()
{
    // All signals are connected before demarrer, so nothing emitted while the part starts up is
    // lost.
    reseau = ajouterPartie<FeuilleReseau>(*ui, this, jugesStatique());
    connect(reseau, &FeuilleReseau::information, this, &Feuille::afficherInformation);
    connect(reseau, &FeuilleReseau::notesStatiqueRecues, this, [this](int serie) {
        // The tree is rebuilt to show the series finished; the operator's item stays the current
        // one, and nothing is opened, so that his page, grid and editor stay as they are.
        QTreeView *vue = ui->mainTabEpreuvesTreeView;
        // The current item's path is saved before the tree is rebuilt, and the item is found again
        // by rows afterwards.
        const QVector<int> ici = cheminDansArbre(vue->currentIndex());
        actualiserEtatEpreuves();
        mainTabEpreuvesMainTreeViewAfficherSlot();
        vue->setCurrentIndex(indexDansArbre(*vue->model(), ici));
        // The judges' lists end with event 1, as a click in the tree would end them.
        if (etat().epreuves.value(0).EpreuveTerminee)
            for (QToolButton *juge : jugesStatique())
                juge->setChecked(false);
        notesStatiqueRecues(serie);
    });
    connect(reseau, &FeuilleReseau::enregistrementDemande, this, &Feuille::enregistrerCoupeEtSauvegarde);
    connect(reseau, &FeuilleReseau::chronoStartDemande, this, &Feuille::mainTabEpreuvesChronoStartToolButtonSlot);

    connect(ui->mainTabOptionsUdpActifCheckBox, &QCheckBox::clicked, this,
            &Feuille::mainTabOptionsUdpActifCheckBoxSlot);
    connect(ui->mainTabOptionsUdpDisplayCheckBox, &QCheckBox::clicked, this,
            &Feuille::mainTabOptionsUdpDisplayCheckBoxSlot);
    connect(ui->mainTabOptionsUdpAdressesIpTableView, &QTableView::clicked, this,
            &Feuille::mainTabOptionsUdpAdressesIpTableViewClickSlot);
    connect(ui->mainTabOptionsUdpPortLineEdit, &QLineEdit::textChanged, this,
            &Feuille::mainTabOptionsUdpPortLineEditSlot);
    // Started last: the Options widgets above are already connected when the settings are shown
    // and the socket opened.
    reseau->demarrer();
}

void Feuille::reseauSeconde() { reseau->seconde(); }
void Feuille::trameJugeRecue(const QByteArray &octets, const QString &expediteur)
{
    reseau->trameDeJuge(octets, expediteur);
}

void Feuille::udpEpreuve1EmissionTrameUdpSlot() { reseau->emettreSecondeEpreuve1(); }
void Feuille::udpEpreuve2a5EmissionTrameUdpSlot() { reseau->emettreSecondeEpreuve2a5(); }
void Feuille::udpWinSeriesEmissionTrameUdpSlot() { reseau->ajouterSeriesATrame(); }
void Feuille::udpWinCoupeEmissionTrameUdpSlot() { reseau->emettreSecondeCoupe(); }
void Feuille::mainTabOptionsUdpParametrageSlot() { reseau->afficherParametrage(); }
void Feuille::mainTabOptionsUdpPortLineEditSlot() { reseau->portModifie(); }
void Feuille::mainTabOptionsUdpActifCheckBoxSlot() { reseau->actifModifie(); }
void Feuille::mainTabOptionsUdpDisplayCheckBoxSlot() { reseau->displayModifie(); }
void Feuille::mainTabOptionsUdpAdressesIpTableViewClickSlot(const QModelIndex &modelIndex)
{
    reseau->adresseChoisie(modelIndex);
}
// Ten fixed slots, judges 0 to 9, each putting that judge's number back on its button.
void Feuille::mainTabOptionsUdpEmissionSerie0UdpSlot() { reseau->restaurerTexteJuge(0); }
void Feuille::mainTabOptionsUdpEmissionSerie1UdpSlot() { reseau->restaurerTexteJuge(1); }
void Feuille::mainTabOptionsUdpEmissionSerie2UdpSlot() { reseau->restaurerTexteJuge(2); }
void Feuille::mainTabOptionsUdpEmissionSerie3UdpSlot() { reseau->restaurerTexteJuge(3); }
void Feuille::mainTabOptionsUdpEmissionSerie4UdpSlot() { reseau->restaurerTexteJuge(4); }
void Feuille::mainTabOptionsUdpEmissionSerie5UdpSlot() { reseau->restaurerTexteJuge(5); }
void Feuille::mainTabOptionsUdpEmissionSerie6UdpSlot() { reseau->restaurerTexteJuge(6); }
void Feuille::mainTabOptionsUdpEmissionSerie7UdpSlot() { reseau->restaurerTexteJuge(7); }
void Feuille::mainTabOptionsUdpEmissionSerie8UdpSlot() { reseau->restaurerTexteJuge(8); }
void Feuille::mainTabOptionsUdpEmissionSerie9UdpSlot() { reseau->restaurerTexteJuge(9); }
void Feuille::udpReceptionJugeSlot(int juge, bool notesRecues) { reseau->afficherJuge(juge, notesRecues); }
// Uses the state's current series rather than a series carried by a frame.
void Feuille::udpReceptionNotationSlot() { reseau->notationRecue(etat().serieCourante); }
void Feuille::udpEpreuvesReceptionChronoStartSlot() { reseau->chronoStart(); }
void Feuille::udpEpreuvesReceptionChronoStopSlot() { reseau->chronoStop(); }
void Feuille::udpEpreuvesReceptionChronoResetSlot() { reseau->chronoReset(); }
void Feuille::udpReceptionMessageSlot(QString message) { afficherInformation(message); }
// Both slots only bring their picture back to rest; the emission one also hides the green lamp.
void Feuille::emissionTrameUdpTriangleVertSlot() { reseau->emissionAuRepos(); }
void Feuille::receptionTrameUdpTriangleRougeSlot() { reseau->receptionAuRepos(); }
