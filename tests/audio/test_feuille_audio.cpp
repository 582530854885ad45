/*
 * Drives the audio tab of the main window through its buttons, its public slots and its players,
 * with sine tones made by sox and copied into a fresh folder for each case, then checks what the
 * table shows, what the durations file holds and what the players really do. initTestCase makes
 * the tones once and starts the private silent sound server that lasts the whole run. init then
 * gives each case a new documents folder and a reset shared state, so every case places its files
 * first and only then builds its own window. Journal records player signals in their order of
 * arrival, and each wait is polled with attenteMaxMs as its ceiling.
 */
#include "commun/attente_test.h"
#include "commun/explorateur_espion.h"
#include "commun/environnement_test_gui.h"
#include "data/chemins.h"
#include "app/feuille.h"
#include "audio/playlist_durees.h"
#include "data/etat.h"
#include "lecteurs_feuille.h"
#include "serveur_son_muet.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMediaPlaylist>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <memory>

using namespace PlaylistDurees;

namespace {
// The window, with its players stopped on the way out: they have no parent and outlive it, and
// a looping play list left running would play through the following cases.
struct Fenetre {
    // Built with the Fenetre, so the cases place their files before declaring one: they expect the
    // table filled as soon as construction ends.
    Feuille f;
    ~Fenetre()
    {
        // The event sound players stay null until their sound has been played once, hence the test
        // on each pointer.
        for (QMediaPlayer *lecteur : {lecteurMusique(f), lecteurDecollage(f), lecteurFin(f)})
            if (lecteur)
                lecteur->stop();
    }
};

// A sine tone encoded after the name's extension (MP3 or WAV) by Debian's sox.
bool fabriquerTon(const QString &chemin, double secondes, int frequence, QString *erreur)
{
    // Merged channels let the readAll below gather sox's messages from both stdout and stderr into
    // `erreur`.
    QProcess sox;
    sox.setProcessChannelMode(QProcess::MergedChannels);
    // -n is a null input, then 44100 Hz and two channels for the output path, and synth makes a
    // sine of `secondes` at `frequence` Hz; sox picks the encoding from the path's extension. For
    // example court.mp3 is 1.5 s at 880 Hz.
    sox.start(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                      QStringLiteral("-c"), QStringLiteral("2"), chemin, QStringLiteral("synth"),
                                      QString::number(secondes), QStringLiteral("sine"),
                                      QString::number(frequence)});
    // On a timeout `fini` is false, and whatever sox printed so far still goes into the message.
    const bool fini = sox.waitForFinished(attenteMaxMs);
    *erreur = QString::fromLocal8Bit(sox.readAll());
    // Success needs a normal exit, exit code 0 and a non-empty file, so a tone that was never
    // written also counts as a failure.
    return fini && sox.exitStatus() == QProcess::NormalExit && sox.exitCode() == 0
           && QFileInfo(chemin).size() > 0;
}

// A failure's report: the statuses a player went through and where it stands.
QString statutsEtEtats(const QSignalSpy &statuts, const QMediaPlayer &lecteur)
{
    // Each spied emission carries the MediaStatus as its first argument, listed as an integer, so
    // a report reads like "statuses 2 3 6 7; now state 0, status 7, position 1000".
    QStringList vus;
    for (const QList<QVariant> &s : statuts)
        vus << QString::number(int(s.at(0).value<QMediaPlayer::MediaStatus>()));
    return QStringLiteral("statuses %1; now state %2, status %3, position %4")
        .arg(vus.join(QLatin1Char(' ')))
        .arg(int(lecteur.state()))
        .arg(int(lecteur.mediaStatus()))
        .arg(lecteur.position());
}

// qobject_cast gives null if the view holds some other model type, which tableDuDossierAudio
// checks before using it.
QStandardItemModel *modele(Feuille &f)
{
    return qobject_cast<QStandardItemModel *>(enfant<QTableView>(f, "mainTabAudioTableView")->model());
}

// Reads the display data as text; the columns are the PlaylistDurees constants ColFichier,
// ColDuree, ColDureeMs and ColTaille.
QString cellule(Feuille &f, int ligne, int colonne) { return modele(f)->index(ligne, colonne).data().toString(); }

// The hidden ColDureeMs column holds milliseconds as text, so a duration not yet learnt reads "0"
// and becomes 0.
qint64 dureeLue(Feuille &f, int ligne) { return cellule(f, ligne, ColDureeMs).toLongLong(); }

// A real mouse click, so the button toggles and emits clicked just as it does for a user.
void cliquer(Feuille &f, const char *bouton) { QTest::mouseClick(enfant<QToolButton>(f, bouton), Qt::LeftButton); }

// The sox tones decode to their length plus the encoder's padding (a few tens of ms).
constexpr qint64 toleranceMs = 150;

// What happens to the players, in the order it happens. The cases read the sequence rather
// than the players' state at chosen moments, between which a slow machine could let a sound
// end. Declared after the window: destroyed first, it stops listening before the players go.
struct Journal : QObject {
    // For example "musique pause", "musique lecture apres la fin du son" or "son fin".
    QStringList lignes;
    // Position at the last pause and at the last other state change; each stays -1 until such a
    // change arrives.
    qint64 positionPause = -1;
    qint64 positionReprise = -1;
    // The event sound, once there is one: a change of the music's state notes whether it came
    // after the sound's end (the window reacts to the end within the sound's own signal).
    QPointer<QMediaPlayer> son;

