// Main window: marks of event 1, the static judging.
#include "app/feuille.h"
#include "ui_feuillemain.h"

#include "app/boite_question.h"
#include "app/styles.h"
#include "competition/arbre_epreuves.h"
#include "competition/notes_statique.h"
#include "data/etat.h"

#include <QShortcut>
#include <QStandardItemModel>

namespace {
const QString styleJugeRepos = QStringLiteral(
    "QToolButton { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFC0C0, stop: 1.0 #FF0000); "
    "border-style: solid; border-width:1px; border-radius:4px; border-color: black; }");
const QString styleJugeDesactive = QStringLiteral(
    "QToolButton:disabled { background:#E0E0E0; border-style: solid; border-width:1px; border-radius:4px; "
    "border-color: black; }");
const QString styleJugeCoche = QStringLiteral(
    "QToolButton:checked { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFF0C0, stop: 1.0 #FFC000); "
    "border-style: solid; border-width:1px; border-radius:4px; border-color: black; }");
const QString styleJugeCocheRemis = QStringLiteral(
    "QToolButton:checked { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFFFE0, stop: 1.0 #FFFF00); "
    "border-style: solid; border-width:1px; border-radius:4px; border-color: black; }");
}  // namespace

void Feuille::initialiserStatique()
{
    for (QToolButton *juge : jugesStatique())
        juge->setStyleSheet(styleJugesStatiqueInitial());
}

void Feuille::connecterStatique()
{
    connect(ui->mainTabEpreuve1ResetEpreuveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuve1ResetEpreuveToolButtonSlot);
    connect(ui->mainTabEpreuve1TerminerEpreuveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuve1TerminerEpreuveToolButtonSlot);
    for (QToolButton *juge : jugesStatique())
        connect(juge, &QToolButton::clicked, this, &Feuille::mainTabEpreuve1JugeToolButtonSlot);
    auto *tabEpreuve1 = new QShortcut(QKeySequence(Qt::Key_Tab), ui->mainTabEpreuve1TableView, nullptr,
                                      nullptr, Qt::WindowShortcut);
    connect(tabEpreuve1, &QShortcut::activated, this, &Feuille::mainTabEpreuve1ShortcutSlot);
}

QString Feuille::styleJugesStatiqueInitial() { return styleJugeRepos + styleJugeCocheRemis + styleJugeDesactive; }

QList<QToolButton *> Feuille::jugesStatique() const
{
    return {ui->mainTabEpreuve1Juge0ToolButton, ui->mainTabEpreuve1Juge1ToolButton,
            ui->mainTabEpreuve1Juge2ToolButton, ui->mainTabEpreuve1Juge3ToolButton,
            ui->mainTabEpreuve1Juge4ToolButton, ui->mainTabEpreuve1Juge5ToolButton,
            ui->mainTabEpreuve1Juge6ToolButton, ui->mainTabEpreuve1Juge7ToolButton,
            ui->mainTabEpreuve1Juge8ToolButton, ui->mainTabEpreuve1Juge9ToolButton};
}

Serie *Feuille::serieStatique()
{
    QVector<Serie> &series = etat().epreuves[0].series;
    const int s = etat().serieCourante;
    return s >= 0 && s < series.size() ? &series[s] : nullptr;
}

void Feuille::mainTabEpreuve1AfficherTableViewSlot()
{
    Serie *serie = etat().epreuves.isEmpty() ? nullptr : serieStatique();
    if (!serie)
        return;
    QTableView *vue = ui->mainTabEpreuve1TableView;
    disconnect(vue, nullptr, this, nullptr);
    auto *modele = new QStandardItemModel(this);
    NotesStatique::remplir(*modele, *serie);
    remplacerModele(vue, modele);
    vue->scrollToTop();
    ajusterColonnes(vue, NotesStatique::ColNom);
    connect(vue, &QTableView::clicked, this, &Feuille::mainTabEepreuve1TableViewClickedSlot);
    connect(modele, &QStandardItemModel::dataChanged, this, &Feuille::mainTabEepreuve1TableViewDataChangedSlot);
    vue->setStyleSheet(styleTableaux());
}

