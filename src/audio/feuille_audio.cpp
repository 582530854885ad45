// Main window: the Audio tab's looping play list, its learnt durations, and the take-off and
// end sounds that pause the music while they play.
#include "app/feuille.h"
#include "audio/feuille_audio.h"
#include "ui_feuillemain.h"

#include "app/apres_affichage.h"
#include "app/ouvrir_dossier.h"
#include "app/styles.h"
#include "audio/playlist_durees.h"
#include "data/chemins.h"
#include "data/etat.h"

#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMediaPlaylist>
#include <QStandardItemModel>

using namespace PlaylistDurees;

namespace {

QStandardItemModel *modeleAudio(const Ui::feuillemain *ui)
{
    return qobject_cast<QStandardItemModel *>(ui->mainTabAudioTableView->model());
}

// One media per file of the list, as absolute file URLs: the back end resolves nothing else.
void remplirListeLecture(QMediaPlaylist *liste, const QStringList &fichiers)
{
    liste->clear();
    const QString dossier = dossierAudio(etat().dossierCoupe);
    for (const QString &fichier : fichiers)
        liste->addMedia(QUrl::fromLocalFile(dossier + QLatin1Char('/') + fichier));
}

// The learning ends: the music player gets its volume back after the silent probes.
void finirApprentissage(Ui::feuillemain *ui, QMediaPlayer *musique)
{
    ui->mainTabAudioDureeToolButton->setChecked(false);
    musique->setVolume(ui->mainTabAudioVolumeHorizontalSlider->value());
}

// The learning stops on a file that gives no duration. The play list is emptied too: the
// player would otherwise step on to the next file, and back onto the bad one, and each of its
// errors would cover this message (Play and the learning fill the list again).
void arreterApprentissageSurErreur(Ui::feuillemain *ui, QMediaPlayer *musique, QMediaPlaylist *liste)
{
    musique->stop();
    liste->clear();
    finirApprentissage(ui, musique);
    ui->mainTabAudioInfoLabel->setText(QStringLiteral("Erreur de lecture du fichier"));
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

// An event sound. Its player is made on first use and kept, so a sound that has ended plays
// again from its start. The music pauses and its status slot resumes it once the sound ends.
void jouerSon(Feuille *feuille, QMediaPlayer *&lecteur, QMediaPlayer *musique, const QString &fichier,
              int volume, void (Feuille::*suivi)(int))
{
    if (musique->state() == QMediaPlayer::PlayingState)
        musique->pause();
    if (!lecteur) {
        lecteur = new QMediaPlayer;
        lecteur->setMedia(QUrl::fromLocalFile(dossierAudio(etat().dossierCoupe) + QLatin1Char('/') + fichier));
        QObject::connect(lecteur, &QMediaPlayer::mediaStatusChanged, feuille,
                         [feuille, suivi](QMediaPlayer::MediaStatus status) { (feuille->*suivi)(status); });
    }
    lecteur->setVolume(volume);
    lecteur->play();
}

// Only a sound played to its end gives the music back: one that could not be read leaves the
// music paused until the operator plays it again.
void reprendreMusiqueApresSon(QMediaPlayer::MediaStatus status, QMediaPlayer *musique)
{
    if (status == QMediaPlayer::EndOfMedia && musique->state() == QMediaPlayer::PausedState)
        musique->play();
}
}  // namespace

FeuilleAudio::~FeuilleAudio()
{
    for (QMediaPlayer *lecteur : {lecteurMusique, lecteurDecollage, lecteurFin})
        if (lecteur) {
            lecteur->stop();
            delete lecteur;
        }
    delete listeLecture;
}

void Feuille::connecterAudio()
{
    connect(ui->mainTabAudioMaJToolButton, &QToolButton::clicked, this, &Feuille::mainTabAudioMaJToolButtonSlot);
    connect(ui->mainTabAudioDirectoryToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabAudioDirectoryToolButtonSlot);
    connect(ui->mainTabAudioPlayToolButton, &QToolButton::clicked, this, &Feuille::mainTabAudioPlayToolButtonSlot);
    connect(ui->mainTabAudioStopToolButton, &QToolButton::clicked, this, &Feuille::mainTabAudioStopToolButtonSlot);
    connect(ui->mainTabAudioPauseToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabAudioPauseToolButtonSlot);
    connect(ui->mainTabAudioDureeToolButton, &QToolButton::clicked, this, &Feuille::mainTabAudioDureeToolButtonSlot);
    connect(ui->mainTabAudioVolumeHorizontalSlider, &QSlider::valueChanged, this,
            &Feuille::mainTabAudioVolumeHorizontalSliderSlot);
    connect(ui->mainTabAudioVolumeHorizontalSlider, &QSlider::sliderMoved, this,
            &Feuille::mainTabAudioVolumeHorizontalSliderSlot);
}

void Feuille::initialiserAudio()
{
    // Music: the player and its looping play list as soon as the window is up.
    audio = ajouterPartie<FeuilleAudio>();
    new ApresPremierAffichage(this, [this] { musique(); });
}

QMediaPlaylist *Feuille::listeMusique()
{
    if (!audio->listeLecture) {
        audio->listeLecture = new QMediaPlaylist;
        audio->listeLecture->setPlaybackMode(QMediaPlaylist::Loop);
    }
    return audio->listeLecture;
}

QMediaPlayer *Feuille::musique()
{
    if (audio->lecteurMusique)
        return audio->lecteurMusique;
    QMediaPlayer *lecteurMusique = audio->lecteurMusique = new QMediaPlayer;
    connect(lecteurMusique, &QMediaPlayer::currentMediaChanged, this,
            &Feuille::audioMediaPlayerCurrentMediaChangedSlot);
    connect(lecteurMusique, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            [this](QMediaPlayer::Error erreur) { audioMediaPlayerErrorSlot(erreur); });
    connect(lecteurMusique, &QMediaPlayer::durationChanged, this,
            &Feuille::audioMediaPlayerDurationChangedSlot);
    connect(lecteurMusique, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { mediaStatusChangedSlot(status); });
    lecteurMusique->setPlaylist(listeMusique());
    lecteurMusique->setVolume(ui->mainTabAudioVolumeHorizontalSlider->value());
    return lecteurMusique;
}

void Feuille::audioAfficherTableViewSlot()
{
    audio->fichiersMusique.clear();
    // A list not made yet is empty already.
    if (audio->listeLecture)
        audio->listeLecture->clear();
    const QString dossier = etat().dossierCoupe;
    const QVector<Morceau> morceaux = listerMorceaux(dossierAudio(dossier), fichierDurees(dossier));
    for (const Morceau &m : morceaux)
        audio->fichiersMusique << m.nom;
    // A folder emptied by mistake must not wipe the list the operator was looking at.
    if (morceaux.isEmpty())
        return;

    QTableView *vue = ui->mainTabAudioTableView;
    disconnect(vue, nullptr, this, nullptr);
    auto *modele = new QStandardItemModel(this);
    remplirTable(*modele, morceaux);
    remplacerModele(vue, modele);
    vue->scrollToTop();
    connect(vue, &QTableView::doubleClicked, this, &Feuille::mainTabAudioTableViewDoubleClickedSlot);

    ui->mainTabAudioInfoDureeLabel->setText(texteTotal(dureeTotale(morceaux)));
    vue->setColumnHidden(ColDureeMs, true);
    vue->setColumnHidden(ColTaille, true);
    vue->setColumnWidth(ColFichier, 750);
    vue->setStyleSheet(styleTableaux());
}

void Feuille::mainTabAudioMaJToolButtonSlot()
{
    audioAfficherTableViewSlot();
    audio->indexSondage = 0;
    finirApprentissage(ui, musique());
    ui->mainTabAudioInfoLabel->clear();
}

void Feuille::mainTabAudioPlayToolButtonSlot()
{
    // A paused player resumes where it was; otherwise the list restarts from the selected row.
    if (musique()->state() != QMediaPlayer::PausedState) {
        audio->erreursDeSuite = 0;
        remplirListeLecture(listeMusique(), audio->fichiersMusique);
        listeMusique()->setCurrentIndex(qMax(0, ui->mainTabAudioTableView->currentIndex().row()));
        musique()->setVolume(ui->mainTabAudioVolumeHorizontalSlider->value());
    }
    musique()->play();
}

void Feuille::mainTabAudioPauseToolButtonSlot()
{
    if (musique()->state() == QMediaPlayer::PlayingState) {
        musique()->pause();
    } else if (musique()->state() == QMediaPlayer::PausedState) {
        musique()->play();
        ui->mainTabAudioPlayToolButton->setChecked(true);
    }
}

void Feuille::mainTabAudioStopToolButtonSlot()
{
    if (musique()->state() != QMediaPlayer::PlayingState)
        return;
    musique()->stop();
    listeMusique()->setCurrentIndex(ui->mainTabAudioTableView->currentIndex().row());
}

void Feuille::mainTabAudioTableViewDoubleClickedSlot(const QModelIndex &index)
{
    Q_UNUSED(index)  // the view has made the double-clicked row current
    if (musique()->state() == QMediaPlayer::PlayingState) {
        musique()->stop();
        ui->mainTabAudioPlayToolButton->setChecked(false);
    }
    ui->mainTabAudioPlayToolButton->setChecked(true);
    mainTabAudioPlayToolButtonSlot();
}

void Feuille::mainTabAudioVolumeHorizontalSliderSlot(int volume)
{
    // The probes of the learning stay silent; the learning gives the volume back when it ends.
    if (!ui->mainTabAudioDureeToolButton->isChecked())
        musique()->setVolume(volume);
    if (audio->lecteurDecollage)
        audio->lecteurDecollage->setVolume(volume);
}

void Feuille::mainTabAudioDureeToolButtonSlot()
{
    QToolButton *bouton = ui->mainTabAudioDureeToolButton;
    if (!bouton->isChecked()) {
        // Unchecked by the operator during a probe: the silent probe must not play on.
        musique()->stop();
        finirApprentissage(ui, musique());
        return;
    }
    musique()->stop();
    ui->mainTabAudioInfoLabel->clear();
    if (listeMusique()->isEmpty())
        remplirListeLecture(listeMusique(), audio->fichiersMusique);

    QStandardItemModel *modele = modeleAudio(ui);
    const int ligne = modele ? prochainASonder(morceauxDeLaTable(*modele), audio->indexSondage,
                                               listeMusique()->mediaCount())
                             : -1;
    if (ligne >= 0) {
        audio->indexSondage = ligne + 1;
        listeMusique()->setCurrentIndex(ligne);
        // This back end gives the length of a compressed file only once it decodes it, so the
        // file is played, silently, until its duration is reported (the report moves on to the
        // next one). A report already made while loading has moved on without this probe.
        if (bouton->isChecked() && audio->indexSondage == ligne + 1
            && listeMusique()->currentIndex() == ligne) {
            musique()->setVolume(0);
            musique()->play();
        }
        return;
    }
    audio->indexSondage = 0;
    finirApprentissage(ui, musique());
    if (modele && modele->rowCount() > 0)
        ui->mainTabAudioTableView->setCurrentIndex(modele->index(0, ColFichier));
    ui->mainTabAudioInfoLabel->setText(ui->mainTabAudioInfoDureeLabel->text());
}

void Feuille::mainTabAudioDirectoryToolButtonSlot() { ouvrirDossier(dossierAudio(etat().dossierCoupe)); }

void Feuille::audioMediaPlayerCurrentMediaChangedSlot()
{
    QStandardItemModel *modele = modeleAudio(ui);
    const int ligne = listeMusique()->currentIndex();
    if (!modele || ligne < 0 || ligne >= modele->rowCount())
        return;
    QTableView *vue = ui->mainTabAudioTableView;
    const QModelIndex index = modele->index(ligne, ColFichier);
    vue->setCurrentIndex(index);
    vue->scrollTo(index);
    // Taking the focus from another tab would send the operator's typing into a hidden table.
    if (vue->isVisible())
        vue->setFocus(Qt::OtherFocusReason);
}

void Feuille::audioMediaPlayerDurationChangedSlot(qint64 duree)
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
    ui->mainTabAudioInfoDureeLabel->setText(texteTotal(dureeTotale(morceaux)));
    if (ui->mainTabAudioDureeToolButton->isChecked())
        mainTabAudioDureeToolButtonSlot();
}