    // Each stateChanged adds the name and a state word indexed by the State value (0 stopped, 1
    // playing, 2 paused), and stores the position as the pause one or, for any other state, the
    // resume one.
    void suivreEtats(QMediaPlayer *lecteur, const QString &nom)
    {
        // The Journal is the context object, so the connection goes when it is destroyed, before
        // the window's players.
        connect(lecteur, &QMediaPlayer::stateChanged, this, [this, lecteur, nom](QMediaPlayer::State etat) {
            static const char *const noms[] = {"arret", "lecture", "pause"};
            QString ligne = nom + QLatin1Char(' ') + QLatin1String(noms[etat]);
            // Read through the QPointer, which is null before `son` is set and once that player is
            // gone.
            if (son && son->mediaStatus() == QMediaPlayer::EndOfMedia)
                ligne += QStringLiteral(" apres la fin du son");
            lignes << ligne;
            (etat == QMediaPlayer::PausedState ? positionPause : positionReprise) = lecteur->position();
        });
    }
    void suivreFins(QMediaPlayer *lecteur, const QString &nom)
    {
        // Only EndOfMedia adds a line, and a sound stopped by a call produces none:
        // arreterSonDecollageRendLaMusique relies on that difference.
        connect(lecteur, &QMediaPlayer::mediaStatusChanged, this, [this, nom](QMediaPlayer::MediaStatus statut) {
            if (statut == QMediaPlayer::EndOfMedia)
                lignes << nom + QStringLiteral(" fin");
        });
    }
};
}  // namespace

// `serveur` lives for the whole run and stops in its destructor; the helpers below compute paths
// from the shared state that init sets.
class TestFeuilleAudio : public QObject {
    Q_OBJECT
    ServeurSonMuet serveur;
    // `sons` is made once in initTestCase; `documents` is replaced by init before each case, which
    // deletes the previous case's folder and files.
    std::unique_ptr<QTemporaryDir> sons;
    std::unique_ptr<QTemporaryDir> documents;

    // The Audio folder and the durations file both derive from this folder through the
    // data/chemins helpers.
    QString dossier() const { return etat().dossierCoupe; }
    QString audio() const { return dossierAudio(dossier()); }
    QString ini() const { return fichierDurees(dossier()); }

