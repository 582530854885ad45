// Main window: the Audio tab's looping play list, its learnt durations, and the take-off and
// end sounds that pause the music while they play.
#include "audio/feuille_audio.h"
#include "app/feuille.h"
#include "ui_feuillemain.h"

#include "app/apres_affichage.h"
#include "app/ouvrir_dossier.h"
#include "app/outils_vues.h"
#include "app/styles.h"
#include "audio/playlist_durees.h"
#include "audio/sons_par_defaut.h"
#include "data/chemins.h"
#include "data/etat.h"

#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMediaPlaylist>
#include <QStandardItemModel>

using namespace PlaylistDurees;

namespace {

QStandardItemModel *modeleAudio(const Ui::feuillemain &ui)
{
    return qobject_cast<QStandardItemModel *>(ui.mainTabAudioTableView->model());
}

// One media per file of the list, as absolute file URLs: the back end resolves nothing else.
void remplirListeLecture(QMediaPlaylist *liste, const QStringList &fichiers)
{
    liste->clear();
    const QString dossier = dossierAudio(etat().dossierCoupe);
    for (const QString &fichier : fichiers)
        liste->addMedia(QUrl::fromLocalFile(dossier + QLatin1Char('/') + fichier));
}

QString texteErreur(QMediaPlayer::Error erreur)
{
    switch (erreur) {
    case QMediaPlayer::ResourceError:
        return QStringLiteral("Erreur : Une ressource média n'a pas pu être résolue.");
    case QMediaPlayer::FormatError:
        return QStringLiteral("Erreur : Le format d'une ressource média n'est pas (entièrement) supporté. "
                              "La lecture peut toujours être possible, mais sans composant audio ou vidéo.");
    case QMediaPlayer::AccessDeniedError:
        return QStringLiteral("Erreur : Il n'y a pas les permissions appropriées pour lire une ressource média.");
    case QMediaPlayer::ServiceMissingError:
        return QStringLiteral("Erreur : Un service de lecture valide n'a pas été trouvé, la lecture ne peut pas "
                              "continuer.");
    default:
        return QString();
    }
}
}  // namespace

FeuilleAudio::FeuilleAudio(Ui::feuillemain &ui, QWidget *fenetre) : ui(ui), fenetre(fenetre)
{
    connecterBoutons();
    // A new installation gets the shipped event sounds before the table lists the folder.
    SonsParDefaut::installerSiVide(dossierAudio(etat().dossierCoupe));
    // Music: the player and its looping play list as soon as the window is up.
    new ApresPremierAffichage(fenetre, [this] { musique(); });
}

FeuilleAudio::~FeuilleAudio()
{
    for (QMediaPlayer *lecteur : {lecteurMusique, lecteurDecollage, lecteurFin})
        if (lecteur) {
            lecteur->stop();
            delete lecteur;
        }
    delete listeLecture;
}

void FeuilleAudio::connecterBoutons()
{
    connect(ui.mainTabAudioMaJToolButton, &QToolButton::clicked, this, &FeuilleAudio::mettreAJour);
    connect(ui.mainTabAudioDirectoryToolButton, &QToolButton::clicked, this, &FeuilleAudio::ouvrirDossierAudio);
    connect(ui.mainTabAudioPlayToolButton, &QToolButton::clicked, this, &FeuilleAudio::jouer);
    connect(ui.mainTabAudioStopToolButton, &QToolButton::clicked, this, &FeuilleAudio::arreter);
    connect(ui.mainTabAudioPauseToolButton, &QToolButton::clicked, this, &FeuilleAudio::basculerPause);
    connect(ui.mainTabAudioDureeToolButton, &QToolButton::clicked, this, &FeuilleAudio::apprendreDurees);
    connect(ui.mainTabAudioVolumeHorizontalSlider, &QSlider::valueChanged, this, &FeuilleAudio::changerVolume);
    connect(ui.mainTabAudioVolumeHorizontalSlider, &QSlider::sliderMoved, this, &FeuilleAudio::changerVolume);
}

QMediaPlaylist *FeuilleAudio::listeMusique()
{
    if (!listeLecture) {
        listeLecture = new QMediaPlaylist;
        listeLecture->setPlaybackMode(QMediaPlaylist::Loop);
    }
    return listeLecture;
}