void Feuille::mainTabEepreuve1TableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &)
{
    auto *modele = qobject_cast<QStandardItemModel *>(ui->mainTabEpreuve1TableView->model());
    Serie *serie = etat().epreuves.isEmpty() ? nullptr : serieStatique();
    if (modele && serie && topLeft.isValid())
        NotesStatique::ecrireNote(*modele, topLeft.row(), topLeft.column(), *serie);
}

void Feuille::mainTabEepreuve1TableViewClickedSlot(const QModelIndex &modelIndex)
{
    if (modelIndex.isValid() && modelIndex.column() <= NotesStatique::ColTotal)
        ui->mainTabEpreuve1TableView->setCurrentIndex(
            modelIndex.sibling(modelIndex.row(), NotesStatique::ColCritere1));
}

void Feuille::mainTabEpreuve1ShortcutSlot()
{
    QTableView *vue = ui->mainTabEpreuve1TableView;
    const Serie *serie = etat().epreuves.isEmpty() ? nullptr : serieStatique();
    if (!vue->model() || !serie)
        return;
    const QModelIndex courant = vue->currentIndex();
    const QPoint suivante = NotesStatique::celluleSuivante(courant.isValid() ? courant.row() : 0,
                                                           courant.isValid() ? courant.column() : 0,
                                                           serie->evaluations.size());
    vue->setCurrentIndex(vue->model()->index(suivante.x(), suivante.y()));
    vue->setFocus();
}

void Feuille::activerJugesStatique()
{
    const int actifs = NotesStatique::jugesActifs(etat().epreuves.value(0).series.size());
    const QList<QToolButton *> juges = jugesStatique();
    for (int k = 0; k < juges.size(); ++k)
        juges.at(k)->setEnabled(k < actifs);
}

void Feuille::mainTabEpreuve1JugeToolButtonSlot()
{
    auto *bouton = qobject_cast<QToolButton *>(sender());
    const int juge = jugesStatique().indexOf(bouton);
    if (juge < 0)
        return;
    EtatCoupe &e = etat();
    e.serieCourante = juge;
    bouton->setStyleSheet(styleJugeRepos + styleJugeCoche + styleJugeDesactive);
    // The judge counts as not acknowledged again: his list goes to his tablet until it answers.
    // Every entry goes: an acknowledgement then marks may have recorded him twice.
    e.seriesAcquittees.removeAll(juge);
    Serie *serie = serieStatique();
    if (!ui->mainTabOptionsSimulationCheckBox->isChecked() || !serie)
        return;
    if (bouton->isChecked()) {
        for (Evaluation &ev : serie->evaluations)
            NotesStatique::noterAuHasard(ev, *QRandomGenerator::global());
    } else {
        NotesStatique::effacerNotes(*serie);
    }
    mainTabEpreuvesMainTreeViewAfficherSlot();
    ouvrirElementArbre(ArbreEpreuves::indexSerie(*modeleArbre, 0, juge));
}

void Feuille::mainTabEpreuve1TerminerEpreuveToolButtonSlot()
{
    Serie *serie = etat().epreuves.isEmpty() ? nullptr : serieStatique();
    if (!serie
        || BoiteQuestion::demander(this, QStringLiteral("Voulez-vous terminer l'épreuve pour cette série ?"))
               == BoiteQuestion::Reponse::Non)
        return;
    serie->SerieTerminee = true;
    rouvrirSerieEtEnregistrer(0, etat().serieCourante);
}

void Feuille::mainTabEpreuve1ResetEpreuveToolButtonSlot()
{
    Serie *serie = etat().epreuves.isEmpty() ? nullptr : serieStatique();
    if (!serie
        || BoiteQuestion::demander(this, QStringLiteral("Attention : toutes les données de cette série "
                                                        "seront effacées ; voulez-vous poursuivre ?"))
               == BoiteQuestion::Reponse::Non)
        return;
    const int s = etat().serieCourante;
    NotesStatique::effacerNotes(*serie);
    serie->SerieTerminee = false;
    if (s < NotesStatique::NombreJuges)
        jugesStatique().at(s)->setStyleSheet(styleJugesStatiqueInitial());
    rouvrirSerieEtEnregistrer(0, s);
}