void Feuille::audioMediaPlayerErrorSlot(int code)
{
    const auto error = QMediaPlayer::Error(code);
    if (error == QMediaPlayer::NoError)
        return;
    ui->mainTabAudioInfoLabel->setText(texteErreur(error));
    // The back end reports a file it cannot decode by an error, sometimes after it has already
    // moved the play list on: the learning stops on that file rather than on the next one.
    if (ui->mainTabAudioDureeToolButton->isChecked()) {
        arreterApprentissageSurErreur(ui, musique(), listeMusique());
        return;
    }
    // After an error the player steps on to the next file by itself, so a list in which no
    // file can be played would go round in errors for ever. Twice round the list without
    // anything played is enough to tell.
    if (listeMusique()->isEmpty())
        return;  // late reports of a list already given up
    const int erreurs = ++audio->erreursDeSuite;
    if (erreurs >= 2 * qMax(1, listeMusique()->mediaCount())) {
        musique()->stop();
        listeMusique()->clear();
        audio->erreursDeSuite = 0;
    }
}

void Feuille::mediaStatusChangedSlot(int code)
{
    const auto status = QMediaPlayer::MediaStatus(code);
    if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
        audio->erreursDeSuite = 0;
    // A file played to its end without giving its length cannot be measured either. A loaded
    // file without a duration is normal here: compressed files report theirs while playing.
    if (status != QMediaPlayer::EndOfMedia || !ui->mainTabAudioDureeToolButton->isChecked())
        return;
    QStandardItemModel *modele = modeleAudio(ui);
    const int ligne = listeMusique()->currentIndex();
    if (!modele || ligne < 0 || ligne >= modele->rowCount())
        return;
    if (morceauxDeLaTable(*modele).at(ligne).dureeMs <= 0)
        arreterApprentissageSurErreur(ui, musique(), listeMusique());
}