QMediaPlayer *FeuilleAudio::musique()
{
    if (lecteurMusique)
        return lecteurMusique;
    lecteurMusique = new QMediaPlayer;
    connect(lecteurMusique, &QMediaPlayer::currentMediaChanged, this, &FeuilleAudio::morceauChange);
    connect(lecteurMusique, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            [this](QMediaPlayer::Error erreur) { erreurLecteur(erreur); });
    connect(lecteurMusique, &QMediaPlayer::durationChanged, this, &FeuilleAudio::dureeChangee);
    connect(lecteurMusique, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { statutChange(status); });
    lecteurMusique->setPlaylist(listeMusique());
    lecteurMusique->setVolume(ui.mainTabAudioVolumeHorizontalSlider->value());
    return lecteurMusique;
}

void FeuilleAudio::finirApprentissage()
{
    ui.mainTabAudioDureeToolButton->setChecked(false);
    musique()->setVolume(ui.mainTabAudioVolumeHorizontalSlider->value());
}

// The play list is emptied too: the player would otherwise step on to the next file, and
// back onto the bad one, and each of its errors would cover this message (Play and the
// learning fill the list again).
void FeuilleAudio::arreterApprentissageSurErreur()
{
    musique()->stop();
    listeMusique()->clear();
    finirApprentissage();
    ui.mainTabAudioInfoLabel->setText(QStringLiteral("Erreur de lecture du fichier"));
}

void FeuilleAudio::afficherTable()
{
    fichiersMusique.clear();
    // A list not made yet is empty already.
    if (listeLecture)
        listeLecture->clear();
    const QString dossier = etat().dossierCoupe;
    const QVector<Morceau> morceaux = listerMorceaux(dossierAudio(dossier), fichierDurees(dossier));
    for (const Morceau &m : morceaux)
        fichiersMusique << m.nom;
    // A folder emptied by mistake must not wipe the list the operator was looking at.
    if (morceaux.isEmpty())
        return;

    QTableView *vue = ui.mainTabAudioTableView;
    disconnect(vue, nullptr, this, nullptr);
    auto *modele = new QStandardItemModel(fenetre);
    remplirTable(*modele, morceaux);
    remplacerModele(vue, modele, this);
    vue->scrollToTop();
    connect(vue, &QTableView::doubleClicked, this, &FeuilleAudio::jouerLigneChoisie);

    ui.mainTabAudioInfoDureeLabel->setText(texteTotal(dureeTotale(morceaux)));
    vue->setColumnHidden(ColDureeMs, true);
    vue->setColumnHidden(ColTaille, true);
    vue->setColumnWidth(ColFichier, 750);
    vue->setStyleSheet(styleTableaux());
}

void FeuilleAudio::mettreAJour()
{
    afficherTable();
    indexSondage = 0;
    finirApprentissage();
    ui.mainTabAudioInfoLabel->clear();
}

void FeuilleAudio::jouer()
{
    // A paused player resumes where it was; otherwise the list restarts from the selected row.
    if (musique()->state() != QMediaPlayer::PausedState) {
        erreursDeSuite = 0;
        remplirListeLecture(listeMusique(), fichiersMusique);
        listeMusique()->setCurrentIndex(qMax(0, ui.mainTabAudioTableView->currentIndex().row()));
        musique()->setVolume(ui.mainTabAudioVolumeHorizontalSlider->value());
    }
    musique()->play();
}

void FeuilleAudio::basculerPause()
{
    if (musique()->state() == QMediaPlayer::PlayingState) {
        musique()->pause();
    } else if (musique()->state() == QMediaPlayer::PausedState) {
        musique()->play();
        ui.mainTabAudioPlayToolButton->setChecked(true);
    }
}

void FeuilleAudio::arreter()
{
    if (musique()->state() != QMediaPlayer::PlayingState)
        return;
    musique()->stop();
    listeMusique()->setCurrentIndex(ui.mainTabAudioTableView->currentIndex().row());
}

// The view has made the double-clicked row current.
void FeuilleAudio::jouerLigneChoisie()
{
    if (musique()->state() == QMediaPlayer::PlayingState) {
        musique()->stop();
        ui.mainTabAudioPlayToolButton->setChecked(false);
    }
    ui.mainTabAudioPlayToolButton->setChecked(true);
    jouer();
}

void FeuilleAudio::changerVolume(int volume)
{
    // The probes of the learning stay silent; the learning gives the volume back when it ends.
    if (!ui.mainTabAudioDureeToolButton->isChecked())
        musique()->setVolume(volume);
    if (lecteurDecollage)
        lecteurDecollage->setVolume(volume);
}