    // One of the tones made at start, under a name of the Audio folder.
    bool poser(const QString &ton, const QString &nom)
    {
        // QFile::copy never overwrites an existing file, so removing it first lets a case swap
        // a.mp3 for another tone, as fichierRemplaceOublieSaDuree does.
        QFile::remove(audio() + QLatin1Char('/') + nom);
        return QFile::copy(sons->filePath(ton), audio() + QLatin1Char('/') + nom);
    }
    // 0 for a missing file.
    qint64 taille(const QString &nom) const { return QFileInfo(audio() + QLatin1Char('/') + nom).size(); }

private slots:
    void initTestCase()
    {
        // Without sox the whole class is skipped. A server that fails to start only warns, because
        // the back end then uses its own silent output.
        if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty())
            QSKIP("sox is needed to make the test's media files");
        sons = std::make_unique<QTemporaryDir>();
        struct Ton {
            const char *nom;
            double secondes;
            int frequence;
        };
        // The lengths fit the cases: bip (1 s) ends quickly as an event sound, long (8 s) outlasts
        // one, and tres_long (60 s) leaves room after a late pause. moyen is WAV so that a second
        // format is covered.
        for (const Ton &ton : {Ton{"court.mp3", 1.5, 880}, Ton{"moyen.wav", 2.0, 440}, Ton{"autre.mp3", 2.5, 330},
                               Ton{"long.mp3", 8.0, 660}, Ton{"bip.mp3", 1.0, 1200},
                               Ton{"tres_long.mp3", 60.0, 550}}) {
            QString erreur;
            // A tone that fails stops initTestCase, with sox's output as the message.
            QVERIFY2(fabriquerTon(sons->filePath(QLatin1String(ton.nom)), ton.secondes, ton.frequence, &erreur),
                     qPrintable(erreur));
        }
        QString raison;
        if (!serveur.demarrer(&raison))
            qWarning("no private sound server (%s): the back end's own silent output is used",
                     qPrintable(raison));
    }

    void init()
    {
        documents = std::make_unique<QTemporaryDir>();
        // Runs before every case: the shared state is reset and pointed at this case's empty
        // temporary folder.
        etat().reinitialiser();
        etat().dossierCoupe = dossierCoupePour(documents->path() + QStringLiteral("/"));
        etat().dossierFichiers = etat().dossierCoupe;
        // Creates the case's folders, the Audio folder among them, into which poser copies the
        // tones.
        QVERIFY(creerDossiersCoupe(dossier()));
    }

    // The durations file holds a correct record for a.mp3, a record for b.wav whose size is one
    // byte off, and a record for parti.mp3, which is not in the folder.
    void tableDuDossierAudio()
    {
        QVERIFY(poser("court.mp3", "a.mp3"));
        QVERIFY(poser("moyen.wav", "b.wav"));
        QFile f(ini());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[a.mp3]\nTaille=%1\nDuree=1541\n[b.wav]\nTaille=%2\nDuree=2000\n"
                               "[parti.mp3]\nTaille=5\nDuree=9000\n")
                    .arg(taille("a.mp3"))
                    .arg(taille("b.wav") - 1)
                    .toUtf8());
        f.close();

        Fenetre fenetre;
        Feuille &feuille = fenetre.f;
        auto *vue = enfant<QTableView>(feuille, "mainTabAudioTableView");
        QVERIFY(modele(feuille));
        // parti.mp3 gets no row, since the rows come from the files present.
        QCOMPARE(modele(feuille)->rowCount(), 2);
        QStringList entetes;
        for (int c = 0; c < modele(feuille)->columnCount(); ++c)
            entetes << modele(feuille)->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(entetes, (QStringList{"Fichier", "Durée", "Durée ms", "Taille"}));
        // a.mp3 keeps its 1541 ms, shown as 00:00:01 in whole seconds. b.wav's size no longer
        // matches, so its duration falls back to 0 and "--:--:--".
        const QList<QStringList> lignes = {
            {"a.mp3", "00:00:01", "1541", QString::number(taille("a.mp3"))},
            {"b.wav", "--:--:--", "0", QString::number(taille("b.wav"))}};
        for (int l = 0; l < lignes.size(); ++l)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(cellule(feuille, l, c), lignes.at(l).at(c));
        // A duration that has been learnt is shown in blue.
        QCOMPARE(modele(feuille)->item(0, ColDuree)->foreground().color(), QColor(0, 0, 255));
        QVERIFY(!vue->isColumnHidden(ColFichier));
        QVERIFY(!vue->isColumnHidden(ColDuree));
        // The millisecond and size columns are hidden from view but are still read through the
        // model.
        QVERIFY(vue->isColumnHidden(ColDureeMs));
        QVERIFY(vue->isColumnHidden(ColTaille));
        QCOMPARE(vue->columnWidth(ColFichier), 750);
        QCOMPARE(vue->styleSheet(),
                 QStringLiteral("QHeaderView::section { background-color:#F3F3F3 }"
                                "QTableView { alternate-background-color:#FFFFE8; background:#F1F9FE }"
                                "QTableView::item:focus{ border: 0px solid #FFFF00; background-color:#FFFF00 }"));
        // The total counts only a.mp3's 1541 ms, so it reads 00:00:01.
        QCOMPARE(enfant<QLabel>(feuille, "mainTabAudioInfoDureeLabel")->text(), QStringLiteral("Playlist : 00:00:01"));
    }

    void dureesApprisesEtEnregistrees()
    {
        QVERIFY(poser("court.mp3", "a.mp3"));
        QVERIFY(poser("moyen.wav", "b.wav"));
        QVERIFY(poser("autre.mp3", "c.mp3"));
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        auto *duree = enfant<QToolButton>(f, "mainTabAudioDureeToolButton");
        QCOMPARE(cellule(f, 0, ColDuree), QStringLiteral("--:--:--"));

        // The duration button is checkable and stays checked for as long as the probing lasts, so
        // the case waits for it to come back up.
        cliquer(f, "mainTabAudioDureeToolButton");
        QVERIFY(duree->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(!duree->isChecked(), attenteMaxMs);

        const QStringList noms = {"a.mp3", "b.wav", "c.mp3"};
        // The tones' lengths; a reading such as 1541 for a.mp3 passes because it is within
        // toleranceMs of 1500.
        const QVector<qint64> attendues = {1500, 2000, 2500};
        const QSettings relu(ini(), QSettings::IniFormat);
        qint64 total = 0;
        for (int l = 0; l < noms.size(); ++l) {
            const qint64 ms = dureeLue(f, l);
            QVERIFY2(qAbs(ms - attendues.at(l)) <= toleranceMs, qPrintable(QString::number(ms)));
            QCOMPARE(cellule(f, l, ColDuree), texteDuree(ms));
            // Each learnt duration is saved with the file's size, under a group named after the
            // file.
            QCOMPARE(relu.value(noms.at(l) + "/Duree").toString(), QString::number(ms));
            QCOMPARE(relu.value(noms.at(l) + "/Taille").toString(), QString::number(taille(noms.at(l))));
            total += ms;
        }
        QCOMPARE(enfant<QLabel>(f, "mainTabAudioInfoDureeLabel")->text(), texteTotal(total));
        QCOMPARE(enfant<QLabel>(f, "mainTabAudioInfoLabel")->text(), texteTotal(total));
        QCOMPARE(enfant<QTableView>(f, "mainTabAudioTableView")->currentIndex().row(), 0);
        // The probes were silent and the music does not play on after them.
        QCOMPARE(lecteurMusique(f)->state(), QMediaPlayer::StoppedState);
        // After probing, the player's volume matches the slider again.
        QCOMPARE(lecteurMusique(f)->volume(), enfant<QSlider>(f, "mainTabAudioVolumeHorizontalSlider")->value());

        // A new start reads them back.
        Fenetre relance;
        // A second window, built while the first one still exists, reads back the file the first
        // one wrote.
        for (int l = 0; l < noms.size(); ++l)
            QCOMPARE(dureeLue(relance.f, l), dureeLue(f, l));
    }

    // Replacing a.mp3 with autre.mp3 changes its size, so after a refresh its saved duration no
    // longer applies. The total drops from 00:00:03 (1541 + 2000 = 3541 ms) to 00:00:02 (2000 ms).
    void fichierRemplaceOublieSaDuree()
    {
        QVERIFY(poser("court.mp3", "a.mp3"));
        QVERIFY(poser("moyen.wav", "b.wav"));
        QVERIFY(enregistrerDurees(ini(), {Morceau{"a.mp3", taille("a.mp3"), 1541},
                                          Morceau{"b.wav", taille("b.wav"), 2000}}));
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        auto *total = enfant<QLabel>(f, "mainTabAudioInfoDureeLabel");
        QCOMPARE(cellule(f, 0, ColDuree), QStringLiteral("00:00:01"));
        QCOMPARE(total->text(), QStringLiteral("Playlist : 00:00:03"));

        const qint64 avant = taille("a.mp3");
        QVERIFY(poser("autre.mp3", "a.mp3"));
        QVERIFY(taille("a.mp3") != avant);
        cliquer(f, "mainTabAudioMaJToolButton");
        QCOMPARE(cellule(f, 0, ColDuree), QStringLiteral("--:--:--"));
        QCOMPARE(dureeLue(f, 0), qint64(0));
        QCOMPARE(cellule(f, 1, ColDuree), QStringLiteral("00:00:02"));
        QCOMPARE(total->text(), QStringLiteral("Playlist : 00:00:02"));

        // Probed again, it gets the new file's length and size.
        cliquer(f, "mainTabAudioDureeToolButton");
        QTRY_VERIFY_WITH_TIMEOUT(!enfant<QToolButton>(f, "mainTabAudioDureeToolButton")->isChecked(), attenteMaxMs);
        // Probing again gives about 2500 ms for the new tone, while b.wav's saved 2000 ms is left
        // untouched.
        QVERIFY2(qAbs(dureeLue(f, 0) - 2500) <= toleranceMs, qPrintable(cellule(f, 0, ColDureeMs)));
        QCOMPARE(dureeLue(f, 1), qint64(2000));
        const QSettings relu(ini(), QSettings::IniFormat);
        QCOMPARE(relu.value("a.mp3/Taille").toString(), QString::number(taille("a.mp3")));
    }

    void dossierVideGardeLaTable()
    {
        QVERIFY(poser("court.mp3", "a.mp3"));
        QVERIFY(poser("moyen.wav", "b.wav"));
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        QStandardItemModel *avant = modele(f);
        QCOMPARE(avant->rowCount(), 2);

        QVERIFY(QFile::remove(audio() + "/a.mp3"));
        QVERIFY(QFile::remove(audio() + "/b.wav"));
        cliquer(f, "mainTabAudioMaJToolButton");
        // A refresh that finds the Audio folder empty keeps the same model with its old rows, yet
        // Play builds an empty list from it.
        QCOMPARE(modele(f), avant);
        QCOMPARE(modele(f)->rowCount(), 2);
        QCOMPARE(cellule(f, 0, ColFichier), QStringLiteral("a.mp3"));
        QCOMPARE(cellule(f, 1, ColFichier), QStringLiteral("b.wav"));
        // Nothing left to play, though.
        cliquer(f, "mainTabAudioPlayToolButton");
        QCOMPARE(listeLecture(f)->mediaCount(), 0);

        QVERIFY(poser("bip.mp3", "c.mp3"));
        // Once a file is back, the refresh replaces the rows with what the folder holds.
        cliquer(f, "mainTabAudioMaJToolButton");
        QCOMPARE(modele(f)->rowCount(), 1);
        QCOMPARE(cellule(f, 0, ColFichier), QStringLiteral("c.mp3"));
    }

    void playPendantLaPauseReprend()
    {
        // A minute of music: on a starved machine the pause may come seconds late, and the
        // resumed track must still have room to move on before it ends.
        QVERIFY(poser("tres_long.mp3", "a.mp3"));
        QVERIFY(poser("court.mp3", "b.mp3"));
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        QMediaPlayer *musique = lecteurMusique(f);
        cliquer(f, "mainTabAudioPlayToolButton");
        QTRY_COMPARE_WITH_TIMEOUT(musique->state(), QMediaPlayer::PlayingState, attenteMaxMs);
        // The case waits for the music to move past 500 ms, so that the pause point is clearly
        // after the start.
        QTRY_VERIFY_WITH_TIMEOUT(musique->position() > 500, attenteMaxMs);

        cliquer(f, "mainTabAudioPauseToolButton");
        QTRY_COMPARE_WITH_TIMEOUT(musique->state(), QMediaPlayer::PausedState, attenteMaxMs);
        // The position and the track at the pause are what the resume is compared against.
        const qint64 position = musique->position();
        const QMediaContent media = musique->currentMedia();
        QCOMPARE(listeLecture(f)->currentIndex(), 0);
        QVERIFY(position >= 500);

        cliquer(f, "mainTabAudioPlayToolButton");
        QTRY_COMPARE_WITH_TIMEOUT(musique->state(), QMediaPlayer::PlayingState, attenteMaxMs);
        // Right after the state change a loaded back end may not answer the position query
        // yet (it reads 0); the first position it gives must be where the pause left off.
        QTRY_VERIFY_WITH_TIMEOUT(musique->position() > 0, attenteMaxMs);
        // Up to 100 ms before the pause point is allowed.
        QVERIFY2(musique->position() >= position - 100, qPrintable(QString::number(musique->position())));
        QCOMPARE(musique->currentMedia(), media);
        QCOMPARE(listeLecture(f)->currentIndex(), 0);
        // The track must then move at least 300 ms beyond the pause point, which shows it is
        // really playing.
        QTRY_VERIFY_WITH_TIMEOUT(musique->position() > position + 300, attenteMaxMs);

        // Pause while paused resumes too, and shows Play pressed.
        cliquer(f, "mainTabAudioPauseToolButton");
        QTRY_COMPARE_WITH_TIMEOUT(musique->state(), QMediaPlayer::PausedState, attenteMaxMs);
        // Play is unchecked by hand so that the check below shows that the Pause click itself
        // pressed it.
        enfant<QToolButton>(f, "mainTabAudioPlayToolButton")->setChecked(false);
        cliquer(f, "mainTabAudioPauseToolButton");
        QTRY_COMPARE_WITH_TIMEOUT(musique->state(), QMediaPlayer::PlayingState, attenteMaxMs);
        QVERIFY(enfant<QToolButton>(f, "mainTabAudioPlayToolButton")->isChecked());

        cliquer(f, "mainTabAudioStopToolButton");
        QTRY_COMPARE_WITH_TIMEOUT(musique->state(), QMediaPlayer::StoppedState, attenteMaxMs);
    }

    void laTableSuitLaMusique()
    {
        // The 1 s tone ends early; once the list moves on to b.mp3, the table's current row must
        // follow it while the music keeps playing.
        QVERIFY(poser("bip.mp3", "a.mp3"));
        QVERIFY(poser("long.mp3", "b.mp3"));
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        auto *vue = enfant<QTableView>(f, "mainTabAudioTableView");
        cliquer(f, "mainTabAudioPlayToolButton");
        QTRY_COMPARE_WITH_TIMEOUT(lecteurMusique(f)->state(), QMediaPlayer::PlayingState, attenteMaxMs);
        QCOMPARE(vue->currentIndex().row(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(listeLecture(f)->currentIndex(), 1, attenteMaxMs);
        QCOMPARE(vue->currentIndex().row(), 1);
        QCOMPARE(lecteurMusique(f)->state(), QMediaPlayer::PlayingState);
    }

    void doubleClicJoueLaLigne()
    {
        QVERIFY(poser("long.mp3", "a.mp3"));
        QVERIFY(poser("long.mp3", "b.mp3"));
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        // The window is shown on the audio tab so that the view has a real geometry and visualRect
        // gives a cell on screen. Both tracks are 8 s long, so neither ends during the waits.
        enfant<QTabWidget>(f, "mainTabWidget")->setCurrentWidget(enfant<QWidget>(f, "mainTabAudio"));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f, attenteMaxMs));
        QMediaPlayer *musique = lecteurMusique(f);
        cliquer(f, "mainTabAudioPlayToolButton");
        QTRY_VERIFY_WITH_TIMEOUT(musique->position() > 300, attenteMaxMs);
        QCOMPARE(listeLecture(f)->currentIndex(), 0);

        auto *vue = enfant<QTableView>(f, "mainTabAudioTableView");
        const QRect ligne1 = vue->visualRect(modele(f)->index(1, ColDuree));
        // As a hand does it: the first click of the pair makes the row current.
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, ligne1.center());
        QTest::mouseDClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, ligne1.center());
        // The double click switches the list to row 1 at once, presses Play and leaves the focus
        // on the view.
        QCOMPARE(listeLecture(f)->currentIndex(), 1);
        QVERIFY(enfant<QToolButton>(f, "mainTabAudioPlayToolButton")->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(musique->state(), QMediaPlayer::PlayingState, attenteMaxMs);
        QTRY_VERIFY_WITH_TIMEOUT(musique->position() > 300, attenteMaxMs);
        QCOMPARE(vue->currentIndex().row(), 1);
        QVERIFY(vue->hasFocus());
    }

    void fichierIndecodableArreteApprentissage()
    {
        QVERIFY(poser("court.mp3", "a.mp3"));
        QFile bruit(audio() + "/x.mp3");
        QVERIFY(bruit.open(QIODevice::WriteOnly));
        // 20000 bytes from a generator with a fixed seed, so every run writes the same undecodable
        // file. x.mp3 sorts after a.mp3, which makes it row 1.
        QByteArray octets(20000, '\0');
        QRandomGenerator generateur(6);
        for (char &c : octets)
            c = char(generateur.bounded(256));
        bruit.write(octets);
        bruit.close();

        Fenetre fenetre;
        Feuille &f = fenetre.f;
        auto *info = enfant<QLabel>(f, "mainTabAudioInfoLabel");
        cliquer(f, "mainTabAudioDureeToolButton");
        QTRY_VERIFY_WITH_TIMEOUT(!enfant<QToolButton>(f, "mainTabAudioDureeToolButton")->isChecked(), attenteMaxMs);
        // Learning stops at x.mp3 with this message, after a.mp3 has been learnt; x.mp3 is saved
        // with duration 0.
        QCOMPARE(info->text(), QStringLiteral("Erreur de lecture du fichier"));
        QVERIFY2(qAbs(dureeLue(f, 0) - 1500) <= toleranceMs, qPrintable(cellule(f, 0, ColDureeMs)));
        QCOMPARE(cellule(f, 1, ColDuree), QStringLiteral("--:--:--"));
        QCOMPARE(QSettings(ini(), QSettings::IniFormat).value("x.mp3/Duree").toString(), QStringLiteral("0"));

        // Nothing goes on playing, silently or not, once the learning has stopped.
        QTest::qWait(500);
        QCOMPARE(lecteurMusique(f)->state(), QMediaPlayer::StoppedState);
        QCOMPARE(lecteurMusique(f)->volume(), enfant<QSlider>(f, "mainTabAudioVolumeHorizontalSlider")->value());
        QCOMPARE(info->text(), QStringLiteral("Erreur de lecture du fichier"));
    }

    void textesDesErreurs_data()
    {
        // Each row pairs an error with the label text it should produce. NoError leaves the preset
        // "avant" in place, while NetworkError and MediaIsPlaylist leave the label empty.
        QTest::addColumn<QMediaPlayer::Error>("erreur");
        QTest::addColumn<QString>("texte");
        QTest::addRow("aucune") << QMediaPlayer::NoError << "avant";
        QTest::addRow("ressource") << QMediaPlayer::ResourceError
                                   << "Erreur : Une ressource média n'a pas pu être résolue.";
        QTest::addRow("format") << QMediaPlayer::FormatError
                                << "Erreur : Le format d'une ressource média n'est pas (entièrement) supporté. "
                                   "La lecture peut toujours être possible, mais sans composant audio ou vidéo.";
        QTest::addRow("acces") << QMediaPlayer::AccessDeniedError
                               << "Erreur : Il n'y a pas les permissions appropriées pour lire une ressource média.";
        QTest::addRow("service") << QMediaPlayer::ServiceMissingError
                                 << "Erreur : Un service de lecture valide n'a pas été trouvé, la lecture ne peut "
                                    "pas continuer.";
        QTest::addRow("reseau") << QMediaPlayer::NetworkError << "";
        QTest::addRow("liste") << QMediaPlayer::MediaIsPlaylist << "";
    }

    void textesDesErreurs()
    {
        QFETCH(QMediaPlayer::Error, erreur);
        QFETCH(QString, texte);
        Fenetre fenetre;
        auto *info = enfant<QLabel>(fenetre.f, "mainTabAudioInfoLabel");
        // The preset text tells a label left untouched apart from one that was cleared; the slot
        // is called directly, without any playback.
        info->setText(QStringLiteral("avant"));
        fenetre.f.audioMediaPlayerErrorSlot(erreur);
        QCOMPARE(info->text(), texte);
    }

    void fichierDisparuDonneLErreurEtLaListeContinue()
    {
        QVERIFY(poser("long.mp3", "a.mp3"));
        QVERIFY(poser("long.mp3", "b.mp3"));
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        // a.mp3 is removed after the window is built, so it is still in the table and in the list;
        // playing it gives the resource error, and the list then moves on to b.mp3 and plays.
        QVERIFY(QFile::remove(audio() + "/a.mp3"));
        cliquer(f, "mainTabAudioPlayToolButton");
        QTRY_COMPARE_WITH_TIMEOUT(enfant<QLabel>(f, "mainTabAudioInfoLabel")->text(),
                                  QStringLiteral("Erreur : Une ressource média n'a pas pu être résolue."), attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(listeLecture(f)->currentIndex(), 1, attenteMaxMs);
        QTRY_VERIFY_WITH_TIMEOUT(lecteurMusique(f)->position() > 300, attenteMaxMs);
    }

    void listeIlliseArreteLaLecture()
    {
        // With a.mp3 removed, the only file left is a text file, so every entry fails. The player
        // must come to a stop rather than cycle, with no more than four error signals within the
        // wait.
        QVERIFY(poser("long.mp3", "a.mp3"));
        QFile texte(audio() + "/notes.txt");
        QVERIFY(texte.open(QIODevice::WriteOnly));
        texte.write("Pas de la musique.\n");
        texte.close();
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        QMediaPlayer *musique = lecteurMusique(f);
        QSignalSpy erreurs(musique, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error));
        QVERIFY(QFile::remove(audio() + "/a.mp3"));
        cliquer(f, "mainTabAudioPlayToolButton");
        QTRY_VERIFY_WITH_TIMEOUT(!erreurs.isEmpty(), attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(musique->state(), QMediaPlayer::StoppedState, attenteMaxMs);
        QTest::qWait(500);
        QVERIFY2(erreurs.size() <= 4, qPrintable(QString::number(erreurs.size())));
        QCOMPARE(musique->state(), QMediaPlayer::StoppedState);
        QVERIFY(enfant<QLabel>(f, "mainTabAudioInfoLabel")->text().startsWith(QStringLiteral("Erreur : ")));

        // Once the files are readable again, Play plays from the chosen row. (The table follows
        // the failed attempts, so the row left current depends on the back end's pace.)
        QVERIFY(poser("long.mp3", "a.mp3"));
        // Row 0 is chosen explicitly, because the row left current by the failed attempts depends
        // on the back end's pace.
        enfant<QTableView>(f, "mainTabAudioTableView")->setCurrentIndex(modele(f)->index(0, ColFichier));
        cliquer(f, "mainTabAudioPlayToolButton");
        QTRY_VERIFY_WITH_TIMEOUT(musique->position() > 300, attenteMaxMs);
    }

    void sonMetLaMusiqueEnPause_data()
    {
        // Run once with the take-off sound (run.mp3) and once with the end sound (fin.mp3), each a
        // copy of the 1 s bip.
        QTest::addColumn<bool>("decollage");
        QTest::addColumn<QString>("fichier");
        QTest::addRow("decollage") << true << "run.mp3";
        QTest::addRow("fin") << false << "fin.mp3";
    }

    void sonMetLaMusiqueEnPause()
    {
        QFETCH(bool, decollage);
        QFETCH(QString, fichier);
        QVERIFY(poser("long.mp3", "a.mp3"));
        QVERIFY(poser("bip.mp3", fichier));
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        // The volume is set before the sound is first played, so the sound player picks up 35 when
        // it is created.
        enfant<QSlider>(f, "mainTabAudioVolumeHorizontalSlider")->setValue(35);
        QMediaPlayer *musique = lecteurMusique(f);
        cliquer(f, "mainTabAudioPlayToolButton");
        QTRY_VERIFY_WITH_TIMEOUT(musique->position() > 300, attenteMaxMs);
        QCOMPARE(listeLecture(f)->currentIndex(), 0);

        // The Journal starts listening once the music is already playing, so only the pause and
        // the resume are recorded: exactly two lines.
        Journal journal;
        journal.suivreEtats(musique, QStringLiteral("musique"));
        decollage ? f.jouerSonDecollage() : f.jouerSonFin();
        QMediaPlayer *son = decollage ? lecteurDecollage(f) : lecteurFin(f);
        QVERIFY(son);
        journal.son = son;
        QCOMPARE(son->volume(), 35);
        QCOMPARE(son->currentMedia().request().url(), QUrl::fromLocalFile(audio() + "/" + fichier));

        // Paused for the whole sound, played to its end, then the music goes on where it was.
        QTRY_COMPARE_WITH_TIMEOUT(journal.lignes.size(), 2, attenteMaxMs);
        // "apres la fin du son" shows that the music resumed only after the sound reached
        // EndOfMedia.
        QCOMPARE(journal.lignes, (QStringList{"musique pause", "musique lecture apres la fin du son"}));
        QVERIFY(journal.positionPause > 300);
        QVERIFY2(journal.positionReprise >= journal.positionPause - 100,
                 qPrintable(QStringLiteral("%1 %2").arg(journal.positionPause).arg(journal.positionReprise)));
        QCOMPARE(listeLecture(f)->currentIndex(), 0);
    }

    // The music is played and then stopped, so that a wrong call to play would find a loaded list
    // to start.
    void sonDecollageMusiqueArreteeNeLaLancePas()
    {
        QVERIFY(poser("long.mp3", "a.mp3"));
        QVERIFY(poser("bip.mp3", "run.mp3"));
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        QMediaPlayer *musique = lecteurMusique(f);
        // Played then stopped: its list is loaded, ready to play again if wrongly told to.
        cliquer(f, "mainTabAudioPlayToolButton");
        QTRY_VERIFY_WITH_TIMEOUT(musique->position() > 300, attenteMaxMs);
        cliquer(f, "mainTabAudioStopToolButton");
        QTRY_COMPARE_WITH_TIMEOUT(musique->state(), QMediaPlayer::StoppedState, attenteMaxMs);
        // The spy is made after the stop, so it only sees state changes the sound might cause.
        QSignalSpy etatsMusique(musique, &QMediaPlayer::stateChanged);

        f.jouerSonDecollage();
        QMediaPlayer *son = lecteurDecollage(f);
        QVERIFY(son);
        QSignalSpy statuts(son, &QMediaPlayer::mediaStatusChanged);
        // Counts the EndOfMedia emissions, so a second play of the same sound shows up as a second
        // end.
        const auto fins = [&statuts] {
            int n = 0;
            for (const QList<QVariant> &s : statuts)
                n += s.at(0).value<QMediaPlayer::MediaStatus>() == QMediaPlayer::EndOfMedia;
            return n;
        };
        QTRY_COMPARE_WITH_TIMEOUT(fins(), 1, attenteMaxMs);
        // Played again, the same player starts over from the beginning.
        f.jouerSonDecollage();
        QCOMPARE(lecteurDecollage(f), son);
        QTRY_VERIFY2_WITH_TIMEOUT(fins() == 2, qPrintable(statutsEtEtats(statuts, *son)), attenteMaxMs);

        // After the second end, a short wait shows the stopped music was neither started nor
        // touched at all.
        QTest::qWait(200);
        QCOMPARE(musique->state(), QMediaPlayer::StoppedState);
        QVERIFY(etatsMusique.isEmpty());
    }

    void arreterSonDecollageRendLaMusique()
    {
        // Both files are the 8 s tone, and run.mp3 is the take-off sound.
        QVERIFY(poser("long.mp3", "a.mp3"));
        // Long enough to be still playing when it is stopped, however slow the machine.
        QVERIFY(poser("long.mp3", "run.mp3"));
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        QMediaPlayer *musique = lecteurMusique(f);
        cliquer(f, "mainTabAudioPlayToolButton");
        QTRY_VERIFY_WITH_TIMEOUT(musique->position() > 300, attenteMaxMs);
        f.jouerSonDecollage();
        // Made after jouerSonDecollage, since the sound player is null before the sound is first
        // played.
        Journal journal;
        journal.suivreFins(lecteurDecollage(f), QStringLiteral("son"));
        QTRY_VERIFY_WITH_TIMEOUT(lecteurDecollage(f)->position() > 200, attenteMaxMs);
        QCOMPARE(musique->state(), QMediaPlayer::PausedState);

        // Stopping the sound by hand must give the music back, just as its end does, yet without
        // any "son fin" line.
        f.arreterSonDecollage();
        QTRY_COMPARE_WITH_TIMEOUT(lecteurDecollage(f)->state(), QMediaPlayer::StoppedState, attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(musique->state(), QMediaPlayer::PlayingState, attenteMaxMs);
        QVERIFY(journal.lignes.isEmpty());  // stopped, not ended by itself
    }

    // A new installation: the window writes the shipped sounds into the empty Audio folder,
    // lists them, and each plays to its end through the real back end, the music resuming.
    void sonsLivresDansUnDossierNeuf()
    {
        // The Audio folder starts empty; the window writes the two shipped sounds there when it is
        // built.
        QVERIFY(QDir(audio()).entryList(QDir::Files).isEmpty());
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        QCOMPARE(QDir(audio()).entryList(QDir::Files, QDir::Name), QStringList({"fin.mp3", "run.mp3"}));
        QCOMPARE(modele(f)->rowCount(), 2);
        f.jouerSonDecollage();
        QTRY_COMPARE_WITH_TIMEOUT(lecteurDecollage(f)->mediaStatus(), QMediaPlayer::EndOfMedia, attenteMaxMs);
        // Each shipped sound lasts more than a second and plays to its end.
        QVERIFY(lecteurDecollage(f)->duration() > 1000);
        f.jouerSonFin();
        QTRY_COMPARE_WITH_TIMEOUT(lecteurFin(f)->mediaStatus(), QMediaPlayer::EndOfMedia, attenteMaxMs);
        QVERIFY(lecteurFin(f)->duration() > 1000);
    }

    // The user's folder is theirs: one file of music and the window writes nothing there.
    void dossierDeLUtilisateurLaisse()
    {
        // With a file already present, the shipped sounds are not written, so the Audio folder
        // holds only a.mp3.
        QVERIFY(poser("court.mp3", "a.mp3"));
        Fenetre fenetre;
        QCOMPARE(QDir(audio()).entryList(QDir::Files), QStringList{"a.mp3"});
        QCOMPARE(modele(fenetre.f)->rowCount(), 1);
    }

    // No run.mp3 exists here, so the sound's media is invalid. The music stays paused with no
    // message, and Pause resumes it.
    void sonManquantLaisseLaMusiqueEnPause()
    {
        QVERIFY(poser("long.mp3", "a.mp3"));
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        QMediaPlayer *musique = lecteurMusique(f);
        cliquer(f, "mainTabAudioPlayToolButton");
        QTRY_VERIFY_WITH_TIMEOUT(musique->position() > 300, attenteMaxMs);

        f.jouerSonDecollage();
        QTRY_COMPARE_WITH_TIMEOUT(lecteurDecollage(f)->mediaStatus(), QMediaPlayer::InvalidMedia, attenteMaxMs);
        QTest::qWait(200);
        QCOMPARE(musique->state(), QMediaPlayer::PausedState);
        QCOMPARE(enfant<QLabel>(f, "mainTabAudioInfoLabel")->text(), QString());

        cliquer(f, "mainTabAudioPauseToolButton");
        QTRY_COMPARE_WITH_TIMEOUT(musique->state(), QMediaPlayer::PlayingState, attenteMaxMs);
    }

    void volumeSuitLeCurseur()
    {
        // No files are needed; jouerSonDecollage creates the sound player even without its file.
        // Slider changes reach both players at once, without any wait.
        Fenetre fenetre;
        Feuille &f = fenetre.f;
        auto *curseur = enfant<QSlider>(f, "mainTabAudioVolumeHorizontalSlider");
        curseur->setValue(35);
        QCOMPARE(lecteurMusique(f)->volume(), 35);
        f.jouerSonDecollage();
        QCOMPARE(lecteurDecollage(f)->volume(), 35);
        curseur->setValue(60);
        QCOMPARE(lecteurMusique(f)->volume(), 60);
        QCOMPARE(lecteurDecollage(f)->volume(), 60);
    }

    void repertoireAudioOuvert()
    {
        Fenetre fenetre;
        ExplorateurEspion espion;
        // File URLs are sent to the spy's ouvrir slot instead of the desktop, and the handler is
        // removed right after the click. The Audio folder must be the only entry recorded.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &espion, "ouvrir");
        cliquer(fenetre.f, "mainTabAudioDirectoryToolButton");
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(espion.dossiers, QStringList{audio()});
    }
};

ORVIK_TEST_MAIN_GUI(TestFeuilleAudio)
#include "test_feuille_audio.moc"