void Feuille::jouerSonDecollage()
{
    jouerSon(this, audio->lecteurDecollage, musique(), QStringLiteral("run.mp3"),
             ui->mainTabAudioVolumeHorizontalSlider->value(), &Feuille::mainTabEpreuveRunMediaPlayerStatusChangedSlot);
}

void Feuille::jouerSonFin()
{
    jouerSon(this, audio->lecteurFin, musique(), QStringLiteral("fin.mp3"),
             ui->mainTabAudioVolumeHorizontalSlider->value(), &Feuille::mainTabEpreuveFinMediaPlayerStatusChangedSlot);
}

void Feuille::arreterSonDecollage()
{
    if (audio->lecteurDecollage && audio->lecteurDecollage->state() == QMediaPlayer::PlayingState)
        audio->lecteurDecollage->stop();
    if (musique()->state() == QMediaPlayer::PausedState)
        musique()->play();
}

void Feuille::mainTabEpreuveRunMediaPlayerStatusChangedSlot(int status)
{
    reprendreMusiqueApresSon(QMediaPlayer::MediaStatus(status), musique());
}

void Feuille::mainTabEpreuveFinMediaPlayerStatusChangedSlot(int status)
{
    reprendreMusiqueApresSon(QMediaPlayer::MediaStatus(status), musique());
}