void FeuilleAudio::apprendreDurees()
{
    QToolButton *bouton = ui.mainTabAudioDureeToolButton;
    if (!bouton->isChecked()) {
        // Unchecked by the operator during a probe: the silent probe must not play on.
        musique()->stop();
        finirApprentissage();
        return;
    }
    musique()->stop();
    ui.mainTabAudioInfoLabel->clear();
    if (listeMusique()->isEmpty())
        remplirListeLecture(listeMusique(), fichiersMusique);

    QStandardItemModel *modele = modeleAudio(ui);
    const int ligne =
        modele ? prochainASonder(morceauxDeLaTable(*modele), indexSondage, listeMusique()->mediaCount()) : -1;
    if (ligne >= 0) {
        indexSondage = ligne + 1;
        listeMusique()->setCurrentIndex(ligne);
        // This back end gives the length of a compressed file only once it decodes it, so the
        // file is played, silently, until its duration is reported (the report moves on to the
        // next one). A report already made while loading has moved on without this probe.
        if (bouton->isChecked() && indexSondage == ligne + 1 && listeMusique()->currentIndex() == ligne) {
            musique()->setVolume(0);
            musique()->play();
        }
        return;
    }
    indexSondage = 0;
    finirApprentissage();
    if (modele && modele->rowCount() > 0)
        ui.mainTabAudioTableView->setCurrentIndex(modele->index(0, ColFichier));
    ui.mainTabAudioInfoLabel->setText(ui.mainTabAudioInfoDureeLabel->text());
}

void FeuilleAudio::ouvrirDossierAudio() { ouvrirDossier(dossierAudio(etat().dossierCoupe)); }

void FeuilleAudio::morceauChange()
{
    QStandardItemModel *modele = modeleAudio(ui);
    const int ligne = listeMusique()->currentIndex();
    if (!modele || ligne < 0 || ligne >= modele->rowCount())
        return;
    QTableView *vue = ui.mainTabAudioTableView;
    const QModelIndex index = modele->index(ligne, ColFichier);
    vue->setCurrentIndex(index);
    vue->scrollTo(index);
    // Taking the focus from another tab would send the operator's typing into a hidden table.
    if (vue->isVisible())
        vue->setFocus(Qt::OtherFocusReason);
}

void FeuilleAudio::dureeChangee(qint64 duree)
{
    if (duree <= 0)
        return;
    const QVariant annoncee = musique()->metaData(QMediaMetaData::Duration);
    if (annoncee.isValid() && annoncee.toLongLong() > 0)
        duree = annoncee.toLongLong();
    QStandardItemModel *modele = modeleAudio(ui);
    if (!modele || !ecrireDuree(*modele, listeMusique()->currentIndex(), duree))
        return;
    const QVector<Morceau> morceaux = morceauxDeLaTable(*modele);
    // A durations file that cannot be written only costs a new measure at the next start.
    enregistrerDurees(fichierDurees(etat().dossierCoupe), morceaux);
    ui.mainTabAudioInfoDureeLabel->setText(texteTotal(dureeTotale(morceaux)));
    if (ui.mainTabAudioDureeToolButton->isChecked())
        apprendreDurees();
}

void FeuilleAudio::erreurLecteur(int code)
{
    const auto error = QMediaPlayer::Error(code);
    if (error == QMediaPlayer::NoError)
        return;
    ui.mainTabAudioInfoLabel->setText(texteErreur(error));
    // The back end reports a file it cannot decode by an error, sometimes after it has already
    // moved the play list on: the learning stops on that file rather than on the next one.
    if (ui.mainTabAudioDureeToolButton->isChecked()) {
        arreterApprentissageSurErreur();
        return;
    }
    // After an error the player steps on to the next file by itself, so a list in which no
    // file can be played would go round in errors for ever. Twice round the list without
    // anything played is enough to tell.
    if (listeMusique()->isEmpty())
        return;  // late reports of a list already given up
    const int erreurs = ++erreursDeSuite;
    if (erreurs >= 2 * qMax(1, listeMusique()->mediaCount())) {
        musique()->stop();
        listeMusique()->clear();
        erreursDeSuite = 0;
    }
}

void FeuilleAudio::statutChange(int code)
{
    const auto status = QMediaPlayer::MediaStatus(code);
    if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
        erreursDeSuite = 0;
    // A file played to its end without giving its length cannot be measured either. A loaded
    // file without a duration is normal here: compressed files report theirs while playing.
    if (status != QMediaPlayer::EndOfMedia || !ui.mainTabAudioDureeToolButton->isChecked())
        return;
    QStandardItemModel *modele = modeleAudio(ui);
    const int ligne = listeMusique()->currentIndex();
    if (!modele || ligne < 0 || ligne >= modele->rowCount())
        return;
    if (morceauxDeLaTable(*modele).at(ligne).dureeMs <= 0)
        arreterApprentissageSurErreur();
}

// An event sound's player is made on first use and kept, so a sound that has ended plays
// again from its start. The music pauses and statutSon() resumes it once the sound ends.
void FeuilleAudio::jouerSon(QMediaPlayer *&lecteur, const QString &fichier)
{
    if (musique()->state() == QMediaPlayer::PlayingState)
        musique()->pause();
    if (!lecteur) {
        lecteur = new QMediaPlayer;
        lecteur->setMedia(QUrl::fromLocalFile(dossierAudio(etat().dossierCoupe) + QLatin1Char('/') + fichier));
        connect(lecteur, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus status) { statutSon(status); });
    }
    lecteur->setVolume(ui.mainTabAudioVolumeHorizontalSlider->value());
    lecteur->play();
}

void FeuilleAudio::jouerSonDecollage() { jouerSon(lecteurDecollage, SonsParDefaut::noms().at(0)); }

void FeuilleAudio::jouerSonFin() { jouerSon(lecteurFin, SonsParDefaut::noms().at(1)); }

void FeuilleAudio::arreterSonDecollage()
{
    if (lecteurDecollage && lecteurDecollage->state() == QMediaPlayer::PlayingState)
        lecteurDecollage->stop();
    if (musique()->state() == QMediaPlayer::PausedState)
        musique()->play();
}

// Only a sound played to its end gives the music back: one that could not be read leaves the
// music paused until the operator plays it again.
void FeuilleAudio::statutSon(int code)
{
    if (QMediaPlayer::MediaStatus(code) == QMediaPlayer::EndOfMedia
        && musique()->state() == QMediaPlayer::PausedState)
        musique()->play();
}

// ---------------------------------------------------------------- the window's side

void Feuille::initialiserAudio() { audio = ajouterPartie<FeuilleAudio>(*ui, this); }

QMediaPlayer *Feuille::musique() { return audio->musique(); }
QMediaPlaylist *Feuille::listeMusique() { return audio->listeMusique(); }
void Feuille::audioAfficherTableViewSlot() { audio->afficherTable(); }
void Feuille::mainTabAudioMaJToolButtonSlot() { audio->mettreAJour(); }
void Feuille::mainTabAudioPlayToolButtonSlot() { audio->jouer(); }
void Feuille::mainTabAudioPauseToolButtonSlot() { audio->basculerPause(); }
void Feuille::mainTabAudioStopToolButtonSlot() { audio->arreter(); }
void Feuille::mainTabAudioTableViewDoubleClickedSlot(const QModelIndex &) { audio->jouerLigneChoisie(); }
void Feuille::mainTabAudioVolumeHorizontalSliderSlot(int volume) { audio->changerVolume(volume); }
void Feuille::mainTabAudioDureeToolButtonSlot() { audio->apprendreDurees(); }
void Feuille::mainTabAudioDirectoryToolButtonSlot() { audio->ouvrirDossierAudio(); }
void Feuille::audioMediaPlayerCurrentMediaChangedSlot() { audio->morceauChange(); }
void Feuille::audioMediaPlayerDurationChangedSlot(qint64 duree) { audio->dureeChangee(duree); }
void Feuille::audioMediaPlayerErrorSlot(int error) { audio->erreurLecteur(error); }
void Feuille::mediaStatusChangedSlot(int status) { audio->statutChange(status); }
void Feuille::jouerSonDecollage() { audio->jouerSonDecollage(); }
void Feuille::jouerSonFin() { audio->jouerSonFin(); }
void Feuille::arreterSonDecollage() { audio->arreterSonDecollage(); }
void Feuille::mainTabEpreuveRunMediaPlayerStatusChangedSlot(int status) { audio->statutSon(status); }
void Feuille::mainTabEpreuveFinMediaPlayerStatusChangedSlot(int status) { audio->statutSon(status); }
